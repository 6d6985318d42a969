function build_mex(outdir)
% BUILD_MEX  Compile every plug-in of the library for the running host.
%   BUILD_MEX compiles every plug-in, one per gateway source in gateways/,
%   into the folder mex/ beside this file.
%   BUILD_MEX(OUTDIR) compiles them into OUTDIR, created when missing.
%
%   Works in GNU Octave (through mkoctfile --mex) and in MATLAB on Linux,
%   macOS and Windows (through mex with the large-array API, -R2017b); each
%   plug-in gets the host's own extension, mexext(). The kernels (graph/ and
%   indexing/) are compiled once, and every plug-in is linked with them.
%   Beside each plug-in it puts the help file of the same name from inst/,
%   and Contents.m, so that help works while the plug-in runs. A gateway
%   without its help file, or any failed compile, raises an error that names
%   it; nothing is left half-built silently.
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

  names = gateway_names(root);
  % Every plug-in has its help file: checked before anything is compiled.
  for k = 1:numel(names)
    if ~exist(fullfile(root, 'inst', [names{k} '.m']), 'file')
      error('build_mex:help', 'build_mex: gateways/%s.cpp has no help file inst/%s.m', names{k}, names{k});
    end
  end

  % The kernels are compiled once, into a scratch folder, and each plug-in is
  % linked with them.
  scratch = tempname();
  [ok, msg] = mkdir(scratch);
  if ~ok
    error('build_mex:outdir', 'build_mex: cannot create %s: %s', scratch, msg);
  end
  removeScratch = onCleanup(@() remove_folder(scratch));
  isOctave = exist('OCTAVE_VERSION', 'builtin') ~= 0;
  if isOctave
    kernels = build_kernels_octave(root, scratch);
  else
    kernels = build_kernels_matlab(root, scratch);
  end

  for k = 1:numel(names)
    name = names{k};
    sources = [{fullfile(root, 'gateways', [name '.cpp'])}, kernels];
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
  % help graphmex: the list, under the library's name (as in the package).
  copy_help(root, outdir, 'Contents', 'graphmex');
  fprintf('build_mex: %d plug-ins in %s\n', numel(names), outdir);
end

function names = gateway_names(root)
% One plug-in per gateway source, named after it, as in the CMake build and
% the package.
  files = dir(fullfile(root, 'gateways', '*.cpp'));
  names = sort(cellfun(@(f) f(1:end - 4), {files.name}, 'UniformOutput', false));
  if isempty(names)
    error('build_mex:failed', 'build_mex: no gateway sources in %s', fullfile(root, 'gateways'));
  end
end

function sources = kernel_sources(root)
% Every .cpp of graph/ and indexing/, their subfolders included, relative to root.
  sources = {};
  pending = {'graph', 'indexing'};
  while ~isempty(pending)
    folder = pending{1};
    pending(1) = [];
    entries = dir(fullfile(root, folder));
    for k = 1:numel(entries)
      entry = entries(k);
      if entry.isdir && entry.name(1) ~= '.'
        pending{end + 1} = fullfile(folder, entry.name); %#ok<AGROW>
      elseif ~entry.isdir && numel(entry.name) > 4 && strcmp(entry.name(end - 3:end), '.cpp')
        sources{end + 1} = fullfile(folder, entry.name); %#ok<AGROW>
      end
    end
  end
  sources = sort(sources);
end

% The kernels are compiled by the same builders as the plug-ins, with their
% flags; -c stops each at the object.

function kernels = build_kernels_octave(root, scratch)
% The kernels in one archive, so that each plug-in takes only what it calls.
  sources = kernel_sources(root);
  objects = cell(size(sources));
  for k = 1:numel(sources)
    % Named after the whole path: sources in two folders may share a name.
    objects{k} = fullfile(scratch, [regexprep(sources{k}(1:end - 4), '[/\\]', '_') '.o']);
    build_octave(root, objects{k}, {'-c', fullfile(root, sources{k})});
  end
  archive = fullfile(scratch, 'libkernels.a');
  ar = strtrim(mkoctfile('-p', 'AR'));
  quoted = sprintf(' "%s"', objects{:});
  [status, output] = system(sprintf('%s rcs "%s"%s', ar, archive, quoted));
  if status ~= 0
    error('build_mex:failed', 'build_mex: archiving the kernels failed:\n%s', output);
  end
  kernels = {archive};
end

function kernels = build_kernels_matlab(root, scratch)
% The kernels as objects (mex makes no archive), each compiled into a folder
% of its own source's path so that names cannot clash; with -c, mex names the
% object after the source and leaves -output to the link. Each plug-in is
% linked with all of them.
  sources = kernel_sources(root);
  kernels = cell(size(sources));
  for k = 1:numel(sources)
    [folder, base] = fileparts(sources{k});
    objdir = fullfile(scratch, folder);
    if ~exist(objdir, 'dir')
      mkdir(objdir);
    end
    build_matlab(root, objdir, base, {'-c', fullfile(root, sources{k})});
    made = dir(fullfile(objdir, [base '.o*']));  % .o, or .obj on Windows
    if isempty(made)
      error('build_mex:failed', 'build_mex: compiling %s produced no object', sources{k});
    end
    kernels{k} = fullfile(objdir, made(1).name);
  end
end

function build_octave(root, target, sources)
  % mkoctfile reads the compiler flags from the environment; it compiles with
  % gcc or clang.
  oldFlags = getenv('CXXFLAGS');
  setenv('CXXFLAGS', ['-std=c++17 -O2 ' exact_fp_flag(false) ' -Wall -Wextra -Wpedantic -fPIC']);
  cleanup = onCleanup(@() setenv('CXXFLAGS', oldFlags));
  args = [{'--mex', '-o', target, ['-I' root]}, octave_exports(root), sources];
  [output, status] = mkoctfile(args{:});
  if status ~= 0
    error('build_mex:failed', 'build_mex: compiling %s failed:\n%s%s', target, output, ...
          fast_math_advice(output, mkoctfile('-p', 'CPPFLAGS'), 'CPPFLAGS'));
  end
end

function flags = octave_exports(root)
  % Only mexFunction is exported, and the marks mkoctfile adds where it adds
  % them (cmake/mexFunction.map says why): the other symbols stay inside the
  % plug-in. Apple's linker takes no version script but a list of the same
  % entries, the names as C gives them there, with a leading underscore (as
  % package/Makefile does on Darwin). A plain name of the version script that
  % the plug-in lacks fails the link, as lld does by default.
  if ismac
    flags = {['-Wl,-exported_symbols_list,' fullfile(root, 'cmake', 'mexFunction.exports')]};
  else
    flags = {['-Wl,--version-script=' fullfile(root, 'cmake', 'mexFunction.map')], '-Wl,--no-undefined-version'};
  end
end

function build_matlab(root, outdir, name, sources)
  % -R2017b selects the separate-complex API with the large-array entry
  % points (64-bit mwSize and mwIndex); the plug-ins read complex input
  % validly under the interleaved one (-R2018a) too. mex adds the
  % export list (mexFunction and its API version) and names the output
  % after mexext: .mexa64, .mexmaci64, .mexmaca64 or .mexw64. The flags are
  % appended to the selected compiler's own: COMPFLAGS for Microsoft Visual
  % C++ and Intel on Windows, CXXFLAGS for gcc and clang (Linux, macOS,
  % MinGW).
  check_compiler();
  if uses_compflags()
    flags = {['COMPFLAGS=$COMPFLAGS /std:c++17 ' exact_fp_flag(true)]};
  else
    flags = {['CXXFLAGS=$CXXFLAGS -std=c++17 ' exact_fp_flag(false)]};
  end
  ldflags = '';
  if ismac
    % Every source is C++, so mex would add its C++ export list
    % (LINKEXPORTCPP), whose entry points a C-API plug-in lacks; Apple's
    % current linker refuses them. Emptied, it leaves the C export list that
    % mex passes anyway (mexFunction and the API version).
    flags{end + 1} = 'LINKEXPORTCPP=';
    if strcmp(name, 'count')
      % mex names the error library too; count raises nothing and must load
      % the array library only. (On Linux mex links --as-needed, and on
      % Windows the linker drops a library nothing is taken from.)
      ldflags = [ldflags ' -Wl,-dead_strip_dylibs'];
    end
  end
  try
    run_mex(root, outdir, name, flags, ldflags, sources);
  catch err
    if ismac && ~isempty(strfind(err.message, '_mexCreateMexFunction'))
      % The one failure the export list above is meant to avoid: should this
      % mex still hand the C++ list to the linker, the classic linker takes it.
      try
        run_mex(root, outdir, name, flags, [ldflags ' -Wl,-ld_classic'], sources);
        return;
      catch retried
        err = retried;
      end
    end
    advice = fast_math_advice(err.message, options_file_flags(), 'the mex options file');
    if isempty(advice)
      advice = compiler_advice();
    end
    error('build_mex:failed', 'build_mex: compiling %s failed:\n%s\n%s', name, err.message, advice);
  end
end

function run_mex(root, outdir, name, flags, ldflags, sources)
  if ~isempty(ldflags)
    flags{end + 1} = ['LDFLAGS=$LDFLAGS' ldflags];
  end
  args = [{'-R2017b', '-silent', ['-I' root], '-outdir', outdir, '-output', name}, flags, sources];
  mex(args{:});
end

function flag = exact_fp_flag(msvcStyle)
% The one option, per compiler, that keeps every double operation rounded on
% its own: no contraction into fused multiply-adds (gcc's default wherever the
% processor has them, clang's on Apple silicon). /fp:precise forbids it from
% Visual Studio 2022 17.0 on; older versions contract under it too when
% /arch:AVX2 gives them the instruction, and there the fp_contract pragma in
% the index kernels keeps the rounding.
  if msvcStyle
    flag = '/fp:precise';
  else
    flag = '-ffp-contract=off';
  end
end

function advice = fast_math_advice(output, flags, where)
% After a failed compile: the options among the flags that build_mex adds to
% rather than replaces which the kernels refuse (graph/ieee_floats.hpp stops
% the compile), or, when the output shows that refusal and none is found
% there, that one came from elsewhere; empty otherwise. The compiler's own
% output need not reach this text (mkoctfile prints it), so the flags are
% looked at first.
  advice = '';
  words = regexp(flags, '\S+', 'match');
  found = unique(words(ismember(words, {'-Ofast', '-ffast-math', '-ffinite-math-only', '/fp:fast', '-fp:fast'})));
  if isempty(found) && isempty(strfind(output, 'the kernels need IEEE floating point'))
    return;
  end
  if isempty(found)
    advice = ['build_mex: an option given to the compiler lets it assume there are no NaNs, ' ...
              'which the plug-ins refuse (their documented NaN results need IEEE floating point).'];
  else
    advice = sprintf(['build_mex: %s in %s lets the compiler assume there are no NaNs, which the ' ...
                      'plug-ins refuse (their documented NaN results need IEEE floating point): ' ...
                      'remove it there.'], strjoin(found, ' '), where);
  end
end

function flags = options_file_flags()
% The compile and optimization flags of the compiler selected for mex, from
% its options file: build_mex appends to them.
  flags = '';
  try
    selected = mex.getCompilerConfigurations('C++', 'Selected');
    flags = [selected(1).Details.CompilerFlags ' ' selected(1).Details.OptimizationFlags];
  catch
  end
end

function advice = compiler_advice()
  advice = ['The plug-ins are C++17: they need gcc 7, clang 5 (Xcode 10 on macOS), ' ...
            'Visual Studio 2017 version 15.5 or newer; choose one with mex -setup C++.'];
end

function check_compiler()
% Stops before compiling when the selected compiler is known to be too old
% for C++17 (gcc 6, Visual Studio 2015 and older, Xcode before 10); a Visual
% Studio 2017 older than 15.5 reports the same version as a newer one, so
% for it the advice comes with the compile error.
  selected = mex.getCompilerConfigurations('C++', 'Selected');
  if isempty(selected)
    error('build_mex:compiler', 'build_mex: no C++ compiler is set up for mex.\n%s', compiler_advice());
  end
  c = selected(1);
  parts = sscanf(c.Version, '%d.%d');
  if isempty(parts)
    return;  % an unknown version: let the compile decide
  end
  major = parts(1);
  old = false;
  if strcmpi(c.Manufacturer, 'GNU')
    old = major < 7;
  elseif strcmpi(c.Manufacturer, 'Microsoft')
    old = major < 15;  % 15 is Visual Studio 2017, 14 Visual Studio 2015
  elseif strcmpi(c.Manufacturer, 'Apple')
    old = major < 10;  % the Xcode version
  end
  if old
    error('build_mex:compiler', 'build_mex: the selected compiler, %s %s, is too old.\n%s', ...
          c.Name, c.Version, compiler_advice());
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

function copy_help(root, outdir, name, as)
% The help file of a plug-in, beside it: the host runs the plug-in, and help
% reads the .m. AS names the copy, when not NAME.
  if nargin < 4
    as = name;
  end
  source = fullfile(root, 'inst', [name '.m']);
  [ok, msg] = copyfile(source, fullfile(outdir, [as '.m']));
  if ~ok
    error('build_mex:help', 'build_mex: cannot copy %s: %s', source, msg);
  end
end

function remove_folder(folder)
  if exist('OCTAVE_VERSION', 'builtin') ~= 0
    confirm_recursive_rmdir(false, 'local');
  end
  rmdir(folder, 's');
end
