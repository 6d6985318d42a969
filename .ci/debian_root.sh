#!/usr/bin/env bash
# Runs COMMAND in a fresh clone of the repository's committed HEAD, inside a
# fresh minimal Debian root of SUITE made with debootstrap, as a new user's
# machine would be. On Debian the root comes from the archive this machine
# uses; on any other system (Ubuntu's archive holds no Debian suite) from the
# Debian archive's own address, checked with debian-archive-keyring.
# DEBIAN_ROOT_MIRROR names another archive. The root gets proc, sys, dev and
# dev/pts for the tests, and is unmounted and deleted however the command
# ends. Needs root; installs debootstrap when it is missing.
# With --pass-if-gone, an archive that answers that it no longer holds SUITE
# (a suite past its support moves out of the archive) ends the run with a
# line that says so and status 0; any other failure still fails.
# Usage: .ci/debian_root.sh [--pass-if-gone] SUITE COMMAND   (e.g. trixie 'bash scripts/run.sh')
set -euo pipefail
pass_if_gone=false
if [ "${1:-}" = --pass-if-gone ]; then
  pass_if_gone=true
  shift
fi
suite=${1:?usage: debian_root.sh [--pass-if-gone] SUITE COMMAND}
command=${2:?usage: debian_root.sh [--pass-if-gone] SUITE COMMAND}
repo=$(cd "$(dirname "$0")/.." && pwd)
etc=${DEBIAN_ROOT_ETC:-/etc}   # where os-release and the sources lists are read (the checks move it)
debian_archive=http://deb.debian.org/debian
keyring=/usr/share/keyrings/debian-archive-keyring.gpg

# The first archive of the machine's own suite, from either form of sources
# list, on Debian only.
machine_mirror() {
  local id codename
  id=$(. "$etc/os-release" && echo "${ID:-}")
  [ "$id" = debian ] || return 0
  codename=$(. "$etc/os-release" && echo "${VERSION_CODENAME:-}")
  local lists=() list
  for list in "$etc/apt/sources.list" "$etc"/apt/sources.list.d/*.sources "$etc"/apt/sources.list.d/*.list; do
    [ -f "$list" ] && lists+=("$list")   # awk stops at a list that is not there
  done
  [ ${#lists[@]} -gt 0 ] || return 0
  awk -v suite="$codename" '
    /^deb / && $3 == suite { print $2; exit }
    /^URIs:/ { uri = $2 }
    /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == suite && uri != "") { print uri; exit } }
    /^$/ { uri = "" }' "${lists[@]}"
}
mirror=${DEBIAN_ROOT_MIRROR:-$(machine_mirror)}
mirror=${mirror:-$debian_archive}
if [ "${DEBIAN_ROOT_PRINT_MIRROR:-}" = 1 ]; then   # for the checks: the choice alone
  echo "$mirror"
  exit 0
fi

# The HTTP status of the suite's Release file, or nothing when the archive
# could not be asked.
release_status() {
  { wget -q -S --spider --tries=1 --timeout=60 "$mirror/dists/$suite/Release" 2>&1 || true; } |
    awk '$1 ~ /^HTTP\// { status = $2 } END { print status }'
}
if $pass_if_gone; then
  command -v wget >/dev/null || bash "$repo/scripts/deps.sh" debian-root
  status=$(release_status)
  case $status in
    404 | 410)
      echo "debian_root.sh: $mirror no longer serves Debian $suite (dists/$suite/Release: $status):" \
        "the suite has left the archive; nothing was run, and this is not a failure"
      exit 0
      ;;
    2??) ;;
    *)
      echo "debian_root.sh: could not ask $mirror for Debian $suite (dists/$suite/Release: ${status:-no answer})" >&2
      exit 1
      ;;
  esac
fi

bash "$repo/scripts/deps.sh" debian-root

work=$(mktemp -d "${TMPDIR:-/var/tmp}/debian-$suite.XXXXXX")
target=$work/root
cleanup() {
  local mount
  for mount in dev/pts dev sys proc; do
    mountpoint -q "$target/$mount" 2>/dev/null && { umount "$target/$mount" || umount -l "$target/$mount"; }
  done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT
trap "exit 130" INT TERM

debootstrap --variant=minbase --keyring="$keyring" --include=git,ca-certificates "$suite" "$target" "$mirror" \
  >"$work/debootstrap.log" 2>&1 ||
  { tail -n 20 "$work/debootstrap.log" >&2; exit 1; }
mount -t proc proc "$target/proc"
mount -t sysfs sys "$target/sys"
mount --bind /dev "$target/dev"
mount --bind /dev/pts "$target/dev/pts"
cp /etc/resolv.conf "$target/etc/resolv.conf"

git clone -q "$repo" "$target/home/graphmex"
chroot "$target" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  LANG=C.UTF-8 bash -c "cd /home/graphmex && $command"
