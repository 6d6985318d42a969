function report(resultsFiles, outDir)
% REPORT  Tables and a plot from the JSON of the benchmark program.
%   REPORT(RESULTS, OUTDIR) prints the medians and their ratios to the
%   baselines, writes them as OUTDIR/results.md, checks the speed targets of
%   the path matrices, and plots the dense path matrix against its
%   baselines into OUTDIR/path_matrix.png. RESULTS is one JSON file or a cell
%   array of them (runs of later files replace those of earlier ones).
  if ischar(resultsFiles)
    resultsFiles = {resultsFiles};
  end
  runs = containers.Map();
  for k = 1:numel(resultsFiles)
    more = medians(resultsFiles{k});
    names = keys(more);
    for j = 1:numel(names)
      runs(names{j}) = more(names{j});
    end
  end
  text = {};
  text = [text, pathMatrixTable(runs)];
  text = [text, sparseTable(runs)];
  text = [text, queryTable(runs)];
  text = [text, indexTable(runs)];
  text = [text, setTable(runs)];
  text = [text, targets(runs)];
  out = strjoin(text, '\n');
  fprintf('%s\n', out);
  fid = fopen(fullfile(outDir, 'results.md'), 'w');
  fprintf(fid, '%s\n', out);
  fclose(fid);
  plotPathMatrix(runs, fullfile(outDir, 'path_matrix.png'));
end

% name -> median CPU time in ms: the median aggregate where there were
% repetitions, else the one run; failed runs are left out.
function runs = medians(resultsFile)
  data = jsondecode(fileread(resultsFile));
  list = data.benchmarks;
  if ~iscell(list)
    list = num2cell(list);
  end
  runs = containers.Map();
  for k = 1:numel(list)
    b = list{k};
    if isfield(b, 'error_occurred') && b.error_occurred
      continue;
    end
    isMedian = strcmp(b.run_type, 'aggregate') && strcmp(b.aggregate_name, 'median');
    if ~isMedian && ~strcmp(b.run_type, 'iteration')
      continue;
    end
    name = regexprep(b.run_name, '/iterations:\d+|/repeats:\d+', '');
    ms = b.cpu_time * unitToMs(b.time_unit);
    if isMedian || ~isKey(runs, name)
      runs(name) = ms;
    end
  end
end

function factor = unitToMs(unit)
  switch unit
    case 'ns', factor = 1e-6;
    case 'us', factor = 1e-3;
    case 'ms', factor = 1;
    otherwise, factor = 1e3;
  end
end

function value = lookup(runs, name)
  value = NaN;
  if isKey(runs, name)
    value = runs(name);
  end
end

function value = kernelTime(runs, family, rest)
  value = lookup(runs, [family '/kernel/' rest]);
end

% The peers and the floor of a kernel on a graph: Boost's closure and
% GraphBLAS's on one thread and on all, of the pattern or of the directed
% edges of the edge marks.
function [boost, floor, graphBlas1, graphBlasAll] = baselines(runs, family, what, n)
  rest = sprintf('%s/%d', what, n);
  peers = 'closure';
  if strcmp(family, 'pathMatrixMarks')
    peers = 'closureMarks';
  end
  boost = lookup(runs, [peers '/boost/' rest]);
  graphBlas1 = lookup(runs, [peers '/graphblas1/' rest]);
  graphBlasAll = lookup(runs, [peers '/graphblasAll/' rest]);
  switch family
    case 'pathMatrixBool'
      floor = lookup(runs, sprintf('bytes/floor/any/%d', n));
    case 'pathMatrixCsc'
      floor = lookup(runs, ['pathMatrixCsc/floor/' rest]);
    case 'pathMatrixMarks'
      floor = lookup(runs, sprintf('marks/floor/any/%d', n));
    otherwise
      floor = lookup(runs, sprintf('dense/floor/any/%d', n));
  end
end

function [classes, sizes] = casesOf(runs, prefix)
  classes = {};
  sizes = [];
  names = keys(runs);
  for k = 1:numel(names)
    parts = strsplit(names{k}, '/');
    if numel(parts) == 4 && strcmp([parts{1} '/'], prefix)
      classes{end + 1} = parts{3};
      sizes(end + 1) = str2double(parts{4});
    end
  end
  order = {'degree2', 'degree8', 'density10', 'density50', 'complete', 'chain', 'dag50', 'blocks'};
  classes = unique(classes);
  [~, rank] = ismember(classes, order);
  rank(rank == 0) = numel(order) + (1:nnz(rank == 0));
  [~, sorted] = sort(rank);
  classes = classes(sorted);
  sizes = unique(sizes);
end

function text = pathMatrixTable(runs)
  text = {['## Path matrices (median CPU time, ms; ratios: kernel / baseline; GraphBLAS on one ' ...
           'thread and on all)'], '', ...
          ['| kernel | graph | n | kernel | floor | k/floor | reference | k/ref | Boost | k/Boost | ' ...
           'GraphBLAS 1 | GraphBLAS all | k/GraphBLAS all |'], ...
          '|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|'};
  families = {'pathMatrix', 'pathMatrixBool', 'pathMatrixMarks', 'pathMatrixCsc'};
  for f = 1:numel(families)
    family = families{f};
    [classes, sizes] = casesOf(runs, [family '/']);
    for n = sizes
      for c = 1:numel(classes)
        what = classes{c};
        kernel = kernelTime(runs, family, sprintf('%s/%d', what, n));
        reference = lookup(runs, sprintf('%s/reference/%s/%d', family, what, n));
        [boost, floor, graphBlas1, graphBlasAll] = baselines(runs, family, what, n);
        if isnan(kernel) && isnan(reference)
          continue;
        end
        text{end + 1} = sprintf('| %s | %s | %d | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |', family, ...
                                what, n, number(kernel), number(floor), ratio(kernel, floor), number(reference), ...
                                ratio(kernel, reference), number(boost), ratio(kernel, boost), ...
                                number(graphBlas1), number(graphBlasAll), ratio(kernel, graphBlasAll));
      end
    end
  end
  text{end + 1} = '';
end

% The sparse path matrix against its own two searches and the dense kernel
% on the same graph.
function text = sparseTable(runs)
  text = {'## Sparse path matrix (median CPU time, ms)', '', ...
          '| graph | n | kernel | closure | lists | pathMatrix | k/closure | k/pathMatrix |', ...
          '|---|---:|---:|---:|---:|---:|---:|---:|'};
  [classes, sizes] = casesOf(runs, 'pathMatrixCsc/');
  for n = sizes
    for c = 1:numel(classes)
      rest = sprintf('%s/%d', classes{c}, n);
      kernel = lookup(runs, ['pathMatrixCsc/kernel/' rest]);
      closure = lookup(runs, ['pathMatrixCsc/closure/' rest]);
      lists = lookup(runs, ['pathMatrixCsc/lists/' rest]);
      dense = lookup(runs, ['pathMatrix/kernel/' rest]);
      if isnan(kernel)
        continue;
      end
      text{end + 1} = sprintf('| %s | %d | %s | %s | %s | %s | %s | %s |', classes{c}, n, number(kernel), ...
                              number(closure), number(lists), number(dense), ratio(kernel, closure), ...
                              ratio(kernel, dense));
    end
  end
  text{end + 1} = '';
end

function text = queryTable(runs)
  text = {'## Path queries (median CPU time per query, us; random pairs that reach or are apart)', '', ...
          '| kernel | graph | n | kernel | reference | k/ref |', '|---|---|---:|---:|---:|---:|'};
  families = {'hasPath', 'hasPathCsc', 'hasPathMarks'};
  for f = 1:numel(families)
    family = families{f};
    [classes, sizes] = casesOf(runs, [family '/']);
    for n = sizes
      for c = 1:numel(classes)
        rest = sprintf('%s/%d', classes{c}, n);
        kernel = lookup(runs, [family '/kernel/' rest]) * 1e3;
        reference = lookup(runs, [family '/reference/' rest]) * 1e3;
        if isnan(kernel) && isnan(reference)
          continue;
        end
        text{end + 1} = sprintf('| %s | %s | %d | %s | %s | %s |', family, classes{c}, n, number(kernel), ...
                                number(reference), ratio(kernel, reference));
      end
    end
  end
  text{end + 1} = '';
end

function text = indexTable(runs)
  text = {'## Index kernels (median CPU time, ms)', '', '| kernel | rows | kernel | floor | k/floor |', ...
          '|---|---:|---:|---:|---:|'};
  families = {'coordsToLinear', 'linearToCoords', 'count'};
  for f = 1:numel(families)
    family = families{f};
    [~, sizes] = casesOf(runs, [family '/']);
    for rows = sizes
      kernel = lookup(runs, sprintf('%s/kernel/rows/%d', family, rows));
      floor = lookup(runs, sprintf('%s/floor/rows/%d', family, rows));
      text{end + 1} = sprintf('| %s | %d | %s | %s | %s |', family, rows, number(kernel), number(floor), ...
                              ratio(kernel, floor));
    end
  end
  text{end + 1} = '';
end

% The set searches: on sparse random graphs against Boost's breadth-first
% search (target: at most 0.5) and GraphBLAS's on all threads (at most 1),
% and the ancestors against the descendants of the same nodes (at most 1); on
% dense ones against one pass over G (target: at most 2).
function text = setTable(runs)
  text = {'## Set searches (descendants and ancestors)', '', ...
          '| search | graph, set | n | kernel ms | baseline | baseline ms | kernel / baseline | target |', ...
          '|---|---|---|---|---|---|---|---|'};
  names = sort(keys(runs));
  for k = 1:numel(names)
    parts = strsplit(names{k}, '/');
    if numel(parts) ~= 4 || ~strcmp(parts{2}, 'kernel') || isempty(regexp(parts{1}, '^paths(From|To)', 'once'))
      continue;
    end
    [family, what, n] = deal(parts{1}, parts{3}, parts{4});
    kernel = runs(names{k});
    if strncmp(what, 'random', 6)
      rows = {'Boost BFS', lookup(runs, sprintf('%s/boost/%s/%s', family, what, n)), 0.5; ...
              'GraphBLAS BFS, all threads', lookup(runs, sprintf('%s/graphblasAll/%s/%s', family, what, n)), 1};
      if strcmp(family, 'pathsTo')
        rows(end + 1, :) = {'pathsFrom', lookup(runs, sprintf('pathsFrom/kernel/%s/%s', what, n)), 1};
      end
    else
      kind = regexprep(what, '-(one|hundred)$', '');
      floorFamily = 'paths';
      if strncmp(kind, 'marks-', 6)
        floorFamily = 'pathsMarks';
      end
      rows = {'one pass over G', lookup(runs, sprintf('%s/floor/%s/%s', floorFamily, kind, n)), 2};
    end
    for r = 1:size(rows, 1)
      [baseName, base, limit] = deal(rows{r, :});
      verdict = 'met';
      if isnan(kernel / base)
        verdict = 'not measured';
      elseif kernel / base > limit
        verdict = 'NOT met';
      end
      text{end + 1} = sprintf('| %s | %s | %s | %s | %s | %s | %s | at most %g: %s |', family, what, n, ...
                              number(kernel), baseName, number(base), ratio(kernel, base), limit, verdict);
    end
  end
  text{end + 1} = '';
end

% The targets of the path matrices, each with its worst graph, over every
% size measured from 2000 on.
function text = targets(runs)
  text = {'## Targets of the path matrices, n >= 2000', ''};
  families = {'pathMatrix', 'pathMatrixBool', 'pathMatrixMarks', 'pathMatrixCsc'};
  checks = {'floor', 1.5, 'at most 1.5x its floor'; ...
            'graphBlasAll', 1, 'faster than GraphBLAS on all threads'; ...
            'boost', 1 / 5, 'at least 5x faster than Boost'; ...
            'reference', 1 / 50, 'at least 50x faster than the reference'};
  for f = 1:numel(families)
    family = families{f};
    [classes, sizes] = casesOf(runs, [family '/']);
    for k = 1:size(checks, 1)
      [against, limit, wording] = checks{k, :};
      worst = -Inf;
      worstCase = '';
      for n = sizes(sizes >= 2000)
        for c = 1:numel(classes)
          kernel = kernelTime(runs, family, sprintf('%s/%d', classes{c}, n));
          [boost, floor, ~, graphBlasAll] = baselines(runs, family, classes{c}, n);
          switch against
            case 'reference'
              base = lookup(runs, sprintf('%s/reference/%s/%d', family, classes{c}, n));
            case 'boost'
              base = boost;
            case 'graphBlasAll'
              base = graphBlasAll;
            otherwise
              base = floor;
          end
          if ~isnan(kernel / base) && kernel / base > worst
            worst = kernel / base;
            worstCase = sprintf('%s at %d', classes{c}, n);
          end
        end
      end
      if isinf(worst)
        verdict = 'not measured';
      elseif worst <= limit
        verdict = sprintf('met (worst: %s, kernel/%s = %.3g)', worstCase, against, worst);
      else
        verdict = sprintf('NOT met (worst: %s, kernel/%s = %.3g)', worstCase, against, worst);
      end
      text{end + 1} = sprintf('- %s, %s: %s', family, wording, verdict);
    end
  end
  text{end + 1} = '';
end

function s = number(x)
  if isnan(x)
    s = '-';
  elseif x >= 100
    s = sprintf('%.0f', x);
  elseif x >= 1
    s = sprintf('%.1f', x);
  else
    s = sprintf('%.3g', x);
  end
end

function s = ratio(a, b)
  if isnan(a) || isnan(b)
    s = '-';
  else
    s = sprintf('%.3g', a / b);
  end
end

% One panel per graph class: the dense path matrix, its reference, Boost and
% the floor against n, on log scales.
function plotPathMatrix(runs, file)
  [classes, sizes] = casesOf(runs, 'pathMatrix/');
  if isempty(classes)
    return;
  end
  warning('off', 'Octave:gnuplot-graphics');
  graphics_toolkit('gnuplot');
  figure('visible', 'off', 'position', [0 0 1200 700]);
  series = {'pathMatrix/kernel/%s/%d', 'pathMatrix kernel', '-o'; ...
            'pathMatrix/reference/%s/%d', 'reference', '--s'; ...
            'closure/boost/%s/%d', 'Boost closure', '-.d'; ...
            'closure/graphblasAll/%s/%d', 'GraphBLAS closure', '-.x'; ...
            'dense/floor/any/%d', 'floor', ':^'};
  for c = 1:numel(classes)
    subplot(2, ceil(numel(classes) / 2), c);
    handles = [];
    labels = {};
    for k = 1:size(series, 1)
      values = NaN(size(sizes));
      for j = 1:numel(sizes)
        if k == 5
          values(j) = lookup(runs, sprintf(series{k, 1}, sizes(j)));
        else
          values(j) = lookup(runs, sprintf(series{k, 1}, classes{c}, sizes(j)));
        end
      end
      shown = ~isnan(values);
      % A series without a value draws nothing and gets no entry in the legend.
      if any(shown)
        handles(end + 1) = loglog(sizes(shown), values(shown), series{k, 3}, 'linewidth', 1.5);
        labels{end + 1} = series{k, 2};
        hold on;
      end
    end
    hold off;
    grid on;
    title(classes{c});
    xlabel('n');
    ylabel('ms');
    xlim([min(sizes) * 0.8, max(sizes) * 1.25]);
    set(gca, 'xtick', sizes);
    if c == 1
      legend(handles, labels, 'location', 'northwest');
    end
  end
  % gnuplot draws the PNG itself: the plain png device would need
  % Ghostscript, which Octave only suggests, and print warns of its absence
  % even when it is not used.
  state = warning('off', 'all');
  print('-dpngcairo', '-r80', file);
  warning(state);
end
