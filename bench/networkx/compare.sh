#!/usr/bin/env bash
# dSeparated_mex in Octave against NetworkX's is_d_separator in Python on the
# same random DAGs (2 n edges) and questions (X and Y one node, Z five),
# whole call against whole call; the answers must agree. Prints a table.
# Usage: bench/networkx/compare.sh [SIZES...]   (BENCH_DIR overrides build/bench)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${BENCH_DIR:-$root/build/bench}/networkx
mkdir -p "$out"
python3 "$root/bench/networkx/d_separation.py" "$out" "$@" >"$out/networkx.txt"
octave-cli -H --no-gui --norc --eval "
  cd('$root'); build_mex('$out/mex'); addpath('$out/mex'); addpath('bench/networkx');
  compare_with_networkx('$out');"
