# The plug-ins for MATLAB itself, through CMake's FindMatlab: one MEX file per
# gateway, named with MATLAB's extension for the platform (mexa64, mexmaci64,
# mexmaca64, mexw64), built against the separate-complex C API with the
# large-array entry points (R2017b), each with its help file beside it.
# matlab_add_mex links MATLAB's own export list, which keeps mexFunction and
# the API version function that MATLAB reads (on macOS its C list, and with
# MinGW, which FindMatlab gives none, ours: see below).
find_package(Matlab)
if(NOT Matlab_FOUND)
  if(APPLE)
    # MatlabArchitecture.cmake hands FindMatlab any root it finds.
    set(graphmex_no_matlab_hint " On macOS the build looked for a matlab on the PATH and for /Applications/MATLAB_R*.app.")
  endif()
  message(FATAL_ERROR
    "GRAPHMEX_MATLAB is ON, but CMake found no MATLAB installation.\n"
    "Name one with -DMatlab_ROOT_DIR=/path/to/MATLAB/R20xxy (on Linux, a matlab "
    "command on the PATH is found too), or configure with -DGRAPHMEX_MATLAB=OFF for "
    "the stand-in build and its tests. In MATLAB or Octave itself, build_mex "
    "compiles the plug-ins without CMake.${graphmex_no_matlab_hint}")
endif()

set(GRAPHMEX_MATLAB_DIR ${PROJECT_BINARY_DIR}/matlab)

# On macOS the plug-ins' architecture must be that of the MATLAB found
# (MatlabArchitecture.cmake chooses it before the compilers are set up).
if(APPLE)
  if(Matlab_MEX_EXTENSION STREQUAL "mexmaca64")
    set(graphmex_matlab_arch arm64)
  else()
    set(graphmex_matlab_arch x86_64)
  endif()
  set(graphmex_target_arch "${CMAKE_OSX_ARCHITECTURES}")
  if(NOT graphmex_target_arch)
    set(graphmex_target_arch "${CMAKE_SYSTEM_PROCESSOR}")
  endif()
  if(NOT graphmex_target_arch STREQUAL graphmex_matlab_arch)
    message(FATAL_ERROR
      "The MATLAB found takes ${Matlab_MEX_EXTENSION} plug-ins (${graphmex_matlab_arch}), but the build "
      "targets ${graphmex_target_arch}. Configure a new build folder with "
      "-DCMAKE_OSX_ARCHITECTURES=${graphmex_matlab_arch} -DCMAKE_APPLE_SILICON_PROCESSOR=${graphmex_matlab_arch}.")
  endif()
endif()

# No contraction into fused multiply-adds (clang's default on Apple silicon):
# the index arithmetic rounds after every operation (GRAPHMEX_EXACT_FP, see
# Platform.cmake).
foreach(kernels IN ITEMS graph_kernels indexing_kernels)
  get_target_property(type ${kernels} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    target_compile_options(${kernels} PRIVATE ${GRAPHMEX_EXACT_FP})
  endif()
endforeach()

# count raises no error of its own and needs MATLAB's array library alone;
# before CMake 3.24 matlab_add_mex cannot leave out the error library.
if(CMAKE_VERSION VERSION_GREATER_EQUAL 3.24)
  set(graphmex_count_libraries NO_IMPLICIT_LINK_TO_MATLAB_LIBRARIES LINK_TO ${Matlab_MX_LIBRARY})
else()
  set(graphmex_count_libraries "")
endif()

foreach(name IN LISTS GRAPHMEX_GATEWAYS)
  set(help ${PROJECT_SOURCE_DIR}/inst/${name}.m)
  if(NOT EXISTS ${help})
    message(FATAL_ERROR "gateways/${name}.cpp has no help file inst/${name}.m")
  endif()
  # matlab_add_mex lists the help file among the sources; it is no
  # Objective-C source to compile, only a file to copy beside the plug-in.
  set_source_files_properties(${help} PROPERTIES HEADER_FILE_ONLY TRUE)
  set(libraries "")
  if(name STREQUAL "count")
    set(libraries ${graphmex_count_libraries})
  endif()
  matlab_add_mex(NAME ${name} MODULE R2017b
    SRC ${PROJECT_SOURCE_DIR}/gateways/${name}.cpp
    DOCUMENTATION ${help}
    ${libraries})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} graph_kernels indexing_kernels)
  target_compile_options(${name} PRIVATE ${GRAPHMEX_EXACT_FP})
  target_link_options(${name} PRIVATE ${GRAPHMEX_PLUGIN_LINK_OPTIONS})
  if(APPLE)
    # FindMatlab links with the C++ export list when MATLAB has the C++ API,
    # naming entry points that a C-API plug-in lacks; Apple's current linker
    # refuses them. These plug-ins take the C export list, as mex gives C.
    set_target_properties(${name} PROPERTIES LINK_FLAGS
      "-Wl,-exported_symbols_list,${Matlab_EXTERN_LIBRARY_DIR}/c_exportsmexfileversion.map")
    if(name STREQUAL "count")
      target_link_options(${name} PRIVATE -Wl,-dead_strip_dylibs)  # the array library only
    endif()
  elseif(MINGW)
    # FindMatlab gives MinGW no export list, and a DLL that marks nothing for
    # export exports every symbol: name the two entry points MATLAB reads.
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/mexFunctionVersion.def)
  endif()
  # One folder for every configuration: the generator expression keeps
  # multi-configuration generators (Visual Studio, Xcode) from adding one.
  set_target_properties(${name} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY $<1:${GRAPHMEX_MATLAB_DIR}>
    RUNTIME_OUTPUT_DIRECTORY $<1:${GRAPHMEX_MATLAB_DIR}>)
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/inst/Contents.m ${GRAPHMEX_MATLAB_DIR}/Contents.m COPYONLY)
message(STATUS "graphmex: MATLAB ${Matlab_VERSION_STRING} plug-ins go to ${GRAPHMEX_MATLAB_DIR}")
