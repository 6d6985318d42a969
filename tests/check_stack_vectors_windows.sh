#!/usr/bin/env bash
# Windows, GCC: no kernel object built without optimisation or at -O1 (mex -g,
# a CMake Debug build) keeps a 256-bit vector on the stack. 64-bit Windows
# aligns the stack to 16 bytes only, and GCC cannot align it further there
# (GCC bug 54412): an unpatched GCC moves such a vector with aligned
# instructions, which fault on a processor with AVX2. Debian's patched
# compiler writes the same moves unaligned, so every ymm move to or from the
# stack counts. 16-byte vectors are safe on that stack and are not counted.
# Usage: check_stack_vectors_windows.sh SOURCE_DIR CXX OBJDUMP
set -u
root=$1 cxx=$2 objdump=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
stack='vmov[a-z0-9]*[[:space:]].*(%ymm.*\(%[re](sp|bp)\)|\(%[re](sp|bp)\).*%ymm)'
status=0 checked=0
for level in -O0 -O1; do
  for source in "$root"/graph/*.cpp "$root"/graph/detail/*.cpp "$root"/indexing/*.cpp; do
    name=${source#"$root"/}
    object="$scratch/object.o"
    if ! "$cxx" -std=c++17 "$level" -I"$root" -c "$source" -o "$object"; then
      echo "FAIL $name does not compile at $level"; status=1; continue
    fi
    if moves=$("$objdump" -d "$object" | grep -E "$stack"); then
      echo "FAIL $name at $level keeps 256-bit vectors on the stack:"
      echo "$moves" | head -5
      status=1
    fi
    checked=$((checked + 1))
  done
done
echo "stack vectors: $checked objects checked"
[ $status -eq 0 ] && [ $checked -gt 0 ]
