function build_empty_plugin(outdir)
% BUILD_EMPTY_PLUGIN  Compiles bench/octave/empty_mex.cpp and floor_mex.cpp
% into OUTDIR, with the compiler flags and the export list that build_mex
% gives every plug-in, so that a call costs what the host charges for any
% plug-in call: empty_mex the call alone, floor_mex the floor of a path matrix.
  here = fileparts(mfilename('fullpath'));
  root = fileparts(fileparts(here));
  if ~exist(outdir, 'dir')
    [ok, msg] = mkdir(outdir);
    if ~ok
      error('build_empty_plugin:outdir', 'build_empty_plugin: cannot create %s: %s', outdir, msg);
    end
  end
  oldFlags = getenv('CXXFLAGS');
  setenv('CXXFLAGS', '-std=c++17 -O2 -ffp-contract=off -Wall -Wextra -Wpedantic -fPIC');
  cleanup = onCleanup(@() setenv('CXXFLAGS', oldFlags));
  for name = {'empty_mex', 'floor_mex'}
    clear(name{1});
    target = fullfile(outdir, [name{1} '.' mexext()]);
    [output, status] = mkoctfile('--mex', '-o', target, ['-I' root], ...
                                 ['-Wl,--version-script=' fullfile(root, 'cmake', 'mexFunction.map')], ...
                                 '-Wl,--no-undefined-version', ...
                                 fullfile(here, [name{1} '.cpp']));
    if status ~= 0 || ~exist(target, 'file')
      error('build_empty_plugin:failed', 'build_empty_plugin: compiling %s failed:\n%s', target, output);
    end
  end
end
