#!/usr/bin/env bash
# Builds the benchmarks (Release), runs them with repetitions and prints the
# table of medians and ratios; writes build/bench/results.{json,md} and
# build/bench/path_matrix.png.
#   bench/run.sh            n = 2000, 4000, 8000, the peers up to 4000 (about 10 minutes)
#   bench/run.sh --quick    n = 500 and 1000 only, about five minutes
#   bench/run.sh --full     also the peers at 8000 and the references at 4000, three runs each (long)
# Further arguments go to the benchmark program (e.g. --benchmark_filter=...).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh" bench
build=${BUILD_DIR:-$root/build}/bench
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGRAPHMEX_BENCHMARKS=ON -DGRAPHMEX_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target graphmex_benchmarks

# The repetitions of all cases in random order: a slow spell of the shared
# machine falls on a kernel and its floor alike.
args=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_min_time=0.05
      --benchmark_enable_random_interleaving=true)
case "${1:-}" in
  --quick) args+=(--sizes=500,1000); shift ;;
  --full) args+=(--reference-max=4000 --peer-max=8000 --slow-repetitions=3); shift ;;
esac
"$build/bench/graphmex_benchmarks" "${args[@]}" "$@" \
  --benchmark_out="$build/results.json" --benchmark_out_format=json
octave-cli -H --no-gui --norc --eval "addpath('$root/bench'); report('$build/results.json', '$build')"
