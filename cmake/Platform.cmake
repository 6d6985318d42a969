# What differs between the systems the plug-ins are built for, decided once.

# The exact floating-point option of each compiler: no contraction of a
# multiply and an add into one fused operation with a single rounding. gcc
# contracts by default wherever the processor has fused multiply-add (aarch64,
# x86-64 with -march=native), clang on Apple silicon. /fp:precise forbids it
# from Visual Studio 2022 17.0 on; older versions contract under /fp:precise
# too (when /arch:AVX2 gives them the instruction), and there the
# `#pragma fp_contract(off)` in the index kernels keeps the rounding.
if(MSVC)
  set(GRAPHMEX_EXACT_FP /fp:precise)
else()
  set(GRAPHMEX_EXACT_FP -ffp-contract=off)
endif()

# The kernels' SSE2 paths can be switched off, so that the plain loops, which
# every other processor runs, are tested on x86-64 too.
option(GRAPHMEX_NO_SIMD "Compile the kernels' plain loops in place of their SSE2 paths" OFF)
if(GRAPHMEX_NO_SIMD)
  add_compile_definitions(GRAPHMEX_NO_SIMD)
endif()

# The plug-in file name the host expects on each system.
if(WIN32)
  set(GRAPHMEX_PLUGIN_SUFFIX .mexw64)
elseif(APPLE AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(arm64|aarch64)$")
  set(GRAPHMEX_PLUGIN_SUFFIX .mexmaca64)
elseif(APPLE)
  set(GRAPHMEX_PLUGIN_SUFFIX .mexmaci64)
else()
  set(GRAPHMEX_PLUGIN_SUFFIX .mexa64)
endif()

# With MinGW-w64 each plug-in links the compiler's runtime (libstdc++, libgcc,
# winpthreads) in: those DLLs are on no MATLAB's path, and a plug-in that
# imports them fails to load ("Invalid MEX-file").
if(MINGW)
  set(GRAPHMEX_PLUGIN_LINK_OPTIONS -static)
else()
  set(GRAPHMEX_PLUGIN_LINK_OPTIONS "")
endif()

# Windows looks for a program's DLLs beside it: the stand-in host's libraries
# and the test programs share one folder.
if(WIN32)
  set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endif()
