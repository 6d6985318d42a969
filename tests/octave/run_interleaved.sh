#!/usr/bin/env bash
# The Octave suite on plug-ins built for the interleaved complex API: the
# package's sources and Makefile, with mkoctfile -R2018a (which defines
# MX_HAS_INTERLEAVED_COMPLEX and marks each plug-in so), the suite then run
# on those plug-ins. Complex inputs are read there through
# mxGetComplexDoubles; mxGetPr of one would end the call.
# Usage: run_interleaved.sh   (JOBS sets make's parallelism)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

archive=$(bash "$root/scripts/package.sh" "$scratch/dist" | tail -n 1)
tar -xzf "$archive" -C "$scratch"
package=$(find "$scratch" -mindepth 1 -maxdepth 1 -name 'graphmex-*' -type d)
if ! make -C "$package/src" -j "${JOBS:-2}" MKOCTFILE="mkoctfile -R2018a" >"$scratch/make.log" 2>&1; then
  cat "$scratch/make.log"
  exit 1
fi
status=0
for plugin in "$package"/inst/*.mex; do
  if ! nm -D --defined-only "$plugin" | grep -q ' __mx_has_interleaved_complex__$' ||
     ! nm -D --undefined-only "$plugin" | grep -q '_interleaved$'; then
    echo "FAIL $(basename "$plugin") is not built for the interleaved API"
    status=1
  fi
done
octave-cli -H --no-gui --norc \
  --eval "cd('$root'); addpath('tests/octave'); run_octave_tests('$package/inst', false)" || status=1
exit $status
