# shellcheck shell=bash
# Sourced by run.sh and startup_options.sh: other builds to time beside this
# one, each given as LABEL=PATH, PATH a source tree of this project (its
# plug-ins are built into OUT/builds/LABEL by its own build_mex) or a folder of
# plug-ins that build_mex built. prepare_builds OUT LABEL=PATH... copies each
# build's plug-ins into OUT/named/LABEL as LABEL_<name>, the names bench_host
# and the start-up run call them by, and sets build_labels (an Octave cell of
# the labels) and build_paths (addpath calls for every such folder).
prepare_builds() {
  local out build label path plugins
  out=$(mkdir -p "$1" && cd "$1" && pwd)  # absolute: each tree builds from its own folder
  shift
  build_labels="" build_paths=""
  for build in "$@"; do
    label=${build%%=*} path=${build#*=}
    if [[ $build != *=* || ! $label =~ ^[A-Za-z][A-Za-z0-9]*$ ]]; then
      echo "other builds are LABEL=PATH, LABEL letters and digits from a letter: $build" >&2
      return 2
    fi
    path=$(cd "$path" && pwd)
    if [ -f "$path/build_mex.m" ]; then
      plugins=$out/builds/$label
      octave-cli -H --no-gui --norc --eval "cd('$path'); build_mex('$plugins');" >/dev/null
    else
      plugins=$path
    fi
    rm -rf "$out/named/$label" && mkdir -p "$out/named/$label"
    for plugin in "$plugins"/*.mex*; do cp "$plugin" "$out/named/$label/${label}_$(basename "$plugin")"; done
    build_labels="$build_labels '$label',"
    build_paths="$build_paths addpath('$out/named/$label');"
  done
  build_labels="{${build_labels%,}}"
}
