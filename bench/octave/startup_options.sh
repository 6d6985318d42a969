#!/usr/bin/env bash
# How the way Octave is started moves a whole call with a large result: one
# Octave per start-up setting (none; glibc's transparent huge pages for the
# heap; glibc's mmap and trim thresholds raised so that freed blocks stay in
# the heap) times pathMatrix_mex and pathMatrixBool_mex on a random graph and
# floor_mex on the same input, and prints one table row per setting.
# Usage: bench/octave/startup_options.sh [N]   (N = 4000 by default; BENCH_DIR as in run.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
n=${1:-4000}
out=${BENCH_DIR:-$root/build/bench}
export OPENBLAS_NUM_THREADS=1 OMP_NUM_THREADS=1
octave-cli -H --no-gui --norc --eval "
  cd('$root'); addpath('bench/octave');
  build_mex('$out/mex'); build_empty_plugin('$out/mex');" >/dev/null
big=$((1 << 30))
settings=(
  ""
  "glibc.malloc.hugetlb=1"
  "glibc.malloc.mmap_threshold=$big:glibc.malloc.trim_threshold=$big"
)
echo "| GLIBC_TUNABLES | \`pathMatrix_mex\`, ms | \`pathMatrixBool_mex\`, ms | \`floor_mex\` on the double graph, ms |"
echo "|---|---|---|---|"
for setting in "${settings[@]}"; do
  GLIBC_TUNABLES=$setting octave-cli -H --no-gui --norc --eval "
    cd('$root'); addpath('bench/octave'); addpath('$out/mex');
    rand('state', 29); G = rand($n) < 8 / $n; A = double(G);
    t = time_interleaved({@() pathMatrix_mex(A), @() pathMatrixBool_mex(G), @() floor_mex(A)}, 7, 0.05);
    label = '$setting';
    if isempty(label), label = '(unset)'; end
    printf('| %s | %.1f | %.2f | %.1f |\n', label, 1e3 * t);"
done
