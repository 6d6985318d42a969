function test_pathMatrixMarks()
% The edge-mark path matrix as a caller sees it: r -> c is a directed edge
% when G(r, c) is 2 (an arrowhead) and G(c, r) is 3 (a tail).
  msg = 'Input must be a noncomplex square non-sparse matrix of type ''double''.';

  % 1 -> 2, and between 2 and 3 an arrowhead at 3 and a circle at 2.
  worked = [0 2 0; 3 0 2; 0 1 0];
  check_equal('pathMatrixMarks worked example', pathMatrixMarks_mex(worked), [0 1 0; 0 0 0; 0 0 0]);
  directed = worked;
  directed(3, 2) = 3;
  check_equal('pathMatrixMarks worked example, directed', pathMatrixMarks_mex(directed), ...
              [0 1 1; 0 0 1; 0 0 0]);
  check_equal('pathMatrixMarks empty', pathMatrixMarks_mex(zeros(0)), zeros(0));
  for v = {0, 2, 3, NaN}
    check_equal(sprintf('pathMatrixMarks [%g]', v{1}), pathMatrixMarks_mex(v{1}), 0);
  end
  check_equal('pathMatrixMarks arrowheads at both ends', pathMatrixMarks_mex([0 2; 2 0]), zeros(2));
  check_equal('pathMatrixMarks NaN arrowhead', pathMatrixMarks_mex([0 NaN; 3 0]), zeros(2));
  check_equal('pathMatrixMarks NaN tail', pathMatrixMarks_mex([0 2; NaN 0]), zeros(2));
  check_equal('pathMatrixMarks arrowhead 2 + eps', pathMatrixMarks_mex([0 2 + 2 * eps; 3 0]), zeros(2));
  check_equal('pathMatrixMarks tail 3 - eps', pathMatrixMarks_mex([0 2; 3 - 2 * eps 0]), zeros(2));
  cycle = [7 2 3; 3 NaN 2; 2 3 -1];  % 1 -> 2 -> 3 -> 1, any diagonal
  check_equal('pathMatrixMarks directed cycle', pathMatrixMarks_mex(cycle), ones(3));

  % Against a closure of the directed edges, on seeded random mixes of marks
  % and near misses.
  rand('seed', 13);
  values = [0 1 2 3 NaN 2 + 2 * eps 3 - 4 * eps 2 3 2 3];
  for n = [5 20 63]
    G = values(randi(numel(values), n));
    copy = G;
    E = (G == 2) & (G.' == 3);
    check_equal(sprintf('pathMatrixMarks random n=%d', n), pathMatrixMarks_mex(G), reference_closure(E));
    check_equal(sprintf('pathMatrixMarks input kept n=%d', n), G, copy);
  end

  check_error('pathMatrixMarks 2-by-3', @() pathMatrixMarks_mex(zeros(2, 3)), msg);
  check_error('pathMatrixMarks sparse', @() pathMatrixMarks_mex(sparse(eye(2))), msg);
  check_error('pathMatrixMarks single', @() pathMatrixMarks_mex(single(eye(2))), msg);
  check_error('pathMatrixMarks int32', @() pathMatrixMarks_mex(int32(eye(2))), msg);
  check_error('pathMatrixMarks logical', @() pathMatrixMarks_mex(true(2)), msg);
  check_error('pathMatrixMarks complex', @() pathMatrixMarks_mex(eye(2) * 1i), msg);
  check_error('pathMatrixMarks no input', @() pathMatrixMarks_mex(), '1 input required.');
  check_error('pathMatrixMarks two inputs', @() pathMatrixMarks_mex(1, 2), '1 input required.');
end
