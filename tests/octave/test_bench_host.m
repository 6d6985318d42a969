function test_bench_host()
% The host benchmark stays runnable: its quick mode on tiny inputs writes its
% table, and every plug-in it times gives what its Octave alternative gives on
% the same inputs (sub2ind, ind2sub, accumarray, the closures by products and
% by Warshall's loop, the lookup in a closure). Times are never checked.
  here = fileparts(mfilename('fullpath'));
  root = fileparts(fileparts(here));
  benchDir = fullfile(root, 'bench', 'octave');
  addpath(benchDir);
  folder = tempname();
  mkdir(folder);
  cleanup = onCleanup(@() remove_bench_folder(folder, benchDir));

  try
    report = bench_host('quick', folder, false);
  catch err
    tally('fail', 'bench_host quick run', err.message);
    return;
  end
  for k = 1:numel(report.checks)
    check = report.checks(k);
    check_equal(['bench_host: ' check.label], check.actual, check.expected);
  end

  % Every plug-in (one per gateway source) is held against an alternative,
  % and its rows are in the table.
  labels = {report.checks.label};
  gateways = dir(fullfile(root, 'gateways', '*.cpp'));
  plugins = cellfun(@(f) f(1:end - 4), {gateways.name}, 'UniformOutput', false);
  check_equal('bench_host: the plug-ins are found', numel(plugins) > 0, true);
  written = '';
  if exist(report.file, 'file')
    written = fileread(report.file);
  end
  check_equal('bench_host writes the table it returns', strtrim(written), strtrim(report.text));
  for k = 1:numel(plugins)
    name = plugins{k};
    compared = sum(~cellfun(@isempty, regexp(labels, ['^(one call: )?' name '[ ,(]'], 'once')));
    check_equal(sprintf('bench_host compares %s with its alternatives', name), compared >= 2, true);
    check_equal(sprintf('bench_host tables %s', name), ~isempty(strfind(written, ['`' name])), true);
  end
  check_equal('bench_host states its targets', numel(report.targets) >= 4, true);

  % The floors: untouched zeros of the path matrix's class, or every element
  % written once, for the dense, logical and sparse forms of G.
  % 183 nodes: past the host-made results' cut-over, an odd count of elements.
  G = rand(183) < 0.05;
  for input = {double(G), G, sparse(double(G))}
    A = input{1};
    kind = class(full(A));
    check_equal(['floor_mex leaves the result untouched, ' kind], floor_mex(A), zeros(183, kind));
    check_equal(['floor_mex(A, true) writes every element, ' kind], floor_mex(A, true), ones(183, kind));
  end

  % Another build beside this one, as bench/octave/run.sh floor LABEL=PATH
  % puts it on the path: this build's plug-ins under the names of build `again`.
  again = fullfile(folder, 'again');
  mkdir(again);
  plugins = fileparts(which('pathMatrix_mex'));
  files = dir(fullfile(plugins, ['*.' mexext()]));
  for k = 1:numel(files)
    copyfile(fullfile(plugins, files(k).name), fullfile(again, ['again_' files(k).name]));
  end
  addpath(again);
  try
    paired = bench_host('quick', fullfile(folder, 'paired'), false, {'again'});
  catch err
    paired = [];
    tally('fail', 'bench_host quick run beside another build', err.message);
  end
  rmpath(again);
  if isempty(paired)
    return;
  end
  labels = {paired.checks.label};
  for name = {'pathMatrix_mex', 'pathMatrixBool_mex', 'pathMatrixCsc_mex', 'pathMatrixMarks_mex'}
    mine = ~cellfun(@isempty, regexp(labels, ['^' name{1} ' of build again,'], 'once'));
    check_equal(['bench_host holds build again''s ' name{1} ' to this one''s'], ...
                any(mine) && all([paired.checks(mine).ok]), true);
  end
  check_equal('bench_host times the small calls against build again', ...
              ~isempty(strfind(paired.text, 'against build again')), true);
  check_equal('bench_host tables build again''s calls', ~isempty(strfind(paired.text, '| again, ms |')), true);
end

function remove_bench_folder(folder, benchDir)
  clear('empty_mex', 'floor_mex');
  if any(strcmp(strsplit(path(), pathsep()), fullfile(folder, 'mex')))
    rmpath(fullfile(folder, 'mex'));
  end
  rmpath(benchDir);
  confirm_recursive_rmdir(false, 'local');
  rmdir(folder, 's');
end
