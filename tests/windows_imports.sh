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
