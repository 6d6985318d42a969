# Shared by the checks of the CMake build for MATLAB: a tally of checks, the
# parts of a stand-in MATLAB tree that every system has, and the checks of
# the plug-ins that build lands in one folder. Sourced, not run.

. "$(dirname "${BASH_SOURCE[0]}")/../tally.sh"

# standin_matlab_tree ROOT TREE: the stand-in host's headers where FindMatlab
# looks for MATLAB's, the API version sources like MATLAB's (the C one, and
# the C++ one that FindMatlab compiles from CMake 4.4 on), and the files from
# which FindMatlab reads the version of a MATLAB Runtime tree rather than by
# starting MATLAB (R2022b here). The libraries depend on the system.
standin_matlab_tree() {
  local root=$1 tree=$2
  mkdir -p "$tree/appdata" "$tree/extern/include" "$tree/extern/version"
  echo '<installedProductData displayedString="MATLAB Runtime"/>' >"$tree/appdata/version.xml"
  echo '<version>9.13.0.1</version>' >"$tree/VersionInfo.xml"
  cp "$root/standin/include/mex.h" "$root/standin/include/matrix.h" "$tree/extern/include/"
  local version='void mexfilerequiredapiversion(unsigned int* release, unsigned int* api) {\n  *release = 0; *api = 0;\n}\n'
  # shellcheck disable=SC2059
  printf "$version" >"$tree/extern/version/c_mexapi_version.c"
  # shellcheck disable=SC2059
  printf "extern \"C\" $version" >"$tree/extern/version/cpp_mexapi_version.cpp"
}

# check_every_plugin ROOT FOLDER EXTENSION: each gateway built into FOLDER
# with MATLAB's extension, its help file beside it, and exports_of PLUGIN
# (defined by the caller, the exported names one a line) naming mexFunction
# and the API version entry alone; and count loading the array library only
# (lacks_error_library PLUGIN, also the caller's).
check_every_plugin() {
  local root=$1 folder=$2 extension=$3
  local source name plugin exports
  for source in "$root"/gateways/*.cpp; do
    name=$(basename "$source" .cpp)
    plugin=$folder/$name.$extension
    check "$name built" test -f "$plugin"
    check "$name help beside it" cmp -s "$root/inst/$name.m" "$folder/$name.m"
    exports=$(exports_of "$plugin" | sort | tr '\n' ' ')
    check "$name exports ($exports)" test "$exports" = "mexFunction mexfilerequiredapiversion "
    if [ "$name" = count ]; then
      check "count needs no error library" lacks_error_library "$plugin"
    fi
  done
}
