#!/usr/bin/env bash
# The Octave host benchmark: builds every plug-in and the empty plug-in into
# a scratch folder, then runs bench_host on one BLAS thread (the plug-ins run
# on one core too) and writes the table to build/bench/host_table.md.
# Usage: bench/octave/run.sh [full|quick|floor|sets]   (BENCH_DIR overrides build/bench)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
mode=${1:-full}
out=${BENCH_DIR:-$root/build/bench}
export OPENBLAS_NUM_THREADS=1 OMP_NUM_THREADS=1
octave-cli -H --no-gui --norc --eval "
  cd('$root'); addpath('bench/octave');
  build_mex('$out/mex'); build_empty_plugin('$out/mex'); addpath('$out/mex');
  bench_host('$mode', '$out');"
