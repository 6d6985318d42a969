function test_separation()
% The four separation plug-ins as a caller sees them: the textbook cases
% (collider, chain, fork, a descendant of a collider in Z) in every stored
% form, the moralization criterion written here on a few hundred seeded
% random DAGs and mixed graphs, the messages that name what they received,
% and a chain of 2,000,000 nodes.
  % The textbook cases: chain 1 -> 2 -> 3, fork 1 <- 2 -> 3, collider
  % 1 -> 2 <- 3 with 2 -> 4.
  chain = sparse([1 2], [2 3], 1, 4, 4);
  fork = sparse([2 2], [1 3], 1, 4, 4);
  collider = sparse([1 3 2], [2 2 4], 1, 4, 4);
  cases = {
    'chain',                         chain,    [],  false
    'chain given the middle',        chain,    2,   true
    'fork',                          fork,     [],  false
    'fork given the middle',         fork,     2,   true
    'collider',                      collider, [],  true
    'collider given itself',         collider, 2,   false
    'collider given its descendant', collider, 4,   false
  };
  for k = 1:size(cases, 1)
    [what, G, Z, expected] = cases{k, :};
    forms = {G, full(G), G ~= 0, full(G ~= 0)};
    for f = 1:numel(forms)
      label = sprintf('%s, form %d', what, f);
      check_equal(['dSeparated ' label], dSeparated_mex(forms{f}, 1, 3, Z), expected);
      R = dConnected_mex(forms{f}, 1, Z);
      check_equal(['dConnected ' label], R(3), ~expected);
      % The same DAG as edge marks, full and sparse.
      M = 2 * full(G ~= 0) + 3 * full(G ~= 0).';
      check_equal(['mSeparated ' label], mSeparated_mex(M, 1, 3, Z), expected);
      check_equal(['mSeparated sparse ' label], mSeparated_mex(sparse(M), 1, 3, Z), expected);
      check_equal(['mConnected ' label], mConnected_mex(sparse(M), 1, Z), R);
    end
  end
  % A latent confounder: 1 -> 2 <-> 3 <- 4; an undirected chain 1 -- 2 -- 3.
  M = zeros(4);
  M(1, 2) = 2; M(2, 1) = 3;
  M(2, 3) = 2; M(3, 2) = 2;
  M(4, 3) = 2; M(3, 4) = 3;
  check_equal('M-structure given nothing', mSeparated_mex(M, 1, 4, []), true);
  check_equal('M-structure given 2', mSeparated_mex(M, 1, 4, 2), true);
  check_equal('M-structure given 2 and 3', mSeparated_mex(M, 1, 4, [2 3]), false);
  check_equal('M-structure connected to 1 given 2', mConnected_mex(M, 1, 2), logical([0; 0; 1; 0]));
  U = [0 3 0; 3 0 3; 0 3 0];
  check_equal('undirected chain', mSeparated_mex(U, 1, 3, []), false);
  check_equal('undirected chain given the middle', mSeparated_mex(U, 1, 3, 2), true);

  % Seeded random graphs against the moralization criterion, written in
  % bench/octave/, where the host benchmark times it beside the plug-ins.
  addpath(fullfile(fileparts(fileparts(fileparts(mfilename('fullpath')))), 'bench', 'octave'));
  rand('seed', 27);
  randn('seed', 27);
  cases = 0;
  for trial = 1:120
    n = randi([2 14]);
    order = randperm(n);
    E = triu(rand(n) < min(1, 2.5 / n), 1);
    E = E(order, order);                                % a DAG in a random order
    if mod(trial, 4) == 0
      E = E | (rand(n) < 0.5 / n);                      % cycles and self-loops too
    end
    % Edge marks: the DAG's edges (one way where both are drawn), with some
    % bidirected and undirected edges between unlinked pairs.
    D = triu(E | E.', 1);
    D = D & E;                                           % r -> c for r < c where drawn
    B = triu(rand(n) < 1 / n, 1) & ~triu(E | E.', 1);
    T = triu(rand(n) < 0.5 / n, 1) & ~triu(E | E.', 1) & ~B;
    Dl = tril(E, -1) & ~(E.' & tril(true(n), -1));       % r -> c for r > c, not drawn both ways
    directed = D | Dl;
    M = 2 * directed + 3 * directed.' + 2 * (B | B.') + 3 * (T | T.');
    for q = 1:3
      nodes = randperm(n);
      x = nodes(1);
      y = nodes(2:min(n, 1 + randi(2)));
      rest = nodes(numel(y) + 2:end);
      z = rest(1:randi([0 numel(rest)]));
      if isempty(y)
        continue;
      end
      cases = cases + 1;
      G = double(E);
      G(E & rand(n) < 0.3) = NaN;
      label = sprintf('random case %d (n=%d)', cases, n);
      expected = separated_by_moralization(E, [], [], x, y, z);
      check_equal(['dSeparated ' label], dSeparated_mex(G, x, y, z), expected);
      check_equal(['dSeparated sparse ' label], dSeparated_mex(sparse(E), x, y, z), expected);
      R = false(n, 1);
      for v = setdiff(1:n, [x z])
        R(v) = ~separated_by_moralization(E, [], [], x, v, z);
      end
      check_equal(['dConnected logical ' label], dConnected_mex(E, x, z), R);
      expected = separated_by_moralization(directed, B | B.', T | T.', x, y, z);
      check_equal(['mSeparated ' label], mSeparated_mex(M, x, y, z), expected);
      check_equal(['mSeparated sparse ' label], mSeparated_mex(sparse(M), x, y, z), expected);
      R = false(n, 1);
      for v = setdiff(1:n, [x z])
        R(v) = ~separated_by_moralization(directed, B | B.', T | T.', x, v, z);
      end
      check_equal(['mConnected ' label], mConnected_mex(sparse(M), x, z), R);
    end
  end
  check_equal('a few hundred random cases', cases >= 300, true);

  % What the messages name, with their identifiers.
  G = full(collider);
  disjoint = 'The node sets must be disjoint: no node may lie in two of them.';
  notMark = 'Every entry of M must be an edge mark: 0 (no edge), 2 (arrowhead) or 3 (tail).';
  check_refusal('dSeparated_mex', @() dSeparated_mex(G, [4 1], [1 2], []), 'setsOverlap', ...
                [disjoint ' Node 1 is in both X and Y (X(2) and Y(1)).']);
  check_refusal('dConnected_mex', @() dConnected_mex(G, [1 3], 3), 'setsOverlap', ...
                [disjoint ' Node 3 is in both X and Z (X(2) and Z(1)).']);
  check_refusal('mSeparated_mex', @() mSeparated_mex([0 1; 1 0], 1, 2, []), 'circleMark', ...
                ['M holds a circle (1): m-separation is not defined on a PAG; resolve its circles first.' ...
                 ' M(2,1) is 1.']);
  check_refusal('mConnected_mex', @() mConnected_mex(sparse([0 2; 0 0]), 1, []), 'unmirroredMark', ...
                ['Every edge of M needs a mark at both ends: M(r,c) and M(c,r) are both 0 or both marks.' ...
                 ' M(1,2) is 2 but M(2,1) is 0.']);
  check_refusal('mConnected_mex', @() mConnected_mex([0 3; 2 + eps(2) 0], 1, []), 'notEdgeMark', ...
                [notMark ' M(2,1) is 2.0000000000000004.']);
  check_refusal('mSeparated_mex', @() mSeparated_mex([0 3; 2 NaN], 1, 2, []), 'diagonalMark', ...
                'The diagonal of M must be 0: a node has no edge to itself. M(2,2) is NaN.');

  % A chain of 2,000,000 nodes: no depth limit.
  n = 2000000;
  deep = sparse(1:n - 1, 2:n, 1, n, n);
  check_equal('dConnected on a chain of 2e6', nnz(dConnected_mex(deep, 1, [])), n - 1);
  check_equal('dSeparated on a chain of 2e6, cut', dSeparated_mex(deep, 1, n, n / 2), true);
  check_equal('dSeparated on a chain of 2e6', dSeparated_mex(deep, n, 1, []), false);
  marks = sparse([1:n - 1, 2:n], [2:n, 1:n - 1], [2 * ones(1, n - 1), 3 * ones(1, n - 1)], n, n);
  check_equal('mConnected on a chain of 2e6', nnz(mConnected_mex(marks, n, [])), n - 1);
end

function check_refusal(fn, call, id, message)
  label = sprintf('%s raises %s', fn, id);
  try
    call();
    tally('fail', label, 'no error');
  catch err
    check_equal([label ': identifier'], err.identifier, ['graphmex:' fn ':' id]);
    % Octave puts "name: " before a plug-in's own messages.
    check_equal([label ': message'], regexprep(err.message, ['^' fn ': '], ''), message);
  end
end

