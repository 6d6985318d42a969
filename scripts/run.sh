#!/usr/bin/env bash
# The main job: build every plug-in for Octave into mex/ and run the demo.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh" run
cd "$root"
octave-cli -H --no-gui --norc --eval "build_mex(); addpath(fullfile(pwd, 'mex')); run(fullfile('examples', 'first_graph.m'))"
