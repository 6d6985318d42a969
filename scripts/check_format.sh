#!/usr/bin/env bash
# Every C and C++ file of the repository is as clang-format lays it out with
# the repository's .clang-format. A canary laid out badly must be reported
# first, so that a broken tool or a lost style file cannot pass for a clean
# tree. To lay a file out: clang-format -i FILE (14 and 19 agree).
# Usage: scripts/check_format.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/llvm_tool.sh"
format=$(llvm_tool clang-format)
if [ -z "$format" ]; then
  echo "clang-format not found (scripts/deps.sh test installs it)" >&2
  exit 1
fi

if printf 'int  f( ){return 1;}\n' |
  "$format" --style=file --assume-filename="$root/canary.cpp" --dry-run --Werror >/dev/null 2>&1; then
  echo "FAIL: $format passed a badly laid out canary" >&2
  exit 1
fi

# Every tracked file, and the new ones not yet added in the source folders (a
# build folder elsewhere in the tree holds generated sources).
sources='^(bench|fuzz|gateways|graph|host|indexing|standin|support|tests)/'
mapfile -t files < <(cd "$root" && {
  git ls-files --cached -- '*.c' '*.h' '*.cpp' '*.hpp'
  git ls-files --others --exclude-standard -- '*.c' '*.h' '*.cpp' '*.hpp' | grep -E "$sources" || true
} | sort -u | while read -r f; do [ -f "$f" ] && echo "$f"; done)
[ ${#files[@]} -gt 0 ] || { echo "no sources found" >&2; exit 1; }
if ! (cd "$root" && "$format" --style=file --dry-run --Werror "${files[@]}"); then
  echo "FAIL: not laid out by clang-format; run $format -i on the files above" >&2
  exit 1
fi
echo "laid out by clang-format: ${#files[@]} files"
