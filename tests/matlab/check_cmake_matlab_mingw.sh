#!/usr/bin/env bash
# The CMake build for MATLAB with MinGW-w64, without MATLAB: a stand-in
# MATLAB tree for 64-bit Windows (the stand-in host's headers, and its import
# libraries where FindMatlab looks for MATLAB's MinGW ones) lets
# matlab_add_mex build every plug-in with the cross toolchain. FindMatlab
# gives MinGW no export list, so this shows ours: each export table names
# mexFunction and the API version entry alone, and count imports nothing from
# the error library. The build drops the toolchain file's -static too: each
# plug-in must link the compiler's runtime in by itself, as with a native
# MinGW-w64, and so import only system DLLs and the host's libraries.
# What this cannot show: that real MATLAB loads the result.
# Usage: check_cmake_matlab_mingw.sh SOURCE_DIR TOOLCHAIN_FILE OBJDUMP LIBMX_IMPORT LIBMEX_IMPORT
set -u
root=$1
toolchain=$2
objdump=$3
libmx=$4
libmex=$5
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
. "$(dirname "$0")/standin_matlab.sh"
. "$(dirname "$0")/../windows_imports.sh"

fake=$scratch/matlab
standin_matlab_tree "$root" "$fake"
mkdir -p "$fake/bin/win64" "$fake/extern/lib/win64/mingw64"
cp "$libmx" "$fake/extern/lib/win64/mingw64/libmx.lib"
cp "$libmex" "$fake/extern/lib/win64/mingw64/libmex.lib"

exports_of() {
  "$objdump" -p "$1" | awk '/\[Ordinal\/Name Pointer\] Table/ {on = 1; next}
                            on && /^\t\[ *[0-9]+\] / {print $NF; next}
                            on {on = 0}'
}
lacks_error_library() { ! "$objdump" -p "$1" | grep -qi 'DLL Name: libmex.dll'; }

# The cross toolchain searches its own tree only; the stand-in MATLAB is named
# as a second one. Empty linker flags replace the toolchain file's -static.
build=$scratch/build
if cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_FIND_ROOT_PATH="$fake" \
     -DCMAKE_EXE_LINKER_FLAGS= -DCMAKE_SHARED_LINKER_FLAGS= -DCMAKE_MODULE_LINKER_FLAGS= \
     -DGRAPHMEX_MATLAB=ON -DMatlab_ROOT_DIR="$fake" -DMatlab_MEX_EXTENSION=mexw64 \
     >"$scratch/configure.log" 2>&1 &&
   cmake --build "$build" -j "${JOBS:-2}" >"$scratch/build.log" 2>&1; then
  passed=$((passed + 1))
  check_every_plugin "$root" "$build/matlab" mexw64
  for plugin in "$build"/matlab/*.mexw64; do
    foreign=$(foreign_dlls "$objdump" "$plugin" | tr '\n' ' ')
    check "$(basename "$plugin") imports only system DLLs and the host's ($foreign)" test -z "$foreign"
  done
else
  failed=$((failed + 1))
  echo "FAIL the stand-in MATLAB build with MinGW"
  tail -n 40 "$scratch/configure.log" "$scratch/build.log" 2>/dev/null
fi

echo "matlab-cmake-mingw: $passed passed, $failed failed"
[ $failed -eq 0 ]
