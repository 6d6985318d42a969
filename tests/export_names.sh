# What a plug-in may export, shared by the export checks: mexFunction, and the
# marks the host's build tools add, under any name that begins with theirs
# (the patterns of cmake/mexFunction.map). Sourced, not run.

# allowed_exports NAME...: 0 when mexFunction is among the names and every
# other is a mark; else prints what is wrong and returns 1.
allowed_exports() {
  local name status=0 entry=false
  for name; do
    case $name in
      mexFunction) entry=true ;;
      __mx_has_interleaved_complex__* | __octave_mex_soversion__*) ;;
      *) echo "exports $name"; status=1 ;;
    esac
  done
  $entry || { echo "does not export mexFunction"; status=1; }
  return $status
}
