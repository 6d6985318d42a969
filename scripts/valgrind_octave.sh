#!/usr/bin/env bash
# The Octave suite once under valgrind (memcheck): invalid reads and writes,
# uses of uninitialised memory, bad frees, and blocks definitely lost, in the
# plug-ins or anywhere else in the host process (less the start-up leaks of
# Octave itself, scripts/octave_own_leaks.supp). Exits non-zero on any error.
# The plug-ins are built first, outside valgrind. Takes a few minutes; not
# part of scripts/test.sh.
# Usage: scripts/valgrind_octave.sh      (BUILD_DIR defaults to ./build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${BUILD_DIR:-$root/build}/valgrind
mkdir -p "$out"
command -v valgrind >/dev/null || { echo "valgrind not found (apt-get install valgrind)" >&2; exit 1; }

octave-cli -H --no-gui --norc --eval "addpath('$root'); build_mex('$out/mex')"
start=$(date +%s)
set +e
valgrind --error-exitcode=99 --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
  --suppressions="$root/scripts/octave_own_leaks.supp" --log-file="$out/valgrind.log" \
  octave-cli -H --no-gui --norc \
  --eval "cd('$root'); addpath('tests/octave'); run_octave_tests('$out/mex', false)"
code=$?
set -e
echo "valgrind: $(($(date +%s) - start)) s, exit $code; $(grep 'ERROR SUMMARY' "$out/valgrind.log" | sed 's/^==[0-9]*== //')"
echo "full report: $out/valgrind.log"
exit "$code"
