#!/usr/bin/env bash
# How the way Octave is started moves a whole call with a large result: one
# Octave per start-up setting (none; transparent huge pages for glibc's heap;
# glibc's mmap and trim thresholds raised, so that large blocks come from the
# heap and freed ones stay there) times pathMatrix_mex and pathMatrixBool_mex
# on a random graph of out-degree 8, and floor_mex on the double graph, and
# prints one table row per setting. Each LABEL=PATH, another build as in
# run.sh floor (bench/octave/other_builds.sh), has its pathMatrix_mex timed in
# the same rounds.
# Usage: bench/octave/startup_options.sh [N [LABEL=PATH...]]   (N = 4000 by default; BENCH_DIR as in run.sh)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
n=${1:-4000}
[ $# -gt 0 ] && shift
out=${BENCH_DIR:-$root/build/bench}
export OPENBLAS_NUM_THREADS=1 OMP_NUM_THREADS=1
octave-cli -H --no-gui --norc --eval "
  cd('$root'); addpath('bench/octave');
  build_mex('$out/mex'); build_empty_plugin('$out/mex');" >/dev/null
fns="@() pathMatrix_mex(A), @() pathMatrixBool_mex(G), @() floor_mex(A)"
header="| GLIBC_TUNABLES | \`pathMatrix_mex\`, ms | \`pathMatrixBool_mex\`, ms | \`floor_mex\`, ms |"
# shellcheck source=bench/octave/other_builds.sh
. "$here/other_builds.sh"
prepare_builds "$out" "$@"
for build in "$@"; do
  label=${build%%=*}
  fns="$fns, @() ${label}_pathMatrix_mex(A)"
  header="$header $label's \`pathMatrix_mex\`, ms |"
done
big=$((1 << 30))
settings=(
  ""
  "glibc.malloc.hugetlb=1"
  "glibc.malloc.mmap_threshold=$big:glibc.malloc.trim_threshold=$big"
)
echo "n = $n, GNU Octave $(octave-cli --version | head -n 1 | sed 's/.*version //'), medians of 7 rounds in turn"
echo
echo "$header"
echo "$header" | sed 's/[^|][^|]*/---/g'
for setting in "${settings[@]}"; do
  GLIBC_TUNABLES=$setting octave-cli -H --no-gui --norc --eval "
    cd('$root'); addpath('bench/octave'); addpath('$out/mex'); $build_paths
    rand('state', 29); G = rand($n) < 8 / $n; A = double(G);
    t = time_interleaved({$fns}, 7, 0.05);
    label = '$setting';
    if isempty(label), label = '(unset)'; end
    printf('| %s |%s\n', label, sprintf(' %.1f |', 1e3 * t));" 2>/dev/null
done
