#!/usr/bin/env bash
# Runs COMMAND in a fresh clone of the repository's committed HEAD, inside a
# fresh minimal Debian root of SUITE made with debootstrap from the archive
# this machine uses, as a new user's machine would be. The root gets proc,
# sys, dev and dev/pts for the tests, and is unmounted and deleted however
# the command ends. Needs root; installs debootstrap when it is missing.
# Usage: .ci/debian_root.sh SUITE COMMAND   (e.g. trixie 'bash scripts/run.sh')
set -euo pipefail
suite=${1:?usage: debian_root.sh SUITE COMMAND}
command=${2:?usage: debian_root.sh SUITE COMMAND}
repo=$(cd "$(dirname "$0")/.." && pwd)

# The first archive of the machine's own suite, from either form of sources list.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
mirror=$(awk -v suite="$codename" '
  /^deb / && $3 == suite { print $2; exit }
  /^URIs:/ { uri = $2 }
  /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == suite && uri != "") { print uri; exit } }
  /^$/ { uri = "" }' /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list 2>/dev/null || true)
mirror=${mirror:-http://deb.debian.org/debian}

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

debootstrap --variant=minbase --include=git,ca-certificates "$suite" "$target" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { tail -n 20 "$work/debootstrap.log" >&2; exit 1; }
mount -t proc proc "$target/proc"
mount -t sysfs sys "$target/sys"
mount --bind /dev "$target/dev"
mount --bind /dev/pts "$target/dev/pts"
cp /etc/resolv.conf "$target/etc/resolv.conf"

git clone -q "$repo" "$target/home/graphmex"
chroot "$target" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  LANG=C.UTF-8 bash -c "cd /home/graphmex && $command"
