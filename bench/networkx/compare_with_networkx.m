function compare_with_networkx(folder)
% COMPARE_WITH_NETWORKX  Times dSeparated_mex on the graphs and questions that
% d_separation.py wrote to FOLDER and prints them beside NetworkX's times
% (FOLDER/networkx.txt), checking that the answers agree.
  lines = strsplit(strtrim(fileread(fullfile(folder, 'networkx.txt'))), "\n");
  printf('| n | edges | NetworkX `is_d_separator`, ms | `dSeparated_mex`, ms | NetworkX / ours | answers agree |\n');
  printf('|---|---|---|---|---|---|\n');
  for k = 1:numel(lines)
    fields = strsplit(lines{k});
    n = str2double(fields{1});
    theirs = str2double(fields{2});
    answers = fields{3} == '1';
    E = dlmread(fullfile(folder, sprintf('dag_%d.txt', n)));
    G = sparse(E(:, 1), E(:, 2), 1, n, n);
    Q = dlmread(fullfile(folder, sprintf('questions_%d.txt', n)));
    ours = zeros(rows(Q), 1);
    got = false(rows(Q), 1);
    for q = 1:rows(Q)
      x = Q(q, 1); y = Q(q, 2); z = Q(q, 3:end);
      s = dSeparated_mex(G, x, y, z);   % loads the plug-in, warms the caches
      % Batches of calls timed whole, a batch's size found once: a toc()
      % after every call would cost about as much as the call itself.
      batch = 1;
      start = tic;
      while toc(start) < 0.01
        for k = 1:batch
          s = dSeparated_mex(G, x, y, z);
        end
        batch = 2 * batch;
      end
      times = zeros(5, 1);
      for b = 1:5
        start = tic;
        for k = 1:batch
          s = dSeparated_mex(G, x, y, z);
        end
        times(b) = toc(start) / batch;
      end
      ours(q) = median(times);
      got(q) = s;
    end
    printf('| %d | %d | %.3g | %.3g | %.0f | %s |\n', n, rows(E), 1e3 * theirs, 1e3 * median(ours), ...
           theirs / median(ours), mat2str(isequal(got(:), answers(:))));
  end
end
