#!/usr/bin/env bash
# Every test: the C++ suites on the stand-in host (plain, under ASan and UBSan
# with the leak check, and with the kernels' plain loops in place of their SSE2
# paths), the export and no-recursion checks, the Octave suite against the
# real host, the Octave package installed into a scratch prefix, a short run of
# every fuzz target, and then the C++ suites for Linux aarch64 and Windows x64
# under emulation. JOBS sets the parallelism (default: every processor).
# With `release`, only the release build's suites (C++ and Octave, format and
# no-recursion checks included) and the package.
# Usage: scripts/test.sh [all|release]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
stages=${1:-all}
case "$stages" in
  all) bash "$root/scripts/deps.sh" test ;;
  release) bash "$root/scripts/deps.sh" native ;;
  *) echo "usage: scripts/test.sh [all|release]" >&2; exit 2 ;;
esac
jobs=${JOBS:-$(nproc)}
build=${BUILD_DIR:-$root/build}
# Each stage's time, since the last mark, for the CI log.
last=$SECONDS
mark() {
  echo "== stage $1: $((SECONDS - last)) s"
  last=$SECONDS
}

cmake -S "$root" -B "$build/release" -DCMAKE_BUILD_TYPE=Release -DGRAPHMEX_WERROR=ON >/dev/null
cmake --build "$build/release" -j "$jobs"
ctest --test-dir "$build/release" --output-on-failure -j "$jobs"
mark release
if [ "$stages" = release ]; then
  bash "$root/tests/package/check_package.sh"
  mark package
  exit 0
fi

cmake -S "$root" -B "$build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DGRAPHMEX_SANITIZE=ON -DGRAPHMEX_WERROR=ON >/dev/null
cmake --build "$build/sanitize" -j "$jobs"
ctest --test-dir "$build/sanitize" --output-on-failure -j "$jobs" -L cpp
mark sanitizers

# The plain loops that every processor but x86-64 runs, tested here too.
cmake -S "$root" -B "$build/scalar" -DCMAKE_BUILD_TYPE=Release -DGRAPHMEX_NO_SIMD=ON -DGRAPHMEX_WERROR=ON >/dev/null
cmake --build "$build/scalar" -j "$jobs"
ctest --test-dir "$build/scalar" --output-on-failure -j "$jobs" -L cpp
mark "plain loops"

# The Octave package: build the archive, install it into a scratch prefix,
# load it and run its own tests with pkg test.
bash "$root/tests/package/check_package.sh"
mark package

# Fuzz smoke: a fixed number of inputs per target, from its seed corpus.
BUILD_DIR=$build bash "$root/fuzz/run_fuzz.sh" 20000
mark fuzz

# The C++ suites for Linux aarch64 (qemu) and Windows x64 (wine).
for target in aarch64 windows; do
  BUILD_DIR=$build JOBS=$jobs bash "$root/scripts/cross_test.sh" "$target"
  mark "$target"
done
