#!/usr/bin/env bash
# Installs what the build and the tests need on Debian (or Ubuntu) when run as
# root; otherwise names what is missing. The names are the ones the archive
# holds, asked of apt-cache: Octave's headers are octave-dev, or
# liboctave-dev where the archive has no octave-dev (Debian 11, Ubuntu 22.04);
# the clang tools are one set of one version (see llvm_set).
# Usage: scripts/deps.sh run|native|test|bench|cross-aarch64|cross-windows|debian-root
#   native: the test stages that run on the machine itself (no cross suites).
set -euo pipefail
job=${1:-run}
jobs="run native test bench cross-aarch64 cross-windows debian-root"
case " $jobs " in
  *" $job "*) ;;
  *)
    echo "deps.sh: no job named '$job'; the jobs are: $jobs" >&2
    exit 2
    ;;
esac
as_root=false
[ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null && as_root=true
apt=(apt-get -o DPkg::Lock::Timeout=900)   # another install may hold dpkg's lock a while

# Whether the archive has the package with a version to install.
known() { apt-cache policy "$1" 2>/dev/null | grep 'Candidate: [^(]' >/dev/null; }
all_known() {
  local pkg
  for pkg; do known "$pkg" || return 1; done
}
# A fresh machine may not have read the archive's lists yet.
if $as_root && ! known octave; then "${apt[@]}" update -qq; fi

octave_dev=liboctave-dev
known octave-dev && octave_dev=octave-dev
want=(octave "$octave_dev")
# The cross suites: a cross compiler, an emulator, GoogleTest's sources to
# compile for the target, and for Windows the target's objdump (export check).
cross_aarch64=(cmake make googletest g++-aarch64-linux-gnu qemu-user)
cross_windows=(cmake make googletest g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64)

# clang, libFuzzer's runtime, clang-tidy and clang-format at one version, the
# runtime matching the compiler: the unversioned names where the archive has
# all four (Debian 12 and 13 do); else the versioned names of the version the
# archive's clang stands for; else the newest version the archive holds all
# four of.
llvm_versioned() { echo "clang-$1 libclang-rt-$1-dev clang-tidy-$1 clang-format-$1"; }
llvm_set() {
  local version
  if all_known clang libclang-rt-dev clang-tidy clang-format; then
    echo clang libclang-rt-dev clang-tidy clang-format
    return
  fi
  version=$(apt-cache depends clang 2>/dev/null | sed -n 's/^ *Depends: clang-\([0-9][0-9]*\)$/\1/p' | head -n 1)
  # shellcheck disable=SC2046
  if [ -n "$version" ] && all_known $(llvm_versioned "$version"); then
    llvm_versioned "$version"
    return
  fi
  for version in $(apt-cache pkgnames clang-format- | sed -n 's/^clang-format-\([0-9][0-9]*\)$/\1/p' | sort -rn); do
    # shellcheck disable=SC2046
    if all_known $(llvm_versioned "$version"); then
      llvm_versioned "$version"
      return
    fi
  done
  echo "the archive holds no version of clang, libclang-rt-N-dev, clang-tidy and clang-format together" >&2
  return 1
}

case "${1:-run}" in
  # clang with libFuzzer's runtime for the fuzz targets; clang-tidy for the
  # no-recursion check; clang-format for the format check.
  native | test)
    llvm_names=$(llvm_set)
    read -r -a llvm <<<"$llvm_names"
    want+=(cmake g++ make libgtest-dev binutils "${llvm[@]}")
    [ "$job" = test ] && want+=("${cross_aarch64[@]}" "${cross_windows[@]}")
    ;;
  # Google Benchmark, Boost.Graph for its transitive closure, GraphBLAS as a
  # further peer, NetworkX as the peer of d-separation, gnuplot (any
  # flavour) for the plot, and a font: Octave only recommends one, and
  # without it the plot's text cannot be drawn.
  bench)
    want+=(cmake g++ make libbenchmark-dev libboost-graph-dev libgraphblas-dev fonts-freefont-otf)
    command -v gnuplot >/dev/null || want+=(gnuplot-nox)
    python3 -c "import networkx" 2>/dev/null || want+=(python3-networkx)
    ;;
  cross-aarch64) want=("${cross_aarch64[@]}") ;;
  cross-windows) want=("${cross_windows[@]}") ;;
  # The fresh Debian root that CI runs a new user's commands in, from the
  # Debian archive itself on a system that is not Debian (its keys), and
  # wget to ask the archive whether it still serves the suite.
  debian-root) want=(debootstrap debian-archive-keyring wget) ;;
esac
missing=()
for pkg in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0
# What the install is for, said before it starts: the cross tools (about 2 GB
# with wine) are the large part of the test job.
purpose() {
  case " ${missing[*]} " in
    *" qemu-user "* | *" wine64 "* | *" g++-aarch64-linux-gnu "* | *" g++-mingw-w64-x86-64-posix "*)
      echo "the tools, cross compilers and emulators (qemu-user, wine64) of the test suites" ;;
    *) echo "what this job needs" ;;
  esac
}
if $as_root; then
  "${apt[@]}" update -qq
  # apt's own summary of the download and the disk space, without installing.
  size=$(LC_ALL=C "${apt[@]}" install --assume-no --no-install-recommends "${missing[@]}" 2>/dev/null |
    sed -n 's/^Need to get \([0-9.,]* [kMG]*B\).*/\1 to download/p
            s/^After this operation, \([0-9.,]* [kMG]*B\) of additional disk space.*/\1 on disk/p' |
    paste -sd ';' - | sed 's/;/, /g' || true)
  echo "Installing $(purpose): ${missing[*]} (${size:-size unknown})"
  DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
