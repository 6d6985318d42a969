#!/usr/bin/env bash
# The Octave host benchmark: builds every plug-in and the empty plug-in into
# a scratch folder, then runs bench_host on one BLAS thread (the plug-ins run
# on one core too) and writes the table to build/bench/host_table.md.
# BASELINE=DIR (plug-ins that build_mex built from another checkout) times each
# of them too, as base_<name>, beside the path matrices in the floor mode.
# Usage: [BASELINE=DIR] bench/octave/run.sh [full|quick|floor|sets]   (BENCH_DIR overrides build/bench)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
mode=${1:-full}
out=${BENCH_DIR:-$root/build/bench}
export OPENBLAS_NUM_THREADS=1 OMP_NUM_THREADS=1
baseline=""
if [ -n "${BASELINE:-}" ]; then
  rm -rf "$out/base" && mkdir -p "$out/base"
  for plugin in "$BASELINE"/*.mex*; do cp "$plugin" "$out/base/base_$(basename "$plugin")"; done
  baseline="addpath('$out/base');"
fi
octave-cli -H --no-gui --norc --eval "
  cd('$root'); addpath('bench/octave');
  build_mex('$out/mex'); build_empty_plugin('$out/mex'); addpath('$out/mex'); $baseline
  bench_host('$mode', '$out');"
