#!/usr/bin/env bash
# The Octave host benchmark: builds every plug-in and the empty plug-in into
# a scratch folder, then runs bench_host on one BLAS thread (the plug-ins run
# on one core too) and writes the table to build/bench/host_table.md.
# BASELINE=DIR (plug-ins that build_mex built from another checkout) times each
# of them too, as base_<name>, beside the path matrices in the floor mode.
# Usage: [BASELINE=DIR] bench/octave/run.sh [full|quick|floor|sets|separation]   (BENCH_DIR overrides build/bench)
#        bench/octave/run.sh builds "NODES" LABEL=TREE...
# The second form builds the plug-ins of each source tree TREE (a checkout of
# this project) and times their four path matrices in turn, with the floor, at
# the node counts NODES (an Octave vector), into build/bench/builds.md.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
mode=${1:-full}
out=${BENCH_DIR:-$root/build/bench}
export OPENBLAS_NUM_THREADS=1 OMP_NUM_THREADS=1
if [ "$mode" = builds ]; then
  nodes=$2
  shift 2
  dirs="" labels=""
  for build in "$@"; do
    label=${build%%=*} tree=${build#*=}
    octave-cli -H --no-gui --norc --eval "cd('$tree'); build_mex('$out/builds/$label');" >/dev/null
    dirs="$dirs '$out/builds/$label'," labels="$labels '$label',"
  done
  octave-cli -H --no-gui --norc --eval "
    cd('$root'); addpath('bench/octave'); build_empty_plugin('$out/mex'); addpath('$out/mex');
    compare_builds({${dirs%,}}, {${labels%,}}, $nodes, '$out/builds.md', ${ROUNDS:-3});"
  exit 0
fi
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
