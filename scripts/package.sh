#!/usr/bin/env bash
# Builds the Octave package archive graphmex-<version>.tar.gz: DESCRIPTION,
# COPYING, INDEX and NEWS; inst/ with the help file (and its tests) of every
# plug-in; src/ with the C++ sources and the Makefile that compiles each
# plug-in when `pkg install` runs. The package holds one plug-in per gateway
# source. Prints the archive's path.
# Usage: scripts/package.sh [OUTDIR]   (default: build/package)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
outdir=${1:-$root/build/package}
version=$(sed -n 's/^Version: *//p' "$root/package/DESCRIPTION")
name=graphmex-$version

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
pkg=$stage/$name
mkdir -p "$pkg/inst" "$pkg/src"

cp "$root/package/DESCRIPTION" "$pkg/DESCRIPTION"
cp "$root/LICENSE" "$pkg/COPYING"
cp "$root/CHANGELOG.md" "$pkg/NEWS"

functions=()
for gateway in "$root"/gateways/*.cpp; do
  function=$(basename "$gateway" .cpp)
  if [ ! -f "$root/inst/$function.m" ]; then
    echo "package: gateways/$function.cpp has no help file inst/$function.m" >&2
    exit 1
  fi
  cp "$root/inst/$function.m" "$pkg/inst/"
  functions+=("$function")
done
cp "$root/inst/Contents.m" "$pkg/inst/"
# help graphmex: the package folder carries the version in its name, where
# help looks for a Contents.m, so the list comes under the package's name too.
cp "$root/inst/Contents.m" "$pkg/inst/graphmex.m"
# The examples, run from the package with
# run(fullfile(pkg('list', 'graphmex'){1}.dir, 'examples', NAME)).
mkdir -p "$pkg/inst/examples"
cp "$root"/examples/*.m "$pkg/inst/examples/"

# INDEX: the categories of package/INDEX, with the functions this package holds.
awk -v shipped=" ${functions[*]} " '
  NR == 1 { print; next }
  /^ / { if (index(shipped, " " $1 " ")) { if (category != "") { print category; category = "" } print }; next }
  { category = $0 }
' "$root/package/INDEX" >"$pkg/INDEX"

(cd "$root" && find gateways host graph indexing -name '*.cpp' -o -name '*.hpp' -o -name '*.h') |
  while read -r source; do
    mkdir -p "$pkg/src/$(dirname "$source")"
    cp "$root/$source" "$pkg/src/$source"
  done
cp "$root/package/Makefile" "$pkg/src/Makefile"
cp "$root/cmake/mexFunction.map" "$root/cmake/mexFunction.exports" "$pkg/src/"

mkdir -p "$outdir"
tar -C "$stage" -czf "$outdir/$name.tar.gz" "$name"
echo "$outdir/$name.tar.gz"
