#!/usr/bin/env bash
# Every plug-in exports mexFunction and nothing else but the host's marks
# (tests/export_names.sh), and binds the host's large-array entry points.
# With --marked, a plug-in that defines both marks, linked with the same
# export list, must export exactly mexFunction and the two.
# Usage: check_exports.sh [--marked PLUGIN] PLUGIN_DIR NAME...
set -u
. "$(dirname "$0")/export_names.sh"
marked=""
if [ "${1:-}" = --marked ]; then
  marked=$2; shift 2
fi
dir=$1; shift
status=0
exports_of() { nm -D --defined-only "$1" | awk '{print $3}' | sort -u; }
if [ -n "$marked" ]; then
  exports=$(exports_of "$marked" | tr '\n' ' ')
  if [ "$exports" != "__mx_has_interleaved_complex__ __octave_mex_soversion__ mexFunction " ]; then
    echo "FAIL a plug-in with the host's marks exports: $exports"; status=1
  else
    echo "ok the host's marks are kept"
  fi
fi
for name in "$@"; do
  file="$dir/$name.mexa64"
  # shellcheck disable=SC2046
  if ! wrong=$(allowed_exports $(exports_of "$file")); then
    echo "FAIL $name $wrong"; status=1
  fi
  imports=$(nm -D --undefined-only "$file" | awk '{print $2}')
  for unbound in mxCreateDoubleMatrix mxCreateLogicalMatrix mxGetIr mxGetJc mxGetNumberOfDimensions mxGetDimensions; do
    if grep -qx "$unbound" <<<"$imports"; then
      echo "FAIL $name binds $unbound instead of ${unbound}_730"; status=1
    fi
  done
  if [ "$name" = count ] && grep -Eqx "mexErrMsg(IdAnd)?Txt" <<<"$imports"; then
    echo "FAIL count needs the error library"; status=1
  fi
  [ $status -eq 0 ] && echo "ok $name"
done
exit $status
