function test_pathsFromTo()
% The four set searches as a caller sees them: the cycle and self-loop rule
% on small graphs, every stored form against a breadth-first search written
% here and against the path-matrix plug-in of its form on seeded random
% graphs, and deep chains both ways round.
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
      };
      sets = {randi(n), randi(n, 1, 3), randi(n, 3, 1), 1:n, [randi(n) randi(n) randi(n)], []};
      for c = 1:size(cases, 1)
        [fn, pathMatrix, g, edges, from] = cases{c, :};
        P = feval(pathMatrix, g) ~= 0;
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

  % Chains of two million nodes, in storage order and against it.
  n = 2e6;
  forward = sparse(1:n - 1, 2:n, 1, n, n);
  backward = forward';
  check_equal('pathsFrom chain forwards', nnz(pathsFrom_mex(forward, 1)), n - 1);
  check_equal('pathsFrom chain backwards', nnz(pathsFrom_mex(backward, n)), n - 1);
  check_equal('pathsTo chain forwards', nnz(pathsTo_mex(forward, n)), n - 1);
  check_equal('pathsTo chain backwards', nnz(pathsTo_mex(backward, 1)), n - 1);
  check_equal('pathsFrom chain misses its start', pathsFrom_mex(backward, n)(n), false);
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
