function report = bench_host(mode, outdir, verbose, builds)
% BENCH_HOST  Times the plug-ins in Octave against what an Octave user would
% write instead, and the cost of one call of each against an empty plug-in.
%   BENCH_HOST runs the full benchmark (a couple of minutes), prints one table
%   of medians and ratios and writes it to build/bench/host_table.md under the
%   repository root.
%   BENCH_HOST('quick') is a smoke run on tiny inputs (seconds).
%   BENCH_HOST('sets') runs only the set searches against the frontier loop.
%   BENCH_HOST('floor') runs only the path matrices against the host's floor,
%   at the full run's sizes; BENCH_HOST('separation') only the separation
%   plug-ins' calls.
%   BENCH_HOST(MODE, OUTDIR) writes OUTDIR/host_table.md instead.
%   BENCH_HOST(MODE, OUTDIR, false) prints nothing.
%   BENCH_HOST('floor', OUTDIR, VERBOSE, BUILDS) times other builds too:
%   BUILDS is a cell of labels, each a build whose plug-ins are on the path as
%   LABEL_<name> (bench/octave/run.sh floor LABEL=PATH puts them there). Every
%   path matrix call of each build is timed in the same rounds as this one's
%   and the floor, and its result must equal this build's; small path
%   matrices (n = 10 and 100) and the set searches' long columns are timed
%   against the first build. The environment's NODES (an Octave vector)
%   replaces the floor mode's node counts, ROUNDS its rounds.
%   REPORT = BENCH_HOST(...) returns the table (REPORT.text), the file it was
%   written to (REPORT.file), the targets (REPORT.targets: label, value,
%   limit, met) and the agreement checks (REPORT.checks: label, actual,
%   expected, ok), one for every pair of a plug-in and an alternative timed:
%   the plug-in's result and the alternative's on the benchmark's own inputs.
%   The quick mode keeps both results; the full mode keeps only whether they
%   were equal (actual is then ok, expected true).
%
%   What is timed:
%   - coordsToLinear_mex against sub2ind, linearToCoords_mex against ind2sub
%     (one output per dimension, then joined into rows), count against
%     accumarray, on many rows of in-range whole numbers;
%   - the four path matrices against a closure by repeated matrix products and
%     against Warshall's loop written in Octave, on random digraphs;
%   - the three path queries against computing that closure and looking the
%     answer up, on random pairs of the same graphs;
%   - the six set searches (descendants and ancestors, possible ones too) against the frontier
%     loop written in Octave, on sparse random graphs, a chain, and dense and
%     edge-mark matrices;
%   - every plug-in on a 10-node graph or on tiny index inputs, per call,
%     against empty_mex (bench/octave/empty_mex.cpp) given the same inputs;
%   - the separation plug-ins per call as a PC-style oracle makes them, on a
%     20-node DAG and a 50-node ancestral graph with Z of 0 to 4 nodes,
%     against empty_mex and against Lauritzen's criterion written in Octave
%     (separated_by_moralization).
%   Times are medians over rounds in which the contenders take turns; ratios
%   are plug-in / alternative and plug-in / empty plug-in (below 1 the plug-in
%   is faster). Plug-ins already on the path are timed as found; when none is,
%   build_mex builds them into OUTDIR/mex, and so does build_empty_plugin for
%   the empty plug-in. Any disagreement between a plug-in and its alternative
%   is an error in the full mode, after the table is written.
%
%   Example (from the repository root; bench/octave/run.sh does the same on
%   one BLAS thread, after a fresh build)
%     addpath('bench/octave'); bench_host

  if nargin < 1 || isempty(mode)
    mode = 'full';
  end
  here = fileparts(mfilename('fullpath'));
  root = fileparts(fileparts(here));
  if nargin < 2 || isempty(outdir)
    outdir = fullfile(root, 'build', 'bench');
  end
  if nargin < 3
    verbose = true;
  end
  if nargin < 4
    builds = {};
  end
  cfg = settings(mode);
  cfg.builds = builds;
  cfg.root = root;
  find_plugins(root, fullfile(outdir, 'mex'));

  report = struct('text', '', 'file', fullfile(outdir, 'host_table.md'), ...
                  'targets', struct('label', {}, 'value', {}, 'limit', {}, 'met', {}), ...
                  'checks', struct('label', {}, 'actual', {}, 'expected', {}, 'ok', {}));
  report.keepValues = strcmp(mode, 'quick');  % read by agree, dropped at the end
  lines = header(cfg);

  rand('state', 20240606);
  if strcmp(mode, 'floor')
    [section, report] = path_matrix_floor(cfg, report);
    lines = [lines, section, targets_section(report.targets), checks_line(report.checks)];
  elseif strcmp(mode, 'separation')
    [section, report] = separation_calls(cfg, report);
    lines = [lines, section, targets_section(report.targets), checks_line(report.checks)];
  elseif strcmp(mode, 'sets')
    [section, report] = set_searches(cfg, report);
    lines = [lines, section, targets_section(report.targets)];
  else
    [section, report] = index_functions(cfg, report);
    lines = [lines, section];
    [section, report] = path_matrices(cfg, report);
    lines = [lines, section];
    [section, report] = sparse_path_matrix(cfg, report);
    lines = [lines, section];
    [section, report] = path_matrix_floor(cfg, report);
    lines = [lines, section];
    [section, report] = set_searches(cfg, report);
    lines = [lines, section];
    [section, report] = per_call(cfg, report);
    lines = [lines, section];
    [section, report] = separation_calls(cfg, report);
    lines = [lines, section, targets_section(report.targets), checks_line(report.checks)];
  end
  report = rmfield(report, 'keepValues');

  report.text = strjoin(lines, "\n");
  if ~exist(outdir, 'dir')
    mkdir(outdir);
  end
  fid = fopen(report.file, 'w');
  if fid < 0
    error('bench_host:write', 'bench_host: cannot write %s', report.file);
  end
  fprintf(fid, '%s\n', report.text);
  fclose(fid);
  if verbose
    fprintf('%s\n\nwritten to %s\n', report.text, report.file);
  end
  % The quick mode hands disagreements to its caller, the test, which names them.
  bad = report.checks(~[report.checks.ok]);
  if ~isempty(bad) && ~strcmp(mode, 'quick')
    error('bench_host:disagree', 'bench_host: %d plug-in results differ from their alternatives, first: %s', ...
          numel(bad), bad(1).label);
  end
end

function cfg = settings(mode)
  switch mode
    case 'full'
      cfg.dims = [200 300 400];
      cfg.rows = 1e7;
      cfg.countSlots = [1e3 1e5 1e7];
      cfg.nodes = [200 500 1000];
      cfg.degrees = [2 8];
      cfg.sparseNodes = [1000 2000];
      cfg.setNodes = [1e5 1e6];  % the set searches on sparse random graphs
      cfg.setDegree = 10;
      cfg.setDenseNodes = 2000;  % and on dense and edge-mark matrices
      cfg.chainNodes = 1e4;
      cfg.floorNodes = [2000 4000 8000];
      cfg.smallNodes = [10 100];  % below the host-made results' cut-over
      cfg.longColumn = 1e7;       % the set searches' n-by-1 results against another build
      cfg.productsMax = 1000; % the closure by products takes seconds beyond
      cfg.rounds = 5;
      cfg.bigRounds = 3;      % for graphs of 1000 nodes or more
      cfg.minBatch = 0.02;    % seconds of calls per timed batch
      cfg.pairs = 200;        % query pairs per graph, one batch
      cfg.pairBatches = 5;
      cfg.calls = 1e4;        % per batch, for the cost of one call
      cfg.callBatches = 10;
      cfg.altCalls = 1e3;     % the same for the Octave alternatives
      cfg.altBatches = 5;
    case 'separation'
      cfg = settings('full');
    case 'floor'
      cfg = settings('full');
      % A whole call at 8000 nodes moves half a gigabyte through the host's
      % allocator, and one round can take a third longer than the next on a
      % shared machine: the median of five rounds, not three.
      cfg.bigRounds = 5;
      if ~isempty(getenv('NODES'))
        cfg.floorNodes = str2num(getenv('NODES'));  %#ok<ST2NM> an Octave vector, as given
      end
      if ~isempty(getenv('ROUNDS'))
        cfg.rounds = str2double(getenv('ROUNDS'));
        cfg.bigRounds = cfg.rounds;
      end
    case 'sets'
      cfg = settings('full');  % the set searches alone, as in the full run
    case 'quick'
      cfg.dims = [20 30 40];
      cfg.rows = 2000;
      cfg.countSlots = [10 1000];
      cfg.nodes = [20 50];
      cfg.degrees = [2 8];
      cfg.sparseNodes = [20 50];
      cfg.setNodes = [200 2000];
      cfg.setDegree = 10;
      cfg.setDenseNodes = 40;
      cfg.chainNodes = 50;
      cfg.floorNodes = [20 50];
      cfg.smallNodes = [10];
      cfg.longColumn = 1e4;
      cfg.productsMax = 50;
      cfg.rounds = 2;
      cfg.bigRounds = 2;
      cfg.minBatch = 0;
      cfg.pairs = 20;
      cfg.pairBatches = 2;
      cfg.calls = 50;
      cfg.callBatches = 2;
      cfg.altCalls = 10;
      cfg.altBatches = 2;
    otherwise
      error('bench_host:mode', 'bench_host: mode must be ''full'', ''quick'', ''floor'', ''sets'' or ''separation'', not ''%s''', mode);
  end
  cfg.mode = mode;
end

function find_plugins(root, mexdir)
% Uses the plug-ins on the path; builds what is missing into mexdir.
  if exist('pathMatrix_mex', 'file') ~= 3
    addpath(root);
    build_mex(mexdir);
    addpath(mexdir);
  end
  if exist('empty_mex', 'file') ~= 3 || exist('floor_mex', 'file') ~= 3
    build_empty_plugin(mexdir);
    addpath(mexdir);
  end
end

function lines = header(cfg)
  cpu = 'unknown processor';
  text = '';
  if exist('/proc/cpuinfo', 'file')
    text = fileread('/proc/cpuinfo');
  end
  found = regexp(text, 'model name\s*:\s*([^\n]*)', 'tokens', 'once');
  if ~isempty(found)
    cpu = strtrim(found{1});
  end
  plugins = fileparts(which('pathMatrix_mex'));
  if strncmp(plugins, [cfg.root filesep], numel(cfg.root) + 1)
    plugins = plugins(numel(cfg.root) + 2:end);  % relative to the repository root
  end
  threads = getenv('OPENBLAS_NUM_THREADS');
  if isempty(threads)
    threads = 'unset';
  end
  lines = {
    '## Octave host benchmark'
    ''
    sprintf(['GNU Octave %s, %s, OPENBLAS_NUM_THREADS=%s, %s mode, %s. Plug-ins from `%s`. ' ...
             'Medians over %d rounds (%d for 1000 nodes) in which the contenders take turns. ' ...
             'Ratios are plug-in / alternative: below 1 the plug-in is faster.'], ...
            OCTAVE_VERSION, cpu, threads, cfg.mode, datestr(now, 'yyyy-mm-dd HH:MM'), ...
            plugins, cfg.rounds, cfg.bigRounds)
  }';
end

% ---------------------------------------------------------------- index functions

function [lines, report] = index_functions(cfg, report)
  dims = cfg.dims;
  rows = cfg.rows;
  subs = [randi(dims(1), rows, 1), randi(dims(2), rows, 1), randi(dims(3), rows, 1)];
  columns = num2cell(subs, 1);
  ind = randi(prod(dims), rows, 1);
  lines = {
    ''
    sprintf('### Index functions, %s rows, dims %s', count_text(rows), mat2str(dims))
    ''
    '| Plug-in call | ms | Octave alternative, or the host''s own part | ms | plug-in / alternative |'
    '|---|---|---|---|---|'
  }';

  % The host's own part: count with no values returns a zero column of the
  % requested length and its kernel reads nothing, so it times creating and
  % returning an output of that many doubles, never written.
  floor1 = sprintf('`count([], %s)`: the host returning %s doubles that the plug-in never writes', ...
                   count_text(rows), count_text(rows));
  floor3 = sprintf('`count([], %d*%s)`: the same for %d*%s doubles', numel(dims), count_text(rows), ...
                   numel(dims), count_text(rows));

  fresh = @() num2cell(subs + 0, 1);  % new arrays each call, with no index conversion kept
  [t, out] = time_interleaved({@() coordsToLinear_mex(dims, subs), ...
                               @() sub2ind(dims, subs(:, 1), subs(:, 2), subs(:, 3)), ...
                               {fresh, @(varargin) sub2ind(dims, varargin{:})}, ...
                               @() sub2ind(dims, columns{:}), ...
                               @() count([], rows)}, cfg.rounds, cfg.minBatch);
  report = agree(report, 'coordsToLinear_mex vs sub2ind', out{1}, out{2});
  report = agree(report, 'coordsToLinear_mex vs sub2ind on split columns', out{1}, out{3});
  report = agree(report, 'coordsToLinear_mex vs sub2ind on the same split columns again', out{1}, out{4});
  lines{end + 1} = index_row('coordsToLinear_mex(dims, subs)', t(1), ...
                             '`sub2ind(dims, subs(:,1), subs(:,2), subs(:,3))`', t(2));
  lines{end + 1} = index_row('', t(1), '`sub2ind(dims, s1, s2, s3)`, columns split beforehand', t(3));
  lines{end + 1} = index_row('', t(1), ['the same again on the same `s1, s2, s3` ' ...
                                        '(Octave keeps their index conversion)'], t(4));
  lines{end + 1} = index_row('', t(1), floor1, t(5));
  report = target(report, 'coordsToLinear_mex no slower than sub2ind (its faster form on fresh columns)', ...
                  t(1) / min(t(2:3)), 1);
  clear out;

  [t, out] = time_interleaved({@() linearToCoords_mex(dims, ind), @() ind2sub_rows(dims, ind), ...
                               @() count([], numel(dims) * rows)}, cfg.rounds, cfg.minBatch);
  report = agree(report, 'linearToCoords_mex vs ind2sub', out{1}, out{2});
  lines{end + 1} = index_row('linearToCoords_mex(dims, ind)', t(1), ...
                             '`[i, j, k] = ind2sub(dims, ind); subs = [i j k]`', t(2));
  lines{end + 1} = index_row('', t(1), floor3, t(3));
  report = target(report, 'linearToCoords_mex at least 2x faster than ind2sub', t(1) / t(2), 0.5);
  clear out;

  for n = cfg.countSlots
    values = randi(n, rows, 1);
    [t, out] = time_interleaved({@() count(values, n), @() accumarray(values(:), 1, [n 1])}, ...
                                cfg.rounds, cfg.minBatch);
    report = agree(report, sprintf('count vs accumarray, n = %d', n), out{1}, out{2});
    lines{end + 1} = index_row(sprintf('count(values, %s)', count_text(n)), t(1), ...
                               sprintf('`accumarray(values(:), 1, [%s 1])`', count_text(n)), t(2));
    report = target(report, sprintf('count within 1.5x of accumarray, n = %s', count_text(n)), ...
                    t(1) / t(2), 1.5);
    clear out;
  end
end

function subs = ind2sub_rows(dims, ind)
% What the plug-in's output replaces: one ind2sub output per dimension, joined
% into rows of subscripts.
  parts = cell(1, numel(dims));
  [parts{:}] = ind2sub(dims, ind);
  subs = [parts{:}];
end

function line = index_row(call, ms, alternative, altMs)
  shown = '';
  if ~isempty(call)
    shown = sprintf('`%s`', call);
  end
  line = sprintf('| %s | %s | %s | %s | %s |', shown, time_text(1e3 * ms), alternative, ...
                 time_text(1e3 * altMs), ratio_text(ms / altMs));
end

% ---------------------------------------------------------------- graphs

function forms = graph_forms()
% Each form of input: the plug-ins that take it, the input built from a logical
% graph, and what an Octave user writes to get the same edges and result.
  forms = struct( ...
    'matrix', {'pathMatrix_mex', 'pathMatrixBool_mex', 'pathMatrixCsc_mex', 'pathMatrixMarks_mex'}, ...
    'query', {'hasPath_mex', '', 'hasPathCsc_mex', 'hasPathMarks_mex'}, ...
    'input', {@(G) double(G), @(G) G, @(G) sparse(double(G)), @(G) 2 * G + 3 * G'}, ...
    'edges', {@(A) A ~= 0, @(A) A, @(A) full(spones(A)) ~= 0, @(A) A == 2 & A.' == 3}, ...
    'queryEdges', {@(A) A == 1, [], @(A) full(spones(A)) ~= 0, @(A) A == 2 & A.' == 3}, ...
    'result', {@double, @(P) P, @double, @double});
end

function [lines, report] = path_matrices(cfg, report)
  forms = graph_forms();
  matrixLines = {
    ''
    ['### Path matrices, random digraphs with average out-degree d; each alternative takes the ' ...
     'plug-in''s input and gives its class of result']
    ''
    ['| n | d | plug-in | ms | closure by products, ms | Warshall loop, ms | ' ...
     'plug-in / products | plug-in / Warshall |']
    '|---|---|---|---|---|---|---|---|'
  }';
  queryLines = {
    ''
    sprintf(['### Path queries on the same graphs, %d random pairs of distinct nodes; ' ...
             'the alternative computes the closure by products and looks the pair up'], cfg.pairs)
    ''
    '| n | d | plug-in | µs per query | answered 1 | closure then look up, ms | plug-in / alternative |'
    '|---|---|---|---|---|---|---|'
  }';
  for n = cfg.nodes
    rounds = rounds_for(cfg, n);
    for d = cfg.degrees
      G = random_digraph(n, d);
      [xs, ys] = distinct_pairs(n, cfg.pairs);
      for f = forms
        A = f.input(G);
        [t, out] = time_interleaved({@() feval(f.matrix, A), ...
                                     @() f.result(closure_by_squaring(f.edges(A))), ...
                                     @() f.result(closure_by_warshall(f.edges(A)))}, rounds, cfg.minBatch);
        label = sprintf('%s, n = %d, d = %d', f.matrix, n, d);
        report = agree(report, [label ' vs products'], out{1}, out{2});
        report = agree(report, [label ' vs Warshall'], out{1}, out{3});
        matrixLines{end + 1} = sprintf('| %d | %d | `%s` | %s | %s | %s | %s | %s |', n, d, f.matrix, ...
                                       time_text(1e3 * t(1)), time_text(1e3 * t(2)), time_text(1e3 * t(3)), ...
                                       ratio_text(t(1) / t(2)), ratio_text(t(1) / t(3)));
        clear out;
        if ~isempty(f.query)
          [queryLines{end + 1}, report] = query_row(cfg, report, f, A, xs, ys, rounds, n, d);
        end
      end
    end
  end
  lines = [matrixLines, queryLines];
end

% The sparse path matrix on every kind of graph, against the dense plug-in on
% the same graph made full (what a user holding both would call) and, up to
% cfg.productsMax nodes, the closure by products.
function [lines, report] = sparse_path_matrix(cfg, report)
  lines = {
    ''
    '### Sparse path matrix against the dense plug-in on the same graph'
    ''
    ['| n | graph | `pathMatrixCsc_mex(S)`, ms | `pathMatrix_mex(full(S))`, ms | closure by products, ms | ' ...
     'sparse / dense | sparse / products |']
    '|---|---|---|---|---|---|---|'
  }';
  kinds = {'out-degree 2', @(n) random_digraph(n, 2); 'out-degree 8', @(n) random_digraph(n, 8); ...
           'density 10%', @(n) rand(n) < 0.1; 'density 50%', @(n) rand(n) < 0.5; ...
           'complete', @(n) true(n); 'chain', @(n) logical(diag(ones(n - 1, 1), 1))};
  for n = cfg.sparseNodes
    rounds = rounds_for(cfg, n);
    for k = 1:size(kinds, 1)
      S = sparse(double(kinds{k, 2}(n)));
      fns = {@() pathMatrixCsc_mex(S), @() pathMatrix_mex(full(S))};
      if n <= cfg.productsMax
        fns{end + 1} = @() double(closure_by_squaring(full(spones(S)) ~= 0));
      end
      [t, out] = time_interleaved(fns, rounds, cfg.minBatch);
      label = sprintf('pathMatrixCsc_mex, n = %d, %s', n, kinds{k, 1});
      report = agree(report, [label ' vs pathMatrix_mex'], out{1}, out{2});
      products = NaN;
      if numel(t) == 3
        report = agree(report, [label ' vs products'], out{1}, out{3});
        products = t(3);
      end
      lines{end + 1} = sprintf('| %d | %s | %s | %s | %s | %s | %s |', n, kinds{k, 1}, time_text(1e3 * t(1)), ...
                               time_text(1e3 * t(2)), time_text(1e3 * products), ratio_text(t(1) / t(2)), ...
                               ratio_text(t(1) / products));
      clear out;
    end
  end
end

% The six set searches against the frontier loop an Octave user writes:
% the predecessors of the frontier, any(S(:, frontier), 2), until it is empty
% (for descendants on the transposed graph, made outside the timing).
function [lines, report] = set_searches(cfg, report)
  lines = {
    ''
    sprintf(['### Descendants and ancestors of a set of nodes against the frontier loop, sparse random ' ...
             'graphs of out-degree %d, dense ones of density 10 %%, a chain'], cfg.setDegree)
    ''
    '| graph | n | set | plug-in | ms | reached | frontier loop, ms | rounds | plug-in / loop |'
    '|---|---|---|---|---|---|---|---|---|'
  }';
  cases = {};
  for n = cfg.setNodes
    S = sparse(repelem((1:n)', cfg.setDegree), randi(n, n * cfg.setDegree, 1), 1, n, n);
    cases(end + 1, :) = {'random', S, n};
  end
  n = cfg.chainNodes;
  cases(end + 1, :) = {'chain', sparse(1:n - 1, 2:n, 1, n, n), n};
  n = cfg.setDenseNodes;
  D = double(rand(n) < 0.1);
  cases(end + 1, :) = {'dense', D, n};
  cases(end + 1, :) = {'edge marks', 2 * triu(D, 1) + 3 * triu(D, 1)', n};
  % PAGs: a random graph of 4 n edges, a quarter each -->, o->, o-o and <->.
  for n = cfg.setNodes
    cases(end + 1, :) = {'PAG', pag_marks(n, 4), n};
  end
  n = cfg.setDenseNodes;
  cases(end + 1, :) = {'PAG, full', full(pag_marks(n, n / 20)), n};
  for k = 1:size(cases, 1)
    [kind, G, n] = cases{k, :};
    rounds = cfg.rounds;
    if n >= 1e6
      rounds = cfg.bigRounds;
    end
    possible = strncmp(kind, 'PAG', 3);
    if strcmp(kind, 'edge marks')
      plugins = {'pathsFromMarks_mex', 'pathsToMarks_mex'};
      E = G == 2 & G.' == 3;
    elseif possible
      plugins = {'possiblePathsFrom_mex', 'possiblePathsTo_mex'};
      E = (G == 1 | G == 2 | G == 3) & (G.' == 1 | G.' == 3);
    else
      plugins = {'pathsFrom_mex', 'pathsTo_mex'};
      E = G ~= 0;
    end
    sets = {'one node', randi(n); '100 nodes', randi(n, 1, min(100, n))};
    if strcmp(kind, 'chain')
      sets = {'one node', n};
    end
    for p = 1:2
      forwards = p == 1;
      if forwards
        walk = E.';  % the loop's predecessors of the transposed graph: successors
        if strcmp(kind, 'chain')
          sets = {'one node', 1};
        end
      else
        walk = E;
        if strcmp(kind, 'chain')
          sets = {'one node', n};
        end
      end
      for s = 1:size(sets, 1)
        nodes = sets{s, 2};
        loop = @() frontier_loop(walk, nodes);
        if possible
          loop = @() with_starts(frontier_loop(walk, nodes), nodes);
        end
        [t, out] = time_interleaved({@() feval(plugins{p}, G, nodes), loop}, rounds, cfg.minBatch);
        [~, roundsTaken] = frontier_loop(walk, nodes);
        label = sprintf('%s, %s n = %d, %s', plugins{p}, kind, n, sets{s, 1});
        report = agree(report, [label ' vs the frontier loop'], out{1}, out{2});
        lines{end + 1} = sprintf('| %s | %s | %s | `%s` | %s | %.0f %% | %s | %d | %s |', kind, count_text(n), ...
                                 sets{s, 1}, plugins{p}, time_text(1e3 * t(1)), 100 * mean(out{1}), ...
                                 time_text(1e3 * t(2)), roundsTaken, ratio_text(t(1) / t(2)));
        if strcmp(kind, 'random') && s == 1
          report = target(report, sprintf('%s, random n = %s, one node, at least 3x faster than the loop', ...
                                          plugins{p}, count_text(n)), t(1) / t(2), 1 / 3);
          if ~forwards && n == 1e5
            report = target(report, 'pathsTo_mex, random n = 10^5, one node, ms (under 20)', 1e3 * t(1), 20);
          end
        elseif strcmp(kind, 'PAG') && s == 1 && n == 1e5
          report = target(report, sprintf('%s, PAG n = 10^5, one node, ms (under 50)', plugins{p}), 1e3 * t(1), 50);
        elseif strcmp(kind, 'chain')
          report = target(report, sprintf('%s, chain n = %s, at least 100x faster than the loop', ...
                                          plugins{p}, count_text(n)), t(1) / t(2), 0.01);
        end
        clear out;
      end
    end
  end
end

% Every path matrix on every class of graph against the host's own floor for
% that call, floor_mex on the same input: the input read once and an untouched
% result of the same size and class, created as the plug-ins create theirs;
% and against that floor with one write pass over the result, floor_mex(A,
% true), which a call that fills its result cannot go below. The other
% builds' plug-ins (cfg.builds) are timed in the same rounds.
function [lines, report] = path_matrix_floor(cfg, report)
  builds = cfg.builds;
  others = strjoin(cellfun(@(b) sprintf(' %s, ms |', b), builds, 'UniformOutput', false), '');
  ratios = strjoin(cellfun(@(b) sprintf(' plug-in / %s |', b), builds, 'UniformOutput', false), '');
  named = '';
  if ~isempty(builds)
    named = sprintf('; `LABEL_*` is build LABEL''s plug-in (%s)', strjoin(builds, ', '));
  end
  lines = {
    ''
    ['### Path matrices against the host''s floor: `floor_mex(A)` reads A once and returns an ' ...
     'untouched result of the same size and class, `floor_mex(A, true)` writes every element of it once' named]
    ''
    ['| n | graph | plug-in | ms |' others ' floor, ms | floor + write, ms |' ratios ...
     ' plug-in / floor | plug-in / floor + write |']
    ['|---|---|---|---|' repmat('---|', 1, 2 * numel(builds) + 4)]
  }';
  for n = cfg.floorNodes
    rounds = rounds_for(cfg, n);
    [lines, report] = over_path_matrix_calls(n, lines, report, @(name, plugin, A, lines, report) ...
                                             floor_row(cfg, n, rounds, name, plugin, A, lines, report));
  end
  if ~isempty(builds)
    [section, report] = small_calls_against_build(cfg, builds{1}, report);
    lines = [lines, section];
  end
end

% Calls visit(name, plugin, A, lines, report) for every path matrix on every
% class of graph of n nodes, one class's inputs alive at a time.
function [lines, report] = over_path_matrix_calls(n, lines, report, visit)
  for k = 1:graph_class()
    [name, G] = graph_class(k, n);
    inputs = path_matrix_inputs(G);
    clear G;
    for f = 1:size(inputs, 1)
      [lines, report] = visit(name, inputs{f, 1}, inputs{f, 2}, lines, report);
    end
    clear inputs;
  end
end

% One row of the floor table: the plug-in, each other build's, the floor and
% the floor with one write pass.
function [lines, report] = floor_row(cfg, n, rounds, name, plugin, A, lines, report)
  builds = cfg.builds;
  fns = {@() feval(plugin, A)};
  for b = 1:numel(builds)
    other = [builds{b} '_' plugin];  % named once: joining the name in each call would time the join too
    fns{end + 1} = @() feval(other, A);
  end
  fns(end + 1:end + 2) = {@() floor_mex(A), @() floor_mex(A, true)};
  [t, first] = time_interleaved(fns, rounds, cfg.minBatch, true);
  for b = 1:numel(builds)
    report = agree(report, sprintf('%s of build %s, n = %d, %s', plugin, builds{b}, n, name), first{1 + b}, first{1});
  end
  clear first;
  floors = t(end - 1:end);
  cells = @(text, values) strjoin(arrayfun(@(v) sprintf(' %s |', text(v)), values, 'UniformOutput', false), '');
  lines{end + 1} = sprintf('| %d | %s | `%s` |%s%s%s', n, name, plugin, cells(@time_text, 1e3 * t), ...
                           cells(@ratio_text, t(1) ./ t(2:end - 2)), cells(@ratio_text, t(1) ./ floors));
  if n >= 2000
    if ~isempty(builds)
      report = target(report, sprintf('%s, n = %d, %s, at most 0.6x build %s', plugin, n, name, builds{1}), ...
                      t(1) / t(2), 0.6);
    end
    report = target(report, sprintf('%s, n = %d, %s, at most 1.2x the host''s floor', plugin, n, name), ...
                    t(1) / floors(1), 1.2);
    report = target(report, sprintf('%s, n = %d, %s, at most 1.2x the floor with one write', plugin, n, name), ...
                    t(1) / floors(2), 1.2);
  end
end

% One row of the small calls: the plug-in against build's.
function [lines, report] = small_row(cfg, n, rounds, build, name, plugin, A, lines, report)
  other = [build '_' plugin];  % named once: joining the name in each call costs about a microsecond
  t = time_interleaved({@() feval(plugin, A), @() feval(other, A)}, rounds, cfg.minBatch, true);
  lines{end + 1} = sprintf('| `%s`, n = %d | %s | %s | %s | %s |', plugin, n, name, time_text(1e6 * t(1)), ...
                           time_text(1e6 * t(2)), ratio_text(t(1) / t(2)));
  report = target(report, sprintf('%s, n = %d, %s, at most 1.05x build %s', plugin, n, name, build), ...
                  t(1) / t(2), 1.05);
end

% The four path matrices' inputs for the logical graph G. The edge-mark form
% keeps one direction of each pair joined both ways and drops self-loops,
% which marks cannot hold.
function inputs = path_matrix_inputs(G)
  D = triu(G, 1) | (tril(G, -1) & ~triu(G, 1)');
  inputs = {'pathMatrix_mex', double(G); 'pathMatrixBool_mex', G; 'pathMatrixCsc_mex', sparse(double(G)); ...
            'pathMatrixMarks_mex', 2 * D + 3 * D'};
end

% Small path matrices, below the host-made results' cut-over, and the set
% searches' long columns, against another build in the same rounds.
function [lines, report] = small_calls_against_build(cfg, build, report)
  lines = {
    ''
    sprintf(['### Small path matrices and long set-search columns against build %s, medians of ' ...
             'batches of calls in turn'], build)
    ''
    sprintf('| call | graph | plug-in, µs | %s, µs | plug-in / %s |', build, build)
    '|---|---|---|---|---|'
  }';
  rounds = 2 * cfg.rounds + 1;
  for n = cfg.smallNodes
    [lines, report] = over_path_matrix_calls(n, lines, report, @(name, plugin, A, lines, report) ...
                                             small_row(cfg, n, rounds, build, name, plugin, A, lines, report));
  end
  n = cfg.longColumn;
  S = sparse(1:n - 1, 2:n, 1, n, n);
  R = sparse(repelem((1:n / 10)', 10), randi(n / 10, n, 1), 1, n / 10, n / 10);
  cases = {'pathsFrom_mex', S, 1, sprintf('chain, n = %s', count_text(n)); ...
           'pathsTo_mex', S, n, sprintf('chain, n = %s', count_text(n)); ...
           'pathsFrom_mex', R, 1, sprintf('random out-degree 10, n = %s', count_text(n / 10)); ...
           'pathsTo_mex', R, 1, sprintf('random out-degree 10, n = %s', count_text(n / 10))};
  for c = 1:size(cases, 1)
    [plugin, G, v, name] = cases{c, :};
    other = [build '_' plugin];
    t = time_interleaved({@() feval(plugin, G, v), @() feval(other, G, v)}, cfg.rounds, cfg.minBatch, ...
                         true);
    lines{end + 1} = sprintf('| `%s(G, %d)` | %s | %s | %s | %s |', plugin, v, name, time_text(1e6 * t(1)), ...
                             time_text(1e6 * t(2)), ratio_text(t(1) / t(2)));
    report = target(report, sprintf('%s, %s, at most 1.05x build %s', plugin, name, build), t(1) / t(2), 1.05);
  end
end

function R = with_starts(R, nodes)
% The possible paths' result holds the start nodes.
  R(nodes) = true;
end

function M = pag_marks(n, degree)
% A sparse edge-mark matrix on the edges of a random graph of n nodes and
% about degree * n edges, each pair once: a quarter each a -> b, a o-> b,
% a o-o b and a <-> b, a the lower-numbered end.
  pairs = [randi(n, round(degree * n), 1), randi(n, round(degree * n), 1)];
  pairs = unique(sort(pairs(pairs(:, 1) ~= pairs(:, 2), :), 2), 'rows');
  kinds = randi(4, rows(pairs), 1);
  atA = [3; 1; 1; 2](kinds);  % the mark at a, then at b
  atB = [2; 2; 1; 2](kinds);
  M = sparse([pairs(:, 1); pairs(:, 2)], [pairs(:, 2); pairs(:, 1)], [atB; atA], n, n);
end

function [R, rounds] = frontier_loop(E, nodes)
% The nodes that reach the set along one or more edges of E, one frontier
% of predecessors after the other.
  n = rows(E);
  R = false(n, 1);
  frontier = false(n, 1);
  frontier(nodes) = true;
  rounds = 0;
  while any(frontier)
    preds = any(E(:, frontier), 2) & ~R;
    R = R | preds;
    frontier = preds;
    rounds = rounds + 1;
  end
end

function [xs, ys] = distinct_pairs(n, count)
  xs = randi(n, count, 1);
  ys = mod(xs - 1 + randi(n - 1, count, 1), n) + 1;  % never equal to xs
end

function [line, report] = query_row(cfg, report, f, A, xs, ys, rounds, n, d)
  answers = zeros(numel(xs), 1);
  for q = 1:numel(xs)
    answers(q) = feval(f.query, A, xs(q), ys(q));
  end
  [t, out] = time_interleaved({@() closure_lookup(f, A, xs(1), ys(1))}, rounds, cfg.minBatch);
  P = closure_by_squaring(f.queryEdges(A));
  expected = double(P(sub2ind(size(P), xs, ys)));
  report = agree(report, sprintf('%s, n = %d, d = %d, %d pairs vs closure', f.query, n, d, numel(xs)), ...
                 answers, expected);
  report = agree(report, sprintf('%s, n = %d, d = %d, the timed lookup', f.query, n, d), answers(1), out{1});
  vars = struct('A', A, 'xs', xs, 'ys', ys);
  ns = ns_per_call({sprintf('h_ = %s(A, xs(k_), ys(k_))', f.query)}, vars, numel(xs), cfg.pairBatches);
  line = sprintf('| %d | %d | `%s` | %s | %.0f %% | %s | %s |', n, d, f.query, time_text(ns / 1e3), ...
                 100 * mean(answers), time_text(1e3 * t(1)), ratio_text(1e-9 * ns / t(1)));
end

function h = closure_lookup(f, A, x, y)
  P = closure_by_squaring(f.queryEdges(A));
  h = double(P(x, y));
end

% ---------------------------------------------------------------- cost of one call

function [lines, report] = per_call(cfg, report)
  % A 10-node graph with a pair that is joined by a path and one that is not.
  G = false(10);
  while ~(any(any(G)) && any(any(off_diagonal(~closure_by_squaring(G)))))
    G = random_digraph(10, 2);
  end
  P = closure_by_squaring(G);
  [x1, y1] = find(off_diagonal(P), 1);
  [x0, y0] = find(off_diagonal(~P), 1);
  vars = struct('G', double(G), 'L', G, 'S', sparse(double(G)), 'M', 2 * G + 3 * G', ...
                'x1', x1, 'y1', y1, 'x0', x0, 'y0', y0, 'dims', [200 300 400], ...
                'sub', [17 42 99], 'ind', 123456, 'vals', [3 1 4 1 5], 'slots', 6);
  % The plug-in call (with the answer it gives), and the Octave alternative.
  edgesL = 'closure_by_squaring(L)';
  edgesS = 'closure_by_squaring(full(spones(S)) ~= 0)';
  edgesM = 'closure_by_squaring(M == 2 & M.'' == 3)';
  cases = {
    'pathMatrix_mex(G)',              'h_ = double(closure_by_squaring(G ~= 0))'
    'pathMatrixBool_mex(L)',          ['h_ = ' edgesL]
    'pathMatrixCsc_mex(S)',           ['h_ = double(' edgesS ')']
    'pathMatrixMarks_mex(M)',         ['h_ = double(' edgesM ')']
    'hasPath_mex(G, x1, y1)',         'P_ = closure_by_squaring(G == 1); h_ = double(P_(x1, y1))'
    'hasPath_mex(G, x0, y0)',         'P_ = closure_by_squaring(G == 1); h_ = double(P_(x0, y0))'
    'hasPathCsc_mex(S, x1, y1)',      ['P_ = ' edgesS '; h_ = double(P_(x1, y1))']
    'hasPathCsc_mex(S, x0, y0)',      ['P_ = ' edgesS '; h_ = double(P_(x0, y0))']
    'hasPathMarks_mex(M, x1, y1)',    ['P_ = ' edgesM '; h_ = double(P_(x1, y1))']
    'hasPathMarks_mex(M, x0, y0)',    ['P_ = ' edgesM '; h_ = double(P_(x0, y0))']
    'coordsToLinear_mex(dims, sub)',  'h_ = sub2ind(dims, sub(1), sub(2), sub(3))'
    'linearToCoords_mex(dims, ind)',  '[i_, j_, k_] = ind2sub(dims, ind); h_ = [i_ j_ k_]'
    'count(vals, slots)',             'h_ = accumarray(vals(:), 1, [slots 1])'
  };
  lines = {
    ''
    sprintf(['### Cost of one call: a 10-node graph (a path from node %d to node %d, none from %d to %d), ' ...
             'dims = [200 300 400], sub = [17 42 99], ind = 123456, count([3 1 4 1 5], 6); ' ...
             'median over %d batches of %s calls'], x1, y1, x0, y0, cfg.callBatches, count_text(cfg.calls))
    ''
    ['| Call | ns | empty_mex, same inputs, ns | plug-in / empty | Octave alternative, ns | ' ...
     'plug-in / alternative |']
    '|---|---|---|---|---|---|'
  }';
  for k = 1:size(cases, 1)
    call = cases{k, 1};
    [lines{end + 1}, report, ns] = call_row(cfg, report, vars, call, cases{k, 2});
    if strncmp(call, 'hasPath', 7)
      report = target(report, sprintf('%s on a 10-node graph at most 2x the empty plug-in', call), ...
                      ns(1) / ns(2), 2);
    end
  end
  ns = ns_per_call({'h_ = empty_mex()', 'h_ = G'}, vars, cfg.calls, cfg.callBatches);
  lines{end + 1} = sprintf('| `empty_mex()`, no inputs | %s | | | | |', time_text(ns(1)));
  lines{end + 1} = sprintf('| the loop alone (`h_ = G`) | %s | | | | |', time_text(ns(2)));
end

function [lines, report] = separation_calls(cfg, report)
  % A random 20-node DAG, and a 50-node ancestral graph: a random DAG with
  % bidirected edges between nodes neither of which is an ancestor of the
  % other, as edge marks.
  order = randperm(20);
  D = triu(rand(20) < 0.15, 1);
  D = D(order, order);
  order = randperm(50);
  E = triu(rand(50) < 0.06, 1);
  E = E(order, order);
  A = closure_by_squaring(E);
  B = triu(rand(50) < 0.03, 1) & ~E & ~E' & ~A & ~A';
  B = B | B';
  M = 2 * E + 3 * E' + 2 * B;
  vars = struct('G', double(D), 'M', M, 'E', E, 'B', B, 'none', false(50), 'D', D);
  % Z as an oracle draws it, an index vector: a range (3:4) is held in the
  % host as its ends, and a plug-in that reads it has the host make its
  % elements first (about 1 us a call), which the empty plug-in never does.
  for k = 0:4
    vars.(sprintf('Zd%d', k)) = full_vector(3:2 + k);
    vars.(sprintf('Zm%d', k)) = full_vector(3:2 + k);
  end
  cases = {};
  for k = 0:4
    cases(end + 1, :) = {sprintf('dSeparated_mex(G, 1, 2, Zd%d)', k), ...
                         sprintf('h_ = separated_by_moralization(D, [], [], 1, 2, Zd%d)', k)};
  end
  for k = 0:4
    cases(end + 1, :) = {sprintf('mSeparated_mex(M, 1, 2, Zm%d)', k), ...
                         sprintf('h_ = separated_by_moralization(E, B, none, 1, 2, Zm%d)', k)};
  end
  for k = [0 2]
    cases(end + 1, :) = {sprintf('dConnected_mex(G, 1, Zd%d)', k), ...
                         sprintf('h_ = connected_by_moralization(D, [], [], 1, Zd%d)', k)};
    cases(end + 1, :) = {sprintf('mConnected_mex(M, 1, Zm%d)', k), ...
                         sprintf('h_ = connected_by_moralization(E, B, none, 1, Zm%d)', k)};
  end
  lines = {
    ''
    sprintf(['### Cost of one call of the separation plug-ins: a random 20-node DAG (%d edges) and a ' ...
             '50-node ancestral graph (%d directed, %d bidirected edges), X = 1, Y = 2, Z = 3, ..., 2 + |Z|; ' ...
             'median over %d batches of %s calls'], nnz(D), nnz(E), nnz(B) / 2, cfg.callBatches, ...
            count_text(cfg.calls))
    ''
    ['| Call | ns | empty_mex, same inputs, ns | plug-in / empty | Lauritzen''s criterion in Octave, ns | ' ...
     'plug-in / alternative |']
    '|---|---|---|---|---|---|'
  }';
  for k = 1:size(cases, 1)
    call = cases{k, 1};
    [lines{end + 1}, report, ns] = call_row(cfg, report, vars, call, cases{k, 2});
    if ~isempty(regexp(call, '^[dm]Separated', 'once'))
      report = target(report, sprintf('%s at most 2x the empty plug-in', call), ns(1) / ns(2), 2);
    end
  end
end

function v = full_vector(r)
% The elements of the range r in a matrix of their own.
  v = zeros(size(r));
  v(:) = r;
end

function [line, report, ns] = call_row(cfg, report, vars, call, alternative)
% One row of a per-call table: the plug-in call and empty_mex on the same
% inputs (ns, both), the alternative, and whether their results agree.
  empty = regexprep(call, '^\w+', 'empty_mex');
  ns = ns_per_call({['h_ = ' call], ['h_ = ' empty]}, vars, cfg.calls, cfg.callBatches);
  altNs = ns_per_call({alternative}, vars, cfg.altCalls, cfg.altBatches);
  [actual, expected] = run_both(vars, call, alternative);
  report = agree(report, ['one call: ' call], actual, expected);
  line = sprintf('| `%s` | %s | %s | %s | %s | %s |', call, time_text(ns(1)), time_text(ns(2)), ...
                 ratio_text(ns(1) / ns(2)), time_text(altNs), ratio_text(ns(1) / altNs));
end

function B = off_diagonal(A)
  B = A & ~eye(size(A));
end

function [actual, expected] = run_both(vars, call, alternative)
% The plug-in's result and the alternative's, each computed once.
  names = fieldnames(vars);
  for v = 1:numel(names)
    eval(sprintf('%s = vars.%s;', names{v}, names{v}));
  end
  eval(['h_ = ' call ';']);
  actual = h_;
  eval([alternative ';']);
  expected = h_;
end

% ---------------------------------------------------------------- bookkeeping

function report = agree(report, label, actual, expected)
  ok = strcmp(class(actual), class(expected)) && isequal(size(actual), size(expected)) ...
       && isequal(actual, expected);
  if ~report.keepValues
    actual = ok;
    expected = true;
  end
  report.checks(end + 1) = struct('label', label, 'actual', actual, 'expected', expected, 'ok', ok);
end

function report = target(report, label, value, limit)
  report.targets(end + 1) = struct('label', label, 'value', value, 'limit', limit, 'met', value <= limit);
end

function lines = targets_section(targets)
  lines = {
    ''
    '### Targets (ratio plug-in / alternative or plug-in / empty plug-in; met when at most the limit)'
    ''
    '| Target | ratio | limit | met |'
    '|---|---|---|---|'
  }';
  verdicts = {'missed', 'met'};
  for t = targets
    lines{end + 1} = sprintf('| %s | %s | %s | %s |', t.label, ratio_text(t.value), ratio_text(t.limit), ...
                             verdicts{t.met + 1});
  end
end

function line = checks_line(checks)
  bad = checks(~[checks.ok]);
  if isempty(bad)
    line = sprintf('\nEvery plug-in result equals its alternative''s (%d checks).', numel(checks));
  else
    line = sprintf('\n%d of %d plug-in results DIFFER from their alternatives: %s.', numel(bad), ...
                   numel(checks), strjoin({bad.label}, '; '));
  end
end

function text = time_text(value)
  if isnan(value)
    text = '-';
  elseif value >= 100
    text = sprintf('%.0f', value);
  elseif value >= 10
    text = sprintf('%.1f', value);
  elseif value >= 1
    text = sprintf('%.2f', value);
  else
    text = sprintf('%.3g', value);
  end
end

function text = ratio_text(value)
  if isnan(value)
    text = '-';
  elseif value >= 0.1
    text = sprintf('%.2f', value);
  else
    text = sprintf('%.2g', value);
  end
end

function text = count_text(value)
% 10^7 rather than 10000000 where it is a power of ten.
  exponent = round(log10(value));
  if value >= 1e4 && value == 10 ^ exponent
    text = sprintf('10^%d', exponent);
  else
    text = sprintf('%d', value);
  end
end

function rounds = rounds_for(cfg, n)
% Rounds of timing for graphs of n nodes: fewer calls of a second or more
% for the graphs of 1000 nodes and more.
  rounds = cfg.rounds;
  if n >= 1000
    rounds = cfg.bigRounds;
  end
end
