#!/usr/bin/env bash
# The Octave host benchmark: builds every plug-in and the empty plug-in into
# a scratch folder, then runs bench_host on one BLAS thread (the plug-ins run
# on one core too) and writes the table to build/bench/host_table.md.
# Usage: bench/octave/run.sh [full|quick|sets|separation]   (BENCH_DIR overrides build/bench)
#        [NODES="[...]"] [ROUNDS=k] bench/octave/run.sh floor [LABEL=PATH...]
# The floor mode times the four path matrices against the host's floor, at
# n = 2000, 4000 and 8000 or at the node counts NODES (an Octave vector); each
# LABEL=PATH is another build timed in the same rounds, PATH a checkout of
# this project (built here) or a folder of plug-ins that build_mex built
# (bench/octave/other_builds.sh); the first is also held against this one on
# small path matrices and long set-search columns.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
mode=${1:-full}
out=${BENCH_DIR:-$root/build/bench}
export OPENBLAS_NUM_THREADS=1 OMP_NUM_THREADS=1
[ $# -gt 0 ] && shift
if [ $# -gt 0 ] && [ "$mode" != floor ]; then
  echo "run.sh: only the floor mode times other builds" >&2
  exit 2
fi
# shellcheck source=bench/octave/other_builds.sh
. "$here/other_builds.sh"
prepare_builds "$out" "$@"
octave-cli -H --no-gui --norc --eval "
  cd('$root'); addpath('bench/octave');
  build_mex('$out/mex'); build_empty_plugin('$out/mex'); addpath('$out/mex'); $build_paths
  bench_host('$mode', '$out', true, $build_labels);"
