# Included before project(). On macOS the plug-ins are built for the
# architecture of the MATLAB they will load into, which need not be the
# machine's: an Intel MATLAB (mexmaci64) runs under Rosetta on Apple silicon.
# FindMatlab looks for MATLAB's libraries in bin/maca64 or bin/maci64 by
# CMAKE_SYSTEM_PROCESSOR, which CMAKE_APPLE_SILICON_PROCESSOR sets on Apple
# silicon; CMAKE_OSX_ARCHITECTURES makes the compiler target the same. Either
# can be given on the command line instead.
if(CMAKE_HOST_APPLE AND GRAPHMEX_MATLAB)
  # The MATLAB to build for: the one given, else the matlab on the PATH, else
  # the newest /Applications/MATLAB_R*.app. FindMatlab's own search on macOS
  # knows only the releases of its table (a newer release needs a newer
  # CMake), so the root found here is handed to it as if given.
  set(graphmex_matlab_root "${Matlab_ROOT_DIR}")
  if(NOT graphmex_matlab_root AND DEFINED Matlab_ROOT)
    set(graphmex_matlab_root "${Matlab_ROOT}")
  endif()
  if(NOT graphmex_matlab_root)
    find_program(graphmex_matlab_program matlab)
    if(graphmex_matlab_program)
      get_filename_component(graphmex_matlab_program "${graphmex_matlab_program}" REALPATH)
      get_filename_component(graphmex_matlab_root "${graphmex_matlab_program}/../.." ABSOLUTE)
    else()
      file(GLOB graphmex_matlab_apps /Applications/MATLAB_R*.app)
      list(SORT graphmex_matlab_apps)
      list(POP_BACK graphmex_matlab_apps graphmex_matlab_root)
    endif()
    if(graphmex_matlab_root)
      message(STATUS "graphmex: the MATLAB in ${graphmex_matlab_root} (give -DMatlab_ROOT_DIR for another)")
      set(Matlab_ROOT_DIR "${graphmex_matlab_root}" CACHE PATH "Root of the MATLAB to build for")
    endif()
  endif()

  if(NOT CMAKE_OSX_ARCHITECTURES)
    if(EXISTS "${graphmex_matlab_root}/bin/maca64")
      set(graphmex_matlab_arch arm64)
    elseif(EXISTS "${graphmex_matlab_root}/bin/maci64")
      set(graphmex_matlab_arch x86_64)
    endif()
    if(graphmex_matlab_arch)
      message(STATUS "graphmex: building for ${graphmex_matlab_arch}, the MATLAB in ${graphmex_matlab_root}")
      set(CMAKE_OSX_ARCHITECTURES ${graphmex_matlab_arch} CACHE STRING "Architecture of the plug-ins")
      set(CMAKE_APPLE_SILICON_PROCESSOR ${graphmex_matlab_arch} CACHE STRING "Processor FindMatlab looks for")
    endif()
  endif()

  # FindMatlab looks in bin/maca64 from CMake 3.25 on; an older one looks in
  # bin/maci64 for an Apple-silicon MATLAB, finds no libmx there and reports
  # no MATLAB at all.
  if("arm64" IN_LIST CMAKE_OSX_ARCHITECTURES AND CMAKE_VERSION VERSION_LESS 3.25)
    message(FATAL_ERROR
      "The plug-ins for a MATLAB on Apple silicon (mexmaca64) need CMake 3.25 or newer: this is "
      "CMake ${CMAKE_VERSION}, whose FindMatlab cannot find that MATLAB's libraries (bin/maca64). "
      "Install a newer CMake, or run build_mex in MATLAB, which needs no CMake.")
  endif()
endif()
