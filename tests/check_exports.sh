#!/usr/bin/env bash
# Every plug-in exports mexFunction and nothing else, and binds the host's
# large-array entry points.
set -u
dir=$1; shift
status=0
for name in "$@"; do
  file="$dir/$name.mexa64"
  exports=$(nm -D --defined-only "$file" | awk '{print $3}' | sort -u | tr '\n' ' ')
  if [ "$exports" != "mexFunction " ]; then
    echo "FAIL $name exports: $exports"; status=1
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
