#!/usr/bin/env bash
# The CMake build for MATLAB with MinGW-w64, without MATLAB: a stand-in
# MATLAB tree for 64-bit Windows (the stand-in host's headers, and its import
# libraries where FindMatlab looks for MATLAB's MinGW ones) lets
# matlab_add_mex build every plug-in with the cross toolchain. FindMatlab
# gives MinGW no export list, so this shows ours: each export table names
# mexFunction and the API version entry alone, and count imports nothing from
# the error library. What this cannot show: that real MATLAB loads the result.
# Usage: check_cmake_matlab_mingw.sh SOURCE_DIR TOOLCHAIN_FILE OBJDUMP LIBMX_IMPORT LIBMEX_IMPORT
set -u
root=$1
toolchain=$2
objdump=$3
libmx=$4
libmex=$5
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
passed=0
failed=0
check() {  # label, then a command that must succeed
  local label=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL $label"
  fi
}

fake=$scratch/matlab
mkdir -p "$fake/appdata" "$fake/extern/include" "$fake/bin/win64" "$fake/extern/lib/win64/mingw64" \
  "$fake/extern/version"
# FindMatlab reads the version of a MATLAB Runtime tree from these files
# rather than by starting MATLAB: R2022b here.
echo '<installedProductData displayedString="MATLAB Runtime"/>' >"$fake/appdata/version.xml"
echo '<version>9.13.0.1</version>' >"$fake/VersionInfo.xml"
cp "$root/standin/include/mex.h" "$root/standin/include/matrix.h" "$fake/extern/include/"
cp "$libmx" "$fake/extern/lib/win64/mingw64/libmx.lib"
cp "$libmex" "$fake/extern/lib/win64/mingw64/libmex.lib"
printf 'void mexfilerequiredapiversion(unsigned int* release, unsigned int* api) {\n  *release = 0; *api = 0;\n}\n' \
  >"$fake/extern/version/c_mexapi_version.c"

# The cross toolchain searches its own tree only; the stand-in MATLAB is named
# as a second one.
build=$scratch/build
if cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_FIND_ROOT_PATH="$fake" \
     -DGRAPHMEX_MATLAB=ON -DMatlab_ROOT_DIR="$fake" -DMatlab_MEX_EXTENSION=mexw64 \
     >"$scratch/configure.log" 2>&1 &&
   cmake --build "$build" -j "${JOBS:-2}" >"$scratch/build.log" 2>&1; then
  passed=$((passed + 1))
  for source in "$root"/gateways/*.cpp; do
    name=$(basename "$source" .cpp)
    plugin=$build/matlab/$name.mexw64
    check "$name built" test -f "$plugin"
    check "$name help beside it" cmp -s "$root/inst/$name.m" "$build/matlab/$name.m"
    table=$("$objdump" -p "$plugin")
    exports=$(awk '/\[Ordinal\/Name Pointer\] Table/ {on = 1; next}
                   on && /^\t\[ *[0-9]+\] / {print $NF; next}
                   on {on = 0}' <<<"$table" | sort | tr '\n' ' ')
    check "$name exports ($exports)" test "$exports" = "mexFunction mexfilerequiredapiversion "
    if [ "$name" = count ]; then
      check "count needs no error library" bash -c "! grep -qi 'DLL Name: libmex.dll' <<<\"\$1\"" _ "$table"
    fi
  done
else
  failed=$((failed + 1))
  echo "FAIL the stand-in MATLAB build with MinGW"
  tail -n 40 "$scratch/configure.log" "$scratch/build.log" 2>/dev/null
fi

echo "matlab-cmake-mingw: $passed passed, $failed failed"
[ $failed -eq 0 ]
