#!/usr/bin/env bash
# The C++ suites for another system: cross-compiled with the toolchain file in
# cmake/toolchains/ and run by ctest under the emulator that file names
# (qemu-aarch64 or wine64). Results only: nothing is timed under emulation.
# Usage: scripts/cross_test.sh aarch64|windows   (BUILD_DIR defaults to ./build, JOBS to nproc)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:-}
case "$target" in
  aarch64) toolchain=linux-aarch64 ;;
  windows) toolchain=windows-x64 ;;
  *) echo "usage: scripts/cross_test.sh aarch64|windows" >&2; exit 2 ;;
esac
bash "$root/scripts/deps.sh" "cross-$target"
jobs=${JOBS:-$(nproc)}
build=${BUILD_DIR:-$root/build}/$target

if [ "$target" = windows ]; then
  # A wine configuration of the build's own, made before the build: test
  # discovery starts several test programs at once, and they must not race
  # to create it.
  export WINEPREFIX=${WINEPREFIX:-$build/wine} WINEDEBUG=${WINEDEBUG:--all}
  mkdir -p "$WINEPREFIX"
  /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
  /usr/lib/wine/wineserver -w
fi

cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/$toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$jobs"
# Now and then wine fails to start a test program at all: no output, not even
# the test framework's first line. Such a test gets one more run; a test that
# fails in its own code fails both.
retry=()
if [ "$target" = windows ]; then retry=(--repeat until-pass:2); fi
ctest --test-dir "$build" --output-on-failure -j "$jobs" "${retry[@]}"
