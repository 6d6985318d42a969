#!/usr/bin/env bash
# Every kernel source refuses to compile under the options that let the
# compiler assume there are no NaNs or infinities (with the vector paths and
# without), stopping at the #error of graph/ieee_floats.hpp; without them it
# compiles.
# Usage: check_fast_math_refused.sh SOURCE_DIR CXX...
set -u
root=$1
shift
message="graphmex: the kernels need IEEE floating point"
passed=0
failed=0
for cxx in "$@"; do
  for source in "$root"/graph/*.cpp "$root"/graph/detail/*.cpp "$root"/indexing/*.cpp; do
    name=${source#"$root"/}
    compile() { "$cxx" -std=c++17 -fsyntax-only -I"$root" "$@" "$source" 2>&1; }
    if ! output=$(compile -O2); then
      failed=$((failed + 1)); echo "FAIL $cxx $name does not compile without fast-math:"; echo "$output"
      continue
    fi
    for flags in -ffast-math -Ofast -ffinite-math-only "-ffast-math -DGRAPHMEX_NO_SIMD"; do
      # shellcheck disable=SC2086
      if output=$(compile $flags); then
        failed=$((failed + 1)); echo "FAIL $cxx $name compiles with $flags"
      elif ! grep -q "$message" <<<"$output"; then
        failed=$((failed + 1)); echo "FAIL $cxx $name with $flags fails otherwise:"; echo "$output"
      else
        passed=$((passed + 1))
      fi
    done
  done
done
echo "fast-math refused: $passed passed, $failed failed"
[ $failed -eq 0 ] && [ $passed -gt 0 ]
