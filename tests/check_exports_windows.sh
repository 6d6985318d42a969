#!/usr/bin/env bash
# Windows: every plug-in's export table names mexFunction and nothing else, it
# binds the host's large-array entry points, imports only system DLLs and the
# host's libraries, and count needs no error library.
# Usage: check_exports_windows.sh OBJDUMP PLUGIN_DIR NAME...
set -u
. "$(dirname "$0")/windows_imports.sh"
objdump=$1; dir=$2; shift 2
status=0
for name in "$@"; do
  file="$dir/$name.mexw64"
  if ! table=$("$objdump" -p "$file"); then
    echo "FAIL $name: $objdump cannot read $file"; status=1; continue
  fi
  # The names follow the "[Ordinal/Name Pointer] Table" line, one per line,
  # as "[   0] mexFunction".
  exports=$(awk '/\[Ordinal\/Name Pointer\] Table/ {on = 1; next}
                 on && /^\t\[ *[0-9]+\] / {print $NF; next}
                 on {on = 0}' <<<"$table" | sort -u | tr '\n' ' ')
  if [ "$exports" != "mexFunction " ]; then
    echo "FAIL $name exports: $exports"; status=1
  fi
  # Imports: "DLL Name: libmx.dll", then one "vma hint name" line per function.
  imports=$(awk '/^\tDLL Name:/ {print tolower($3)}
                 /^\t[0-9a-f]+[[:space:]]+[0-9]+[[:space:]]+[A-Za-z_]/ {print $NF}' <<<"$table")
  for unbound in mxCreateDoubleMatrix mxCreateLogicalMatrix mxGetIr mxGetJc; do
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
