#!/usr/bin/env bash
# Every test: the C++ suites on the stand-in host (plain, under ASan and UBSan
# with the leak check, and with the kernels' plain loops in place of their SSE2
# paths), the export and no-recursion checks, the Octave suite against the
# real host, the Octave package installed into a scratch prefix, a short run of
# every fuzz target, and then the C++ suites for Linux aarch64 and Windows x64
# under emulation. JOBS sets the parallelism (default: every processor).
# With `release`, only the release build's suites (C++ and Octave, format and
# no-recursion checks included) and the package.
# Every stage runs, whatever the one before it gave; the last line is the
# verdict: each stage, its result and its time. Exits non-zero when any failed.
# Usage: scripts/test.sh [all|release]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
stages=${1:-all}
case "$stages" in
  all) deps=test ;;
  release) deps=native ;;
  *) echo "usage: scripts/test.sh [all|release]" >&2; exit 2 ;;
esac
jobs=${JOBS:-$(nproc)}
build=${BUILD_DIR:-$root/build}

verdict=()
failures=0
# stage NAME COMMAND...: runs the command (a function of this script, under
# set -e), prints its time for the CI log, and keeps its result for the verdict.
stage() {
  local name=$1 start=$SECONDS status
  shift
  (set -e; "$@")
  status=$?
  local took=$((SECONDS - start))
  echo "== stage $name: $took s"
  if [ $status -eq 0 ]; then
    verdict+=("$name passed ${took} s")
  else
    verdict+=("$name FAILED ${took} s")
    failures=$((failures + 1))
  fi
}
say_verdict() {
  local list="" item
  for item in "${verdict[@]}"; do list+="${list:+, }$item"; done
  if [ $failures -eq 0 ]; then
    echo "verdict: all ${#verdict[@]} stages passed: $list"
  else
    echo "verdict: $failures of ${#verdict[@]} stages FAILED: $list"
  fi
}

dependencies() { bash "$root/scripts/deps.sh" "$deps"; }
release() {
  cmake -S "$root" -B "$build/release" -DCMAKE_BUILD_TYPE=Release -DGRAPHMEX_WERROR=ON >/dev/null
  cmake --build "$build/release" -j "$jobs"
  ctest --test-dir "$build/release" --output-on-failure -j "$jobs"
}
package() { bash "$root/tests/package/check_package.sh"; }
sanitizers() {
  cmake -S "$root" -B "$build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DGRAPHMEX_SANITIZE=ON -DGRAPHMEX_WERROR=ON >/dev/null
  cmake --build "$build/sanitize" -j "$jobs"
  ctest --test-dir "$build/sanitize" --output-on-failure -j "$jobs" -L cpp
}
# The plain loops that every processor but x86-64 runs, tested here too.
plain_loops() {
  cmake -S "$root" -B "$build/scalar" -DCMAKE_BUILD_TYPE=Release -DGRAPHMEX_NO_SIMD=ON -DGRAPHMEX_WERROR=ON >/dev/null
  cmake --build "$build/scalar" -j "$jobs"
  ctest --test-dir "$build/scalar" --output-on-failure -j "$jobs" -L cpp
}
# Fuzz smoke: a fixed number of inputs per target, from its seed corpus.
fuzz() { BUILD_DIR=$build bash "$root/fuzz/run_fuzz.sh" 20000; }
# The C++ suites for Linux aarch64 (qemu) and Windows x64 (wine).
cross() { BUILD_DIR=$build JOBS=$jobs bash "$root/scripts/cross_test.sh" "$1"; }

# Without what it needs no stage can run: that alone stops the run.
stage dependencies dependencies
if [ $failures -ne 0 ]; then
  say_verdict
  exit 1
fi
stage release release
stage package package
if [ "$stages" = all ]; then
  stage sanitizers sanitizers
  stage "plain loops" plain_loops
  stage fuzz fuzz
  stage aarch64 cross aarch64
  stage windows cross windows
fi
say_verdict
[ $failures -eq 0 ]
