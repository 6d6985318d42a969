function test_pathsFromTo()
% The six set searches as a caller sees them: the cycle and self-loop rule
% on small graphs, every stored form against a breadth-first search written
% here and against the path-matrix plug-in of its form on seeded random
% graphs, the possible paths of PAGs with circles, tails and arrowheads,
% full and sparse, with nodes to avoid, against the same search on their
% steps, and deep chains both ways round.
  G = sparse([1 2 3], [2 3 2], 1, 4, 4);   % 1 -> 2 -> 3 -> 2, node 4 alone
  G(4, 4) = 1;                             % and a self-loop at 4
  forms = {G, full(G), G ~= 0, full(G ~= 0)};
  for f = 1:numel(forms)
    g = forms{f};
    label = sprintf('form %d', f);
    check_equal(['pathsFrom 1 lies on no cycle, ' label], pathsFrom_mex(g, 1), logical([0; 1; 1; 0]));
    check_equal(['pathsFrom 2 lies on a cycle, ' label], pathsFrom_mex(g, 2), logical([0; 1; 1; 0]));
    check_equal(['pathsFrom self-loop, ' label], pathsFrom_mex(g, 4), logical([0; 0; 0; 1]));
    check_equal(['pathsTo 1, ' label], pathsTo_mex(g, 1), false(4, 1));
    check_equal(['pathsTo 3, ' label], pathsTo_mex(g, 3), logical([1; 1; 1; 0]));
    check_equal(['pathsTo self-loop, ' label], pathsTo_mex(g, [4 4]), logical([0; 0; 0; 1]));
    check_equal(['pathsFrom empty set, ' label], pathsFrom_mex(g, []), false(4, 1));
  end
  M = zeros(3);
  M(1, 2) = 2; M(2, 1) = 3;    % 1 -> 2
  M(2, 3) = 2; M(3, 2) = 2;    % 2 <-> 3, not directed
  check_equal('pathsFromMarks bidirected is no edge', pathsFromMarks_mex(M, 1), logical([0; 1; 0]));
  check_equal('pathsToMarks bidirected is no edge', pathsToMarks_mex(M, 3), false(3, 1));
  M(3, 2) = 3;                 % 2 -> 3
  check_equal('pathsFromMarks directed', pathsFromMarks_mex(M, 1), logical([0; 1; 1]));
  check_equal('pathsToMarks directed', pathsToMarks_mex(M, 3), logical([1; 1; 0]));

  % Seeded random graphs of every form: against the search below and the
  % path matrix, for sets of one, several and all nodes, repeats and none.
  rand('seed', 16);
  for n = [1 5 40 130]
    for density = [0.01 0.05 0.3]
      E = rand(n) < density;
      D = double(E);
      D(E & rand(n) < 0.3) = NaN;
      marks = edge_marks(E);
      directed = marks == 2 & marks' == 3;
      cases = {
        'pathsFrom_mex',      'pathMatrix_mex',      D,           E,        true
        'pathsFrom_mex',      'pathMatrixBool_mex',  E,           E,        true
        'pathsFrom_mex',      'pathMatrixCsc_mex',   sparse(D),   E,        true
        'pathsFrom_mex',      'pathMatrixCsc_mex',   sparse(E),   E,        true
        'pathsTo_mex',        'pathMatrix_mex',      D,           E,        false
        'pathsTo_mex',        'pathMatrixBool_mex',  E,           E,        false
        'pathsTo_mex',        'pathMatrixCsc_mex',   sparse(D),   E,        false
        'pathsTo_mex',        'pathMatrixCsc_mex',   sparse(E),   E,        false
        'pathsFromMarks_mex', 'pathMatrixMarks_mex', marks,       directed, true
        'pathsToMarks_mex',   'pathMatrixMarks_mex', marks,       directed, false
        'pathsFromMarks_mex', 'pathMatrixMarks_mex', sparse(marks), directed, true
        'pathsToMarks_mex',   'pathMatrixMarks_mex', sparse(marks), directed, false
      };
      sets = {randi(n), randi(n, 1, 3), randi(n, 3, 1), 1:n, [randi(n) randi(n) randi(n)], []};
      for c = 1:size(cases, 1)
        [fn, pathMatrix, g, edges, from] = cases{c, :};
        if strcmp(pathMatrix, 'pathMatrixMarks_mex')
          P = feval(pathMatrix, full(g)) ~= 0;   % sparse marks: the path matrix of the full ones
        else
          P = feval(pathMatrix, g) ~= 0;
        end
        for s = 1:numel(sets)
          nodes = sets{s};
          label = sprintf('%s on %s, n=%d density=%g set %d', fn, class(g), n, density, s);
          got = feval(fn, g, nodes);
          check_equal([label ' against the search'], got, breadth_first(edges, nodes, from));
          if from
            expected = any(P(nodes, :), 1).';
          else
            expected = any(P(:, nodes), 2);
          end
          check_equal([label ' against the path matrix'], got, expected | false(n, 1));
        end
      end
    end
  end

  % The possible paths: pcalg's examples of possDe (a -> b -- c) and possAn
  % (a -- b -> c), then seeded PAGs, full and sparse, against the search on
  % the steps without the avoided nodes' edges, plus the start nodes.
  M = [0 2 0; 3 0 3; 0 3 0];
  check_equal('possDe example', possiblePathsFrom_mex(M, 1), true(3, 1));
  check_equal('possDe example, y = 2', possiblePathsFrom_mex(M, 1, 2), logical([1; 0; 0]));
  check_equal('possDe example, sparse', possiblePathsFrom_mex(sparse(M), 1, 2), logical([1; 0; 0]));
  M = [0 3 0; 3 0 2; 0 3 0];
  check_equal('possAn example', possiblePathsTo_mex(M, 3), true(3, 1));
  check_equal('possAn example, y = 2', possiblePathsTo_mex(M, 3, 2), logical([0; 0; 1]));
  check_equal('possAn example, sparse', possiblePathsTo_mex(sparse(M), 3, 2), logical([0; 0; 1]));
  rand('seed', 28);
  for n = [1 5 40 130]
    for density = [0.01 0.05 0.3]
      M = pag_marks(rand(n) < density);
      steps = ismember(M, [1 2 3]) & ismember(M', [1 3]);
      for s = 1:6
        nodes = unique(randi(n, 1, min(n, s * s - 1)));
        if s == 6
          nodes = [];
        end
        others = setdiff(1:n, nodes);
        avoid = others(rand(1, numel(others)) < 0.1 * (s - 1));
        for sparse_form = [false true]
          g = M;
          if sparse_form
            g = sparse(M);
          end
          label = sprintf('n=%d density=%g set %d, sparse %d', n, density, s, sparse_form);
          kept = steps;
          kept(avoid, :) = false;
          kept(:, avoid) = false;
          starts = false(n, 1);
          starts(nodes) = true;
          check_equal(['possiblePathsFrom_mex ' label], possiblePathsFrom_mex(g, nodes, avoid), ...
                      breadth_first(kept, nodes, true) | starts);
          check_equal(['possiblePathsTo_mex ' label], possiblePathsTo_mex(g, nodes, avoid), ...
                      breadth_first(kept, nodes, false) | starts);
          check_equal(['possiblePathsFrom_mex without avoid ' label], possiblePathsFrom_mex(g, nodes), ...
                      breadth_first(steps, nodes, true) | starts);
        end
      end
    end
  end

  % Chains of two million nodes, in storage order and against it.
  n = 2e6;
  forward = sparse(1:n - 1, 2:n, 1, n, n);
  backward = forward';
  check_equal('pathsFrom chain forwards', nnz(pathsFrom_mex(forward, 1)), n - 1);
  check_equal('pathsFrom chain backwards', nnz(pathsFrom_mex(backward, n)), n - 1);
  check_equal('pathsTo chain forwards', nnz(pathsTo_mex(forward, n)), n - 1);
  check_equal('pathsTo chain backwards', nnz(pathsTo_mex(backward, 1)), n - 1);
  check_equal('pathsFrom chain misses its start', pathsFrom_mex(backward, n)(n), false);
  circles = forward + backward;                 % o-o between each node and the next
  check_equal('possiblePathsFrom o-o chain', nnz(possiblePathsFrom_mex(circles, 1)), n);
  check_equal('possiblePathsTo o-o chain', nnz(possiblePathsTo_mex(circles, 1)), n);
  check_equal('possiblePathsFrom o-o chain, avoiding the middle', ...
              find(possiblePathsFrom_mex(circles, n, n / 2), 1), n / 2 + 1);
  directed = 2 * forward + 3 * backward;        % 1 --> 2 --> ... --> n
  check_equal('pathsFromMarks sparse chain', nnz(pathsFromMarks_mex(directed, 1)), n - 1);
  check_equal('pathsToMarks sparse chain', nnz(pathsToMarks_mex(directed, n)), n - 1);
end

function M = pag_marks(E)
% An edge for each pair that E links either way, each end a circle, an
% arrowhead or a tail at random, a few a near miss (NaN, 2 + eps(2), 0).
  n = rows(E);
  M = zeros(n);
  misses = [NaN, 2 + eps(2), 0, 4];
  for c = 1:n
    for r = c + 1:n
      if E(r, c) || E(c, r)
        ends = randi(3, 1, 2);
        if rand() < 0.05
          ends(randi(2)) = misses(randi(4));
        end
        M(r, c) = ends(1);
        M(c, r) = ends(2);
      end
    end
  end
end

function R = breadth_first(E, nodes, from)
% The nodes reached from (or reaching, when from is false) the set along one
% or more edges of the logical matrix E: one frontier after the other.
  if ~from
    E = E.';
  end
  n = rows(E);
  R = false(n, 1);
  frontier = false(n, 1);
  frontier(nodes) = true;
  while any(frontier)
    next = any(E(frontier, :), 1).' & ~R;
    R = R | next;
    frontier = next;
  end
end

function G = edge_marks(E)
% A directed edge r -> c for each edge of E above or below the diagonal, one
% direction of each pair; a circle mark for some pairs without an edge.
  n = rows(E);
  G = zeros(n);
  for c = 1:n
    for r = c + 1:n
      if E(r, c)
        G(r, c) = 2; G(c, r) = 3;
      elseif E(c, r)
        G(c, r) = 2; G(r, c) = 3;
      elseif mod(r + c, 7) == 0
        G(r, c) = 1; G(c, r) = 2;
      end
    end
  end
end
