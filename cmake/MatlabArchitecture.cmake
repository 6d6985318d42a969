# Included before project(). On macOS the plug-ins are built for the
# architecture of the MATLAB they will load into, which need not be the
# machine's: an Intel MATLAB (mexmaci64) runs under Rosetta on Apple silicon.
# FindMatlab looks for MATLAB's libraries in bin/maca64 or bin/maci64 by
# CMAKE_SYSTEM_PROCESSOR, which CMAKE_APPLE_SILICON_PROCESSOR sets on Apple
# silicon; CMAKE_OSX_ARCHITECTURES makes the compiler target the same. Either
# can be given on the command line instead.
if(CMAKE_HOST_APPLE AND GRAPHMEX_MATLAB AND NOT CMAKE_OSX_ARCHITECTURES)
  set(graphmex_matlab_root "${Matlab_ROOT_DIR}")
  if(NOT graphmex_matlab_root)
    find_program(graphmex_matlab_program matlab)
    if(graphmex_matlab_program)
      get_filename_component(graphmex_matlab_program "${graphmex_matlab_program}" REALPATH)
      get_filename_component(graphmex_matlab_root "${graphmex_matlab_program}/../.." ABSOLUTE)
    else()
      # FindMatlab's own guess on macOS: the newest /Applications/MATLAB_R*.app.
      file(GLOB graphmex_matlab_apps /Applications/MATLAB_R*.app)
      list(SORT graphmex_matlab_apps)
      list(POP_BACK graphmex_matlab_apps graphmex_matlab_root)
    endif()
  endif()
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
