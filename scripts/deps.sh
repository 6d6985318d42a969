#!/usr/bin/env bash
# Installs what the build and the tests need on Debian when run as root;
# otherwise names what is missing. Usage: scripts/deps.sh run|test|bench
set -euo pipefail
want=(octave liboctave-dev)
case "${1:-run}" in
  # clang with libFuzzer's runtime for the fuzz targets; clang-tidy for the
  # no-recursion check; clang-format for the format check.
  test) want+=(cmake g++ make libgtest-dev binutils clang-14 libclang-rt-14-dev clang-tidy-14 clang-format-14) ;;
  # Google Benchmark, Boost.Graph for its transitive closure, gnuplot (any
  # flavour) for the plot, and a font: Octave only recommends one, and
  # without it the plot's text cannot be drawn.
  bench)
    want+=(cmake g++ make libbenchmark-dev libboost-graph-dev fonts-freefont-otf)
    command -v gnuplot >/dev/null || want+=(gnuplot-nox)
    ;;
esac
missing=()
for pkg in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
