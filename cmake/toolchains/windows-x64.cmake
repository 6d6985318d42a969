# Cross build for 64-bit Windows with Debian's MinGW-w64 compiler, POSIX
# threads flavour (g++-mingw-w64-x86-64-posix); ctest runs the tests under
# wine64.
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/windows-x64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# Kept from the command line, so that libraries outside the compiler's tree (a
# MATLAB's extern folder, say) can be named there.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's own runtime (libgcc, libstdc++, winpthreads) linked into the
# test programs and the stand-in host's DLLs, so that they run without the
# compiler's DLLs on the path. Not into the plug-ins (modules): they link it
# in by themselves, as with a native MinGW-w64, and the Windows suite checks
# that they import no DLL of the compiler's.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)

# Debian installs the 64-bit loader outside the PATH.
find_program(GRAPHMEX_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(GRAPHMEX_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${GRAPHMEX_WINE64})
endif()
