# Every gateway becomes a plug-in named as the host expects on the system it
# is built for, exporting mexFunction and nothing else.
set(GRAPHMEX_PLUGIN_DIR ${PROJECT_BINARY_DIR}/plugins)

function(graphmex_add_plugin name)
  add_library(${name} MODULE ${PROJECT_SOURCE_DIR}/gateways/${name}.cpp)
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ${GRAPHMEX_PLUGIN_SUFFIX}
    LIBRARY_OUTPUT_DIRECTORY ${GRAPHMEX_PLUGIN_DIR})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE graph_kernels indexing_kernels mx)
  target_link_options(${name} PRIVATE ${GRAPHMEX_PLUGIN_LINK_OPTIONS})
  # count raises nothing, so it needs the array library alone.
  if(NOT name STREQUAL "count")
    target_link_libraries(${name} PRIVATE mex)
  endif()
  if(WIN32)
    # A module-definition file: the DLL's export table names mexFunction alone.
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/mexFunction.def)
  elseif(APPLE)
    target_link_options(${name} PRIVATE -Wl,-exported_symbol,_mexFunction)
  else()
    set_target_properties(${name} PROPERTIES LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/mexFunction.map)
    target_link_options(${name} PRIVATE -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/mexFunction.map)
    # Under clang's sanitizers the runtime lives in the executable that opens
    # the plug-in, so its symbols are undefined here.
    if(NOT GRAPHMEX_FUZZ)
      target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
  endif()
endfunction()

foreach(gateway IN LISTS GRAPHMEX_GATEWAYS)
  graphmex_add_plugin(${gateway})
endforeach()
