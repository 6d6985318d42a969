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

# What wine prints about itself, not about a test: its start-up complaints
# (no XDG_RUNTIME_DIR, a page fault of a program it fails to start, which the
# retry below covers, and its debugger), and its err:/fixme: channels. Kept out
# of the output, in a log, and said once; ctest's verdict alone decides.
wine_noise=$build/wine-messages.log
quiet_wine() {
  if [ "$target" != windows ]; then
    cat
    return
  fi
  local line hidden=0
  while IFS= read -r line; do
    case "$line" in
      *XDG_RUNTIME_DIR* | "wine: Unhandled page fault"* | *"starting debugger"* | *winedbg* | \
        [0-9a-f][0-9a-f][0-9a-f][0-9a-f]:err:* | [0-9a-f][0-9a-f][0-9a-f][0-9a-f]:fixme:*)
        printf '%s\n' "$line" >>"$wine_noise"
        hidden=$((hidden + 1))
        ;;
      *) printf '%s\n' "$line" ;;
    esac
  done
  if [ $hidden -gt 0 ]; then
    echo "($hidden lines of wine's own start-up messages hidden, kept in $wine_noise: harmless, they decide no result)"
  fi
}

if [ "$target" = windows ]; then
  # A wine configuration of the build's own, made before the build: test
  # discovery starts several test programs at once, and they must not race
  # to create it. A runtime folder of its own, so wine does not complain of
  # a missing one.
  export WINEPREFIX=${WINEPREFIX:-$build/wine} WINEDEBUG=${WINEDEBUG:--all}
  mkdir -p "$WINEPREFIX"
  if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ]; then
    export XDG_RUNTIME_DIR=$build/runtime
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
  fi
  rm -f "$wine_noise"
  /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
  /usr/lib/wine/wineserver -w
fi

cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/$toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$jobs" 2>&1 | quiet_wine
# Now and then wine fails to start a test program at all: no output, not even
# the test framework's first line. Such a test gets one more run; a test that
# fails in its own code fails both.
retry=()
if [ "$target" = windows ]; then retry=(--repeat until-pass:2); fi
ctest --test-dir "$build" --output-on-failure -j "$jobs" "${retry[@]}" 2>&1 | quiet_wine
