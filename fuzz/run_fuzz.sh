#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan, UBSan) into BUILD_DIR/fuzz
# and runs each for RUNS inputs, starting from its seed corpus. New inputs go
# to a scratch folder, never into fuzz/corpus. Prints runs, speed, findings
# and timeouts per target; exits non-zero when any target found anything.
# Usage: fuzz/run_fuzz.sh RUNS        (BUILD_DIR defaults to ./build; SEED to 1)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:?usage: run_fuzz.sh RUNS}
build=${BUILD_DIR:-$root/build}/fuzz
seed=${SEED:-1}

source "$root/scripts/llvm_tool.sh"
cc=$(llvm_tool clang)
cxx=$(llvm_tool clang++)
[ -n "$cc" ] && [ -n "$cxx" ] || { echo "clang not found (scripts/deps.sh test installs it)" >&2; exit 1; }
CC=$cc CXX=$cxx cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGRAPHMEX_FUZZ=ON -DGRAPHMEX_TESTS=OFF -DGRAPHMEX_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null

"$build/fuzz/fuzz_check_expectations"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$build/fuzz/fuzz_make_corpus" "$scratch/corpus" >/dev/null
if ! diff -rq "$scratch/corpus" "$root/fuzz/corpus" >/dev/null; then
  echo "fuzz/corpus is not what fuzz/make_corpus.cpp writes; rewrite it with:" >&2
  echo "  $build/fuzz/fuzz_make_corpus $root/fuzz/corpus" >&2
  exit 1
fi

findings_dir=$build/findings

# One target: its log, findings and a one-line summary in findings/<name>/.
run_one() {
  local name=$1 out=$findings_dir/$1
  rm -rf "$out"
  mkdir -p "$out" "$scratch/$name"
  local log=$out/log.txt start code
  start=$(date +%s)
  set +e
  "$build/fuzz/fuzz_$name" -runs="$runs" -seed="$seed" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/" "$scratch/$name" "$root/fuzz/corpus/$name" >"$log" 2>&1
  code=$?
  set -e
  local seconds=$(($(date +%s) - start))
  local done_runs speed findings timeouts
  done_runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  findings=$(find "$out" -name 'crash-*' -o -name 'leak-*' -o -name 'oom-*' -o -name 'slow-unit-*' | wc -l)
  timeouts=$(find "$out" -name 'timeout-*' | wc -l)
  {
    printf '%-22s runs %-8s %6s exec/s %5ss  findings %s  timeouts %s\n' \
      "$name" "${done_runs:-?}" "${speed:-?}" "$seconds" "$findings" "$timeouts"
    if [ "$code" -ne 0 ] || [ "$findings" -ne 0 ] || [ "$timeouts" -ne 0 ]; then
      echo FAILED
      { grep -E 'ERROR|runtime error|^'"$name"': ' "$log" || true; } | head -5 | sed 's/^/    /'
      echo "    inputs and log in $out"
    fi
  } >"$out/summary.txt"
}

mapfile -t targets <"$build/fuzz_targets.txt"
for name in "${targets[@]}"; do
  [ -n "$name" ] || continue
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n; done
  run_one "$name" &
done
wait

status=0
for name in "${targets[@]}"; do
  [ -n "$name" ] || continue
  grep -v '^FAILED$' "$findings_dir/$name/summary.txt"
  if grep -q '^FAILED$' "$findings_dir/$name/summary.txt"; then status=1; fi
done
exit $status
