function build_mex(outdir)
% BUILD_MEX  Compile every plug-in of the library for the running host.
%   BUILD_MEX compiles all ten plug-ins into the folder mex/ beside this file.
%   BUILD_MEX(OUTDIR) compiles them into OUTDIR, created when missing.
%
%   Works in GNU Octave (through mkoctfile --mex) and in MATLAB (through mex
%   with the large-array API, -R2017b). Any failed compile raises an error
%   that names the plug-in; nothing is left half-built silently.

  root = fileparts(mfilename('fullpath'));
  if nargin < 1 || isempty(outdir)
    outdir = fullfile(root, 'mex');
  end
  if ~exist(outdir, 'dir')
    [ok, msg] = mkdir(outdir);
    if ~ok
      error('build_mex:outdir', 'build_mex: cannot create %s: %s', outdir, msg);
    end
  end

  plugins = plugin_sources();
  isOctave = exist('OCTAVE_VERSION', 'builtin') ~= 0;
  for k = 1:size(plugins, 1)
    name = plugins{k, 1};
    sources = [{fullfile(root, 'gateways', [name '.cpp'])}, ...
               cellfun(@(s) fullfile(root, s), plugins{k, 2}, 'UniformOutput', false)];
    target = fullfile(outdir, [name '.' mexext()]);
    if isOctave
      build_octave(root, target, sources);
    else
      build_matlab(root, outdir, name, sources);
    end
    if ~exist(target, 'file')
      error('build_mex:failed', 'build_mex: %s was not produced', target);
    end
  end
  fprintf('build_mex: %d plug-ins in %s\n', size(plugins, 1), outdir);
end

function plugins = plugin_sources()
% Each plug-in with the kernel sources it needs besides its gateway.
  % The search over packed predecessor bits behind the dense path matrices.
  denseSearch = {'graph/predecessor_bits.cpp', 'graph/path_search.cpp'};
  plugins = {
    'pathMatrix_mex',      [{'graph/path_matrix.cpp'}, denseSearch]
  };
end

function build_octave(root, target, sources)
  % mkoctfile reads the compiler flags from the environment.
  oldFlags = getenv('CXXFLAGS');
  setenv('CXXFLAGS', '-std=c++17 -O2 -Wall -Wextra -Wpedantic -fPIC');
  cleanup = onCleanup(@() setenv('CXXFLAGS', oldFlags));
  % Only mexFunction is exported: the other symbols stay inside the plug-in.
  args = [{'--mex', '-o', target, ['-I' root], ...
           ['-Wl,--version-script=' fullfile(root, 'cmake', 'mexFunction.map')]}, sources];
  [output, status] = mkoctfile(args{:});
  if status ~= 0
    error('build_mex:failed', 'build_mex: compiling %s failed:\n%s', target, output);
  end
end

function build_matlab(root, outdir, name, sources)
  % -R2017b binds the large-array entry points (64-bit mwSize and mwIndex).
  if ispc
    flags = {'COMPFLAGS=$COMPFLAGS /std:c++17'};
  else
    flags = {'CXXFLAGS=$CXXFLAGS -std=c++17'};
  end
  args = [{'-R2017b', '-silent', ['-I' root], '-outdir', outdir, '-output', name}, flags, sources];
  try
    mex(args{:});
  catch err
    error('build_mex:failed', 'build_mex: compiling %s failed:\n%s', name, err.message);
  end
end
