function build_mex(outdir)
% BUILD_MEX  Compile every plug-in of the library for the running host.
%   BUILD_MEX compiles all ten plug-ins into the folder mex/ beside this file.
%   BUILD_MEX(OUTDIR) compiles them into OUTDIR, created when missing.
%
%   Works in GNU Octave (through mkoctfile --mex) and in MATLAB on Linux,
%   macOS and Windows (through mex with the large-array API, -R2017b); each
%   plug-in gets the host's own extension, mexext(). Beside each plug-in it
%   puts the help file of the same name from inst/, and Contents.m, so that
%   help works while the plug-in runs. Any failed compile raises an error
%   that names the plug-in; nothing is left half-built silently.
%
%   Example
%     build_mex(); addpath(fullfile(pwd, 'mex')); help pathMatrix_mex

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
    % A plug-in loaded from an earlier build stays mapped (and on Windows,
    % locked) until cleared; clearing it lets this session run the new one.
    clear(name);
    if isOctave
      build_octave(root, target, sources);
    else
      build_matlab(root, outdir, name, sources);
    end
    if ~exist(target, 'file')
      error('build_mex:failed', 'build_mex: %s was not produced', target);
    end
    copy_help(root, outdir, name);
  end
  copy_help(root, outdir, 'Contents');
  fprintf('build_mex: %d plug-ins in %s\n', size(plugins, 1), outdir);
end

function plugins = plugin_sources()
% Each plug-in with the kernel sources it needs besides its gateway.
  % The search over packed predecessor bits behind the dense path matrices.
  denseSearch = {'graph/detail/predecessor_bits.cpp', 'graph/detail/path_search.cpp'};
  plugins = {
    'pathMatrix_mex',      [{'graph/path_matrix.cpp'}, denseSearch]
    'pathMatrixCsc_mex',   [{'graph/path_matrix_csc.cpp'}, denseSearch]
    'hasPathCsc_mex',      {'graph/has_path_csc.cpp'}
    'pathMatrixBool_mex',  [{'graph/path_matrix_bool.cpp'}, denseSearch]
    'pathMatrixMarks_mex', [{'graph/path_matrix_marks.cpp'}, denseSearch]
    'hasPath_mex',         {'graph/has_path.cpp'}
    'hasPathMarks_mex',    {'graph/has_path_marks.cpp'}
    'coordsToLinear_mex',  {'indexing/coords_to_linear.cpp'}
    'linearToCoords_mex',  {'indexing/linear_to_coords.cpp'}
    'count',               {'indexing/count_indices.cpp'}
  };
end

function build_octave(root, target, sources)
  % mkoctfile reads the compiler flags from the environment.
  oldFlags = getenv('CXXFLAGS');
  % No contraction into fused multiply-adds: the index arithmetic rounds
  % after every operation, as documented.
  setenv('CXXFLAGS', '-std=c++17 -O2 -ffp-contract=off -Wall -Wextra -Wpedantic -fPIC');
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
  % -R2017b selects the separate-complex API with the large-array entry
  % points (64-bit mwSize and mwIndex), the API of mxGetPr; mex adds the
  % export list (mexFunction and its API version) and names the output
  % after mexext: .mexa64, .mexmaci64, .mexmaca64 or .mexw64. The flags are
  % appended to the selected compiler's own: COMPFLAGS for Microsoft Visual
  % C++ and Intel on Windows, CXXFLAGS for gcc and clang (Linux, macOS,
  % MinGW). Contraction into fused multiply-adds stays off: clang contracts
  % by default on Apple silicon, which would change the index arithmetic.
  if uses_compflags()
    flags = {'COMPFLAGS=$COMPFLAGS /std:c++17 /fp:precise'};
  else
    flags = {'CXXFLAGS=$CXXFLAGS -std=c++17 -ffp-contract=off'};
  end
  args = [{'-R2017b', '-silent', ['-I' root], '-outdir', outdir, '-output', name}, flags, sources];
  try
    mex(args{:});
  catch err
    error('build_mex:failed', 'build_mex: compiling %s failed:\n%s', name, err.message);
  end
end

function yes = uses_compflags()
% True when MATLAB's selected C++ compiler takes its flags in COMPFLAGS: the
% Windows compilers other than MinGW's g++.
  yes = false;
  if ispc
    selected = mex.getCompilerConfigurations('C++', 'Selected');
    yes = isempty(selected) || ~strcmpi(selected(1).Manufacturer, 'GNU');
  end
end

function copy_help(root, outdir, name)
% The help file of a plug-in, beside it: the host runs the plug-in, and help
% reads the .m. Plug-ins without a help file are built all the same.
  source = fullfile(root, 'inst', [name '.m']);
  if exist(source, 'file')
    [ok, msg] = copyfile(source, fullfile(outdir, [name '.m']));
    if ~ok
      error('build_mex:help', 'build_mex: cannot copy %s: %s', source, msg);
    end
  end
end
