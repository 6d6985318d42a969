# Shared by the Windows checks: the DLLs a plug-in may import are the system's
# own (the kernel and the C runtime, on every Windows) and the host's array
# and error libraries. Anything else, the compiler's runtime above all
# (libstdc++-6.dll, libgcc_s_seh-1.dll, libwinpthread-1.dll), is on no
# MATLAB's path, and the plug-in would not load. Sourced, not run.

# foreign_dlls OBJDUMP FILE: the DLLs FILE imports outside that list, one a line.
foreign_dlls() {
  "$1" -p "$2" | awk '/^\tDLL Name:/ {print tolower($3)}' |
    grep -Evx '(kernel32|msvcrt|ucrtbase|api-ms-win-crt-[a-z0-9-]+|libmx|libmex)\.dll'
}

# The export and import tables, read from `objdump -p`, one name a line, in
# the layouts of binutils 2.40 (Debian 12) and 2.44 (Debian 13).
#   exports: "[Ordinal/Name Pointer] Table" (2.44: "... -- Ordinal Base 1" and
#     a column header), then "[   0] mexFunction" (2.44: "[   0] +base[   1]
#     0000 mexFunction").
#   imports: "DLL Name: libmx.dll" (printed lowercase), then one line per
#     function: "vma hint name" (2.44: "vma <none> hint name").
pe_exports() {
  "$1" -p "$2" | awk '/\[Ordinal\/Name Pointer\] Table/ {on = 1; next}
                      on && /^\t *Ordinal +Hint +Name/ {next}
                      on && /^\t\[ *[0-9]+\] / {print $NF; next}
                      on {on = 0}'
}
pe_imports() {
  "$1" -p "$2" | awk '/^\tDLL Name:/ {print tolower($3)}
                      /^\t[0-9a-f]+[[:space:]]+(<none>[[:space:]]+)?[0-9a-f]+[[:space:]]+[A-Za-z_]/ {print $NF}'
}
