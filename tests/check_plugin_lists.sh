#!/usr/bin/env bash
# The plug-ins are the gateway sources in gateways/: every other place that
# names them one by one names exactly these, once each. A function added to
# gateways/ and missed in one of them, or left behind there after a removal,
# fails here (CONTRIBUTING.md lists what to add).
# Usage: check_plugin_lists.sh SOURCE_DIR
set -u
root=$1
passed=0
failed=0
# The names of the files NAME.EXT in a folder, one a line.
names() { find "$1" -mindepth 1 -maxdepth 1 -name "*$2" -printf '%f\n' | sed "s|$2\$||" | sort; }
gateways=$(names "$root/gateways" .cpp)

# label, then the names found there, one a line
check() {
  local label=$1 found=$2
  local sorted
  sorted=$(sort <<<"$found")
  if [ -z "$found" ]; then
    failed=$((failed + 1))
    echo "FAIL $label: no names found"
  elif [ "$sorted" = "$gateways" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL $label differs from gateways/ (< gateways/, > $label):"
    diff <(echo "$gateways") <(echo "$sorted") | grep '^[<>]' | sed 's/^/  /'
  fi
}

# The package's description names every function, in its families.
check "the description in package/DESCRIPTION" \
  "$(sed -n '/^Description:/,/^[A-Z][a-z]*:/p' "$root/package/DESCRIPTION" | sed '$d' | grep -oE '\b([A-Za-z]+_mex|count)\b')"
check "package/INDEX" "$(sed -n 's/^ \([A-Za-z_0-9]*\)$/\1/p' "$root/package/INDEX")"
check "inst/Contents.m" "$(sed -n 's/^%   \([A-Za-z_0-9]*\) *- .*/\1/p' "$root/inst/Contents.m")"
check "help files in inst/" "$(names "$root/inst" .m | grep -vx Contents)"
check "the table of tests/octave/test_help.m" \
  "$(sed -n '/^  plugins = {$/,/^  };$/s/^    '\''\([A-Za-z_0-9]*\)'\''.*/\1/p' "$root/tests/octave/test_help.m")"
check "bench/kernels.hpp" "$(sed -n 's|^#include "[^"]*" *// \([A-Za-z_0-9]*\)$|\1|p' "$root/bench/kernels.hpp")"
check "seed folders in fuzz/corpus/" "$(find "$root/fuzz/corpus" -mindepth 1 -maxdepth 1 -type d -printf '%f\n')"

# The kernel header bench/kernels.hpp names for a plug-in is one its gateway includes.
while read -r header name; do
  if grep -qx "#include \"$header\"" "$root/gateways/$name.cpp" 2>/dev/null; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL bench/kernels.hpp: gateways/$name.cpp does not include $header"
  fi
done < <(sed -n 's|^#include "\([^"]*\)" *// \([A-Za-z_0-9]*\)$|\1 \2|p' "$root/bench/kernels.hpp")

# Every table of functions in the documentation (README.md, docs/): the rows
# under a "| Call | Returns | Example |" header.
mapfile -t tables < <(grep -l '^| Call | Returns | Example |$' "$root/README.md" "$root"/docs/*.md 2>/dev/null)
if [ ${#tables[@]} -eq 0 ]; then
  failed=$((failed + 1))
  echo "FAIL no table of functions (| Call | Returns | Example |) in README.md or docs/"
fi
for table in "${tables[@]}"; do
  check "the table of functions in ${table#"$root"/}" "$(awk '
    /^\| Call \| Returns \| Example \|$/ { inside = 1; next }
    inside && !/^\|/ { exit }
    inside && /^\| `/ { if (match($0, /[A-Za-z_0-9]+\(/)) print substr($0, RSTART, RLENGTH - 1) }
  ' "$table")"
done

echo "plugin lists: $passed passed, $failed failed"
[ $failed -eq 0 ]
