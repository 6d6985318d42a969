# Every gateway becomes a plug-in named as the host expects on the system it
# is built for, exporting mexFunction and nothing else but the host's marks
# where a build tool adds them (cmake/mexFunction.map).
set(GRAPHMEX_PLUGIN_DIR ${PROJECT_BINARY_DIR}/plugins)

# The exports of a plug-in target: a module-definition file on Windows, the
# export list on macOS, the version script elsewhere, with any of its plain
# names that the plug-in lacks refused (as lld does by default).
function(graphmex_plugin_exports name)
  if(WIN32)
    # A module-definition file: the DLL's export table names mexFunction alone.
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/mexFunction.def)
  elseif(APPLE)
    set_target_properties(${name} PROPERTIES LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/mexFunction.exports)
    target_link_options(${name} PRIVATE -Wl,-exported_symbols_list,${PROJECT_SOURCE_DIR}/cmake/mexFunction.exports)
  else()
    set_target_properties(${name} PROPERTIES LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/mexFunction.map)
    target_link_options(${name} PRIVATE -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/mexFunction.map
                        -Wl,--no-undefined-version)
  endif()
endfunction()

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
  graphmex_plugin_exports(${name})
  # Under clang's sanitizers the runtime lives in the executable that opens
  # the plug-in, so its symbols are undefined here.
  if(NOT WIN32 AND NOT APPLE AND NOT GRAPHMEX_FUZZ)
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

foreach(gateway IN LISTS GRAPHMEX_GATEWAYS)
  graphmex_add_plugin(${gateway})
endforeach()
