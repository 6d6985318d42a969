#!/usr/bin/env bash
# No function of the plug-ins calls itself, directly or through others: a
# search as deep as the graph must not ride on the host's call stack.
# clang-tidy's misc-no-recursion, as .clang-tidy sets it up, reads the call
# graph of every translation unit of graph/, indexing/ and gateways/ (host/ is
# headers, seen through the gateways). A canary with a recursion in it must be
# reported first, so that a broken tool cannot pass for a clean tree.
# Usage: scripts/check_no_recursion.sh BUILD_DIR   (holding compile_commands.json)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: check_no_recursion.sh BUILD_DIR}
source "$root/scripts/llvm_tool.sh"
tidy=$(llvm_tool clang-tidy)
if [ -z "$tidy" ]; then
  echo "clang-tidy not found (scripts/deps.sh test installs it)" >&2
  exit 1
fi
[ -f "$build/compile_commands.json" ] || { echo "no compile_commands.json in $build" >&2; exit 1; }
config=$root/.clang-tidy
[ -f "$config" ] || { echo "no $config" >&2; exit 1; }

canary=$(mktemp -d)
trap 'rm -rf "$canary"' EXIT
cat >"$canary/canary.cpp" <<'CPP'
int depth(int n) { return n == 0 ? 0 : 1 + depth(n - 1); }
CPP
# Read the whole report before matching: grep -q stopping early would end
# clang-tidy with SIGPIPE, which pipefail turns into a failure.
canary_report=$("$tidy" --config-file="$config" "$canary/canary.cpp" -- -std=c++17 2>/dev/null || true)
if ! grep -q misc-no-recursion <<<"$canary_report"; then
  echo "FAIL: $tidy did not report the recursion of the canary" >&2
  exit 1
fi

mapfile -t sources < <(cd "$root" && find graph indexing gateways host -name '*.cpp' | sort)
[ ${#sources[@]} -gt 0 ] || { echo "no sources found" >&2; exit 1; }
report=$(cd "$root" && printf '%s\n' "${sources[@]}" |
  xargs -P "$(nproc)" -n 1 "$tidy" -p "$build" -quiet --config-file="$config" 2>/dev/null || true)
if grep -q 'misc-no-recursion' <<<"$report"; then
  echo "$report" | grep -A3 'misc-no-recursion'
  echo "FAIL: recursion found" >&2
  exit 1
fi
if grep -q ' error: ' <<<"$report"; then
  echo "$report" | grep ' error: '
  echo "FAIL: clang-tidy could not read every translation unit" >&2
  exit 1
fi
echo "no recursion in ${#sources[@]} translation units"
