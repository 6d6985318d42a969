# GoogleTest for a cross build: Debian's googletest package ships the sources,
# which are compiled here for the target like any other part of the build.
set(GRAPHMEX_GOOGLETEST_SOURCES /usr/src/googletest/googletest
    CACHE PATH "GoogleTest sources, compiled for the target in cross builds")
if(NOT EXISTS ${GRAPHMEX_GOOGLETEST_SOURCES}/CMakeLists.txt)
  message(FATAL_ERROR "A cross build compiles GoogleTest from its sources, and there are none in "
                      "${GRAPHMEX_GOOGLETEST_SOURCES}: install Debian's googletest package, or name the "
                      "sources with -DGRAPHMEX_GOOGLETEST_SOURCES=DIR.")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${GRAPHMEX_GOOGLETEST_SOURCES} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# GoogleTest is not held to this project's warning options.
set_target_properties(gtest gtest_main PROPERTIES COMPILE_OPTIONS "")
if(NOT TARGET GTest::gtest_main)
  add_library(GTest::gtest_main ALIAS gtest_main)
endif()
