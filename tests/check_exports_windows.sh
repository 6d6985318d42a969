#!/usr/bin/env bash
# Windows: every plug-in's export table names mexFunction and nothing else but
# the host's marks (tests/export_names.sh), it binds the host's large-array
# entry points, imports only system DLLs and the host's libraries, and count
# needs no error library.
# Usage: check_exports_windows.sh OBJDUMP PLUGIN_DIR NAME...
set -u
. "$(dirname "$0")/windows_imports.sh"
. "$(dirname "$0")/export_names.sh"
objdump=$1; dir=$2; shift 2
status=0
for name in "$@"; do
  file="$dir/$name.mexw64"
  if ! "$objdump" -p "$file" >/dev/null; then
    echo "FAIL $name: $objdump cannot read $file"; status=1; continue
  fi
  # shellcheck disable=SC2046
  if ! wrong=$(allowed_exports $(pe_exports "$objdump" "$file" | sort -u)); then
    echo "FAIL $name $wrong"; status=1
  fi
  imports=$(pe_imports "$objdump" "$file")
  for unbound in mxCreateDoubleMatrix mxCreateLogicalMatrix mxGetIr mxGetJc mxGetNumberOfDimensions mxGetDimensions; do
    if grep -qx "$unbound" <<<"$imports"; then
      echo "FAIL $name binds $unbound instead of ${unbound}_730"; status=1
    fi
  done
  foreign=$(foreign_dlls "$objdump" "$file" | tr '\n' ' ')
  if [ -n "$foreign" ]; then
    echo "FAIL $name imports DLLs that are neither the system's nor the host's: $foreign"; status=1
  fi
  if [ "$name" = count ] && grep -Eqx "(lib)?mex\.dll" <<<"$imports"; then
    echo "FAIL count needs the error library"; status=1
  fi
  [ $status -eq 0 ] && echo "ok $name"
done
exit $status
