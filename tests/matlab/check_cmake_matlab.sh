#!/usr/bin/env bash
# The CMake build for MATLAB, without MATLAB. First: asking for it where no
# MATLAB is installed stops the configuration with our message. Then: a
# stand-in MATLAB tree (the stand-in host's headers and libraries laid out
# where FindMatlab looks, with an export list and an API version source like
# MATLAB's) lets matlab_add_mex build every plug-in, and each lands in one
# folder with MATLAB's extension, its help file beside it, and the exports
# MATLAB expects. What this cannot show: that real MATLAB loads the result.
# Usage: check_cmake_matlab.sh SOURCE_DIR LIBMX LIBMEX
set -u
root=$1
libmx=$2
libmex=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
. "$(dirname "$0")/standin_matlab.sh"

# 1. No MATLAB: a clear message, not a failure inside FindMatlab.
mkdir -p "$scratch/nothing"
cmake -S "$root" -B "$scratch/none" -DGRAPHMEX_MATLAB=ON -DMatlab_ROOT_DIR="$scratch/nothing" \
  >"$scratch/none.log" 2>&1
status=$?
check "configure without MATLAB fails" test $status -ne 0
check "configure without MATLAB names the way out" \
  grep -q "GRAPHMEX_MATLAB is ON, but CMake found no MATLAB installation" "$scratch/none.log"
[ $failed -eq 0 ] || cat "$scratch/none.log"

# 2. A stand-in MATLAB tree for 64-bit Linux.
fake=$scratch/matlab
standin_matlab_tree "$root" "$fake"
mkdir -p "$fake/bin/glnxa64" "$fake/extern/lib/glnxa64"
cp "$libmx" "$fake/bin/glnxa64/libmx.so"
cp "$libmex" "$fake/bin/glnxa64/libmex.so"
printf '{\n  global: mexFunction; mexfilerequiredapiversion;\n  local: *;\n};\n' \
  >"$fake/extern/lib/glnxa64/c_exportsmexfileversion.map"

exports_of() { nm -D --defined-only "$1" | awk '{print $3}'; }
lacks_error_library() { ! readelf -d "$1" | grep -q 'libmex.so'; }

build=$scratch/build
if cmake -S "$root" -B "$build" -DGRAPHMEX_MATLAB=ON -DMatlab_ROOT_DIR="$fake" \
     -DMatlab_MEX_EXTENSION=mexa64 >"$scratch/configure.log" 2>&1 &&
   cmake --build "$build" -j "$(nproc)" >"$scratch/build.log" 2>&1; then
  passed=$((passed + 1))
  check_every_plugin "$root" "$build/matlab" mexa64
  check "Contents.m beside them" cmp -s "$root/inst/Contents.m" "$build/matlab/Contents.m"
else
  failed=$((failed + 1))
  echo "FAIL the stand-in MATLAB build"
  tail -n 40 "$scratch/configure.log" "$scratch/build.log" 2>/dev/null
fi

# 3. macOS, in script mode with the host taken for a Mac: the MATLAB found on
# the PATH is handed to FindMatlab as its root and sets the architecture, and
# below CMake 3.25, whose FindMatlab cannot find an Apple-silicon MATLAB's
# libraries, an arm64 one is refused with our message; a root given on the
# command line wins. (No Mac here: the configuration of a real one is not
# run.)
apple=$scratch/apple
mkdir -p "$apple/arm/bin/maca64" "$apple/intel/bin/maci64"
printf '#!/bin/sh\n' >"$apple/arm/bin/matlab"
chmod +x "$apple/arm/bin/matlab"
printf 'cmake_minimum_required(VERSION 3.18)\ninclude(%s)\nmessage("${Matlab_ROOT_DIR} ${CMAKE_OSX_ARCHITECTURES} ${CMAKE_APPLE_SILICON_PROCESSOR}")\n' \
  "$root/cmake/MatlabArchitecture.cmake" >"$apple/drive.cmake"
apple_choice() { cmake -DCMAKE_HOST_APPLE=1 -DGRAPHMEX_MATLAB=ON "$@" -P "$apple/drive.cmake" 2>&1 | tail -n 1; }
cmake_version=$(cmake --version | sed -n '1s/^cmake version \([0-9][0-9]*\.[0-9][0-9]*\).*/\1/p')
if awk -v v="$cmake_version" 'BEGIN { split(v, p, "."); exit !(p[1] * 1000 + p[2] < 3025) }'; then
  PATH=$apple/arm/bin:$PATH cmake -DCMAKE_HOST_APPLE=1 -DGRAPHMEX_MATLAB=ON -P "$apple/drive.cmake" \
    >"$apple/refused.log" 2>&1
  status=$?
  check "macOS, CMake $cmake_version: an arm64 MATLAB is refused" test $status -ne 0
  # CMake wraps a message's lines: they are joined before the search.
  check "macOS, CMake $cmake_version: the refusal names the CMake needed" \
    grep -q "need CMake 3.25 or newer" <(tr -s ' \n' '  ' <"$apple/refused.log")
else
  check "macOS: the matlab on the PATH is the root, arm64" \
    test "$(PATH=$apple/arm/bin:$PATH apple_choice)" = "$apple/arm arm64 arm64"
fi
check "macOS: a given root wins, x86_64" \
  test "$(PATH=$apple/arm/bin:$PATH apple_choice -DMatlab_ROOT_DIR="$apple/intel")" = "$apple/intel x86_64 x86_64"

echo "matlab-cmake: $passed passed, $failed failed"
[ $failed -eq 0 ]
