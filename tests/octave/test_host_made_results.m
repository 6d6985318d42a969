function test_host_made_results()
% Results of 2^15 elements or more are Octave's own zeros or false, asked
% through builtin and written in place. They equal what a plain creation
% gives, share nothing with earlier results, and stay right when a user's
% zeros.m, false.m or builtin.m stands in the host's place on the path.
  rand('seed', 29);
  n = 200;  % 40000 elements, over the cut-over
  G = double(rand(n) < 0.01);
  D = triu(G, 1);
  marks = 2 * D + 3 * D';
  long = 40000;  % the set searches' and index conversions' long columns
  S = sparse(1:long - 1, 2:long, 1, long, long);
  dims = [50 40 30];
  subs = [randi(dims(1), long, 1), randi(dims(2), long, 1), randi(dims(3), long, 1)];
  ind = randi(prod(dims), long / 2, 1);

  expected = struct();
  expected.dense = reference_closure(G ~= 0);
  expected.marks = reference_closure(marks == 2 & marks' == 3);
  expected.from = [false; true(long - 1, 1)];
  expected.to = [true(99, 1); false(long - 99, 1)];
  expected.linear = sub2ind(dims, subs(:, 1), subs(:, 2), subs(:, 3));
  [i, j, k] = ind2sub(dims, ind);
  expected.coords = [i j k];

  check_results('host-made', run_all(G, marks, S, dims, subs, ind), expected);

  % A second call leaves the first result as it was: the host's array is the call's alone.
  first = pathMatrix_mex(G);
  copy = first + 0;
  second = pathMatrix_mex(zeros(n));
  check_equal('host-made: the first result kept after a second call', first, copy);
  check_equal('host-made: the second result', second, zeros(n));
  firstBool = pathMatrixBool_mex(G ~= 0);
  pathMatrixBool_mex(false(n));
  check_equal('host-made: the first logical result kept after a second call', firstBool, expected.dense ~= 0);

  % A user's zeros.m and false.m that answer something else are never asked.
  shadows = {'zeros', 'z = sparse(varargin{:}) + 1;'; 'false', 'z = sparse(true(varargin{:}));'};
  [got, calls] = with_shadows(shadows, @() run_all(G, marks, S, dims, subs, ind));
  check_results('under zeros.m and false.m', got, expected);
  check_equal('under zeros.m and false.m: never asked', calls, 0);

  % A user's builtin.m is asked; every kind of wrong answer is dropped for the plain creation.
  answers = {'sparse(varargin{:})', 'complex(feval(name, varargin{:}))', 'single(feval(name, varargin{:}))', ...
             'ones(varargin{1}, varargin{2} + 1)', 'zeros(varargin{1}, 1, varargin{2})', '[]', ...
             'int8(feval(name, varargin{:}))', '{}'};
  for a = 1:numel(answers)
    body = sprintf('if any(strcmp(name, {''zeros'', ''false''})), z = %s; else, z = feval(name, varargin{:}); end', ...
                   answers{a});
    [got, calls] = with_shadows({'builtin', body}, @() run_all(G, marks, S, dims, subs, ind));
    label = sprintf('under builtin.m answering %s', answers{a});
    check_results(label, got, expected);
    check_equal([label ': asked once a call'], calls, 8);
  end

  % A builtin.m that fails: the plug-in ends the call with its own message.
  [got, calls] = with_shadows({'builtin', 'error(''Octave:some-id'', ''out of memory or dimension too large'');'}, ...
                              @() try_call(@() pathMatrix_mex(G)));
  expected = 'Out of memory: no room for the path matrix and its scratch. This call needs 335400 bytes for 200 nodes.';
  check_equal('under a failing builtin.m: the plug-in''s message', got, expected);
  check_equal('under a failing builtin.m: asked once', calls, 1);
  [got, calls] = with_shadows({'builtin', 'error(''Octave:some-id'', ''no'');'}, ...
                              @() try_call(@() pathsFrom_mex(S, 2)));
  check_equal('under a failing builtin.m: pathsFrom_mex''s identifier', got, 'graphmex:pathsFrom_mex:outOfMemory');
  check_equal('under a failing builtin.m: pathsFrom_mex asked once', calls, 1);
end

function got = run_all(G, marks, S, dims, subs, ind)
  got.dense = pathMatrix_mex(G);
  got.bool = pathMatrixBool_mex(G ~= 0);
  got.csc = pathMatrixCsc_mex(sparse(G));
  got.marks = pathMatrixMarks_mex(marks);
  got.from = pathsFrom_mex(S, 1);
  got.to = pathsTo_mex(S, 100);
  got.linear = coordsToLinear_mex(dims, subs);
  got.coords = linearToCoords_mex(dims, ind);
end

function check_results(label, got, expected)
  check_equal([label ': pathMatrix_mex'], got.dense, double(expected.dense));
  check_equal([label ': pathMatrixBool_mex'], got.bool, logical(expected.dense));
  check_equal([label ': pathMatrixCsc_mex'], got.csc, double(expected.dense));
  check_equal([label ': pathMatrixMarks_mex'], got.marks, double(expected.marks));
  check_equal([label ': pathsFrom_mex'], got.from, expected.from);
  check_equal([label ': pathsTo_mex'], got.to, expected.to);
  check_equal([label ': coordsToLinear_mex'], got.linear, expected.linear);
  check_equal([label ': linearToCoords_mex'], got.coords, expected.coords);
end

function out = try_call(fn)
% The error's identifier where it has one, else its message without the
% "name: " prefix that Octave puts before a plug-in's own messages.
  try
    fn();
    out = 'no error';
  catch err
    out = err.identifier;
    if isempty(out)
      out = regexprep(err.message, '^\w+: ', '');
    end
  end
end

% Runs fn with a folder of functions, each counting its calls, first on the
% path; returns fn's result and the count. The folder is gone afterwards.
function [result, calls] = with_shadows(shadows, fn)
  global GRAPHMEX_SHADOW_CALLS
  folder = tempname();
  mkdir(folder);
  for s = 1:size(shadows, 1)
    fid = fopen(fullfile(folder, [shadows{s, 1} '.m']), 'w');
    fprintf(fid, 'function z = %s(name, varargin)\n', shadows{s, 1});
    fprintf(fid, '  global GRAPHMEX_SHADOW_CALLS\n  GRAPHMEX_SHADOW_CALLS = GRAPHMEX_SHADOW_CALLS + 1;\n');
    if ~strcmp(shadows{s, 1}, 'builtin')
      fprintf(fid, '  varargin = [{name}, varargin];\n');
    end
    fprintf(fid, '  %s\nend\n', shadows{s, 2});
    fclose(fid);
  end
  GRAPHMEX_SHADOW_CALLS = 0;
  warning('off', 'Octave:shadowed-function', 'local');
  addpath(folder);
  cleanup = onCleanup(@() remove_folder(folder));
  try
    result = fn();
  catch err
    remove_folder(folder);
    rethrow(err);
  end
  calls = GRAPHMEX_SHADOW_CALLS;
end

function remove_folder(folder)
  if any(strcmp(strsplit(path(), pathsep()), folder))
    rmpath(folder);
  end
  if exist(folder, 'dir')
    confirm_recursive_rmdir(false, 'local');
    rmdir(folder, 's');
  end
end
