#!/usr/bin/env bash
# Installs what the build and the tests need on Debian when run as root;
# otherwise names what is missing.
# Usage: scripts/deps.sh run|test|bench|cross-aarch64|cross-windows
set -euo pipefail
want=(octave liboctave-dev)
# The cross suites: a cross compiler, an emulator, GoogleTest's sources to
# compile for the target, and for Windows the target's objdump (export check).
cross_aarch64=(cmake make googletest g++-aarch64-linux-gnu qemu-user)
cross_windows=(cmake make googletest g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64)
case "${1:-run}" in
  # clang with libFuzzer's runtime for the fuzz targets; clang-tidy for the
  # no-recursion check; clang-format for the format check.
  test)
    want+=(cmake g++ make libgtest-dev binutils clang-14 libclang-rt-14-dev clang-tidy-14 clang-format-14)
    want+=("${cross_aarch64[@]}" "${cross_windows[@]}")
    ;;
  # Google Benchmark, Boost.Graph for its transitive closure, GraphBLAS as a
  # further peer, gnuplot (any
  # flavour) for the plot, and a font: Octave only recommends one, and
  # without it the plot's text cannot be drawn.
  bench)
    want+=(cmake g++ make libbenchmark-dev libboost-graph-dev libgraphblas-dev fonts-freefont-otf)
    command -v gnuplot >/dev/null || want+=(gnuplot-nox)
    ;;
  cross-aarch64) want=("${cross_aarch64[@]}") ;;
  cross-windows) want=("${cross_windows[@]}") ;;
esac
missing=()
for pkg in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
  echo "Installing: ${missing[*]}"
  # Another install may hold dpkg's lock for a while: wait for it.
  apt=(apt-get -o DPkg::Lock::Timeout=900)
  "${apt[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
