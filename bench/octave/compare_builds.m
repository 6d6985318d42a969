function compare_builds(dirs, labels, nodes, outfile, rounds)
% COMPARE_BUILDS  Whole calls of the four path matrices from several builds,
% timed in turn in one run.
%   COMPARE_BUILDS(DIRS, LABELS, NODES, OUTFILE, ROUNDS) copies the path
%   matrices of each folder DIRS{k} (plug-ins as build_mex makes them) under
%   names of their own, then, for every n in NODES and every graph class,
%   times each build's plug-in and floor_mex on the same input with
%   time_interleaved (ROUNDS rounds, 3 by default), and writes a table of ms
%   and of each build's ratio to the first to OUTFILE. Every build's result
%   must equal the first's.
  if nargin < 5
    rounds = 3;
  end
  plugins = {'pathMatrix_mex', 'pathMatrixBool_mex', 'pathMatrixCsc_mex', 'pathMatrixMarks_mex'};
  scratch = tempname();
  mkdir(scratch);
  cleanup = onCleanup(@() remove_folder(scratch));
  for k = 1:numel(dirs)
    for p = 1:numel(plugins)
      copyfile(fullfile(dirs{k}, [plugins{p} '.' mexext()]), ...
               fullfile(scratch, sprintf('%s_%d.%s', plugins{p}, k, mexext())));
    end
  end
  addpath(scratch);
  head = sprintf(' %s, ms |', labels{:});
  ratios = sprintf([' %s / ' labels{1} ' |'], labels{2:end});
  lines = {['| n | graph | plug-in |' head ' floor, ms |' ratios], ...
           ['|---|---|---|' repmat('---:|', 1, 2 * numel(dirs))]};
  rand('seed', 20270102);
  for n = nodes
    for c = 1:graph_class()
      [name, G] = graph_class(c, n);
      D = triu(G, 1) | (tril(G, -1) & ~triu(G, 1)');
      inputs = {double(G), G, sparse(double(G)), 2 * D + 3 * D'};
      for p = 1:numel(plugins)
        A = inputs{p};
        fns = cell(1, numel(dirs) + 1);
        for k = 1:numel(dirs)
          fns{k} = eval(sprintf('@() %s_%d(A)', plugins{p}, k));
        end
        fns{end} = @() floor_mex(A);
        % One result besides the first build's at a time: at n = 8000 each
        % takes half a gigabyte.
        expected = fns{1}();
        for k = 2:numel(dirs)
          if ~isequal(fns{k}(), expected)
            error('compare_builds:differ', '%s of build %s differs on %s, n = %d', plugins{p}, labels{k}, name, n);
          end
        end
        clear expected;
        % The timed calls keep nothing but a flag of each result.
        timed = cellfun(@(f) @() isempty(f()), fns, 'UniformOutput', false);
        t = time_interleaved(timed, rounds, 0.02);
        row = sprintf('| %d | %s | `%s` |', n, name, plugins{p});
        row = [row sprintf(' %.3g |', 1e3 * t)];
        row = [row sprintf(' %.3f |', t(2:end - 1) / t(1))];
        lines{end + 1} = row;
        printf('%s\n', row);
        fflush(stdout);
      end
    end
  end
  fid = fopen(outfile, 'w');
  fprintf(fid, '%s\n', lines{:});
  fclose(fid);
end

function remove_folder(folder)
  confirm_recursive_rmdir(false);
  rmdir(folder, 's');
end
