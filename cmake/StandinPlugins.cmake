# Every gateway becomes a plug-in named as the host expects on 64-bit Linux,
# exporting mexFunction and nothing else.
set(GRAPHMEX_PLUGIN_DIR ${PROJECT_BINARY_DIR}/plugins)

function(graphmex_add_plugin name)
  add_library(${name} MODULE ${PROJECT_SOURCE_DIR}/gateways/${name}.cpp)
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ".mexa64"
    LIBRARY_OUTPUT_DIRECTORY ${GRAPHMEX_PLUGIN_DIR}
    LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/mexFunction.map)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE graph_kernels indexing_kernels mx)
  # count raises nothing, so it needs the array library alone.
  if(NOT name STREQUAL "count")
    target_link_libraries(${name} PRIVATE mex)
  endif()
  target_link_options(${name} PRIVATE -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/mexFunction.map)
  # Under clang's sanitizers the runtime lives in the executable that opens
  # the plug-in, so its symbols are undefined here.
  if(NOT GRAPHMEX_FUZZ)
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

foreach(gateway IN LISTS GRAPHMEX_GATEWAYS)
  graphmex_add_plugin(${gateway})
endforeach()
