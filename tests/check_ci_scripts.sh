#!/usr/bin/env bash
# The scripts that set a machine up and make the CI's Debian roots, checked
# without installing or bootstrapping anything: deps.sh refuses a job it does
# not know, with the list of jobs; .ci/debian_root.sh takes the machine's own
# archive on Debian only, and the Debian archive's address elsewhere; with
# --pass-if-gone it passes, saying so, when the archive answers that it no
# longer holds the suite (a local stand-in archive here), and fails when the
# archive cannot be asked.
# Usage: check_ci_scripts.sh SOURCE_DIR
set -u
root=$1
scratch=$(mktemp -d)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
. "$(dirname "$0")/tally.sh"

# 1. deps.sh with a mistyped job: status 2 and every job named, before any
# package is looked at.
output=$(bash "$root/scripts/deps.sh" tset 2>&1)
status=$?
check "deps.sh refuses an unknown job (status $status)" test $status -eq 2
for job in run native test bench cross-aarch64 cross-windows debian-root; do
  check "deps.sh names the job $job" grep -qw -- "$job" <<<"$output"
done

# 2. The archive debian_root.sh takes: ID, codename, sources lists, and the
# mirror wanted.
mirror_of() {  # etc folder
  DEBIAN_ROOT_ETC=$1 DEBIAN_ROOT_PRINT_MIRROR=1 bash "$root/.ci/debian_root.sh" bullseye true
}
fake_etc() {  # name, ID, codename, sources.list line or "", deb822 URIs or ""
  local etc=$scratch/$1
  mkdir -p "$etc/apt/sources.list.d"
  printf 'ID=%s\nVERSION_CODENAME=%s\n' "$2" "$3" >"$etc/os-release"
  [ -n "$4" ] && echo "$4" >"$etc/apt/sources.list"
  [ -n "$5" ] && printf 'Types: deb\nURIs: %s\nSuites: %s %s-updates\nComponents: main\n' "$5" "$3" "$3" \
    >"$etc/apt/sources.list.d/debian.sources"
  echo "$etc"
}
while read -r label id codename line uris wanted; do
  [ "$line" = - ] && line=""
  [ "$uris" = - ] && uris=""
  etc=$(fake_etc "$label" "$id" "$codename" "${line//_/ }" "$uris")
  got=$(mirror_of "$etc")
  check "$label: the archive is $wanted (got $got)" test "$got" = "$wanted"
done <<'TABLE'
debian-deb822 debian bookworm - http://mirror.example/debian http://mirror.example/debian
debian-one-line debian trixie deb_http://other.example/debian_trixie_main - http://other.example/debian
debian-no-source debian trixie - - http://deb.debian.org/debian
ubuntu ubuntu jammy deb_http://archive.ubuntu.com/ubuntu_jammy_main - http://deb.debian.org/debian
TABLE

# 3. --pass-if-gone against a stand-in archive that holds trixie alone.
if command -v python3 >/dev/null && command -v wget >/dev/null; then
  mkdir -p "$scratch/archive/debian/dists/trixie"
  echo "Suite: stable" >"$scratch/archive/debian/dists/trixie/Release"
  python3 -c '
import functools, http.server, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
handler.log_message = lambda *args: None
server = http.server.HTTPServer(("127.0.0.1", 0), handler)
print(server.server_address[1], flush=True)
server.serve_forever()' "$scratch/archive" >"$scratch/port" 2>/dev/null &
  server=$!
  for _ in $(seq 50); do [ -s "$scratch/port" ] && break; sleep 0.1; done
  port=$(cat "$scratch/port")
  gone() {  # mirror; the output goes to $scratch/gone.log
    DEBIAN_ROOT_MIRROR=$1 bash "$root/.ci/debian_root.sh" --pass-if-gone bullseye false >"$scratch/gone.log" 2>&1
  }
  check "a suite the archive no longer holds passes" gone "http://127.0.0.1:$port/debian"
  check "and says so" grep -q "no longer serves Debian bullseye" "$scratch/gone.log"
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  server=""
  check "an archive that cannot be asked fails" test "$(gone "http://127.0.0.1:$port/debian"; echo $?)" -ne 0
  check "and says why" grep -q "could not ask" "$scratch/gone.log"
else
  echo "skip the stand-in archive: no python3 or wget"
fi

echo "ci-scripts: $passed passed, $failed failed"
[ $failed -eq 0 ]
