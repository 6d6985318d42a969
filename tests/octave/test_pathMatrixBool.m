function test_pathMatrixBool()
% The logical path matrix as a caller sees it.
  msg = 'Input must be a noncomplex square non-sparse matrix of type ''logical''.';

  check_equal('pathMatrixBool empty', pathMatrixBool_mex(true(0)), true(0));
  check_equal('pathMatrixBool false', pathMatrixBool_mex(false), false);
  check_equal('pathMatrixBool true', pathMatrixBool_mex(true), true);
  chain = logical([0 1 0; 0 0 1; 0 0 0]);
  check_equal('pathMatrixBool chain', pathMatrixBool_mex(chain), logical([0 1 1; 0 0 1; 0 0 0]));
  check_equal('pathMatrixBool cycle', pathMatrixBool_mex(logical([0 1 0; 0 0 1; 1 0 0])), true(3));
  check_equal('pathMatrixBool self-loop', pathMatrixBool_mex(logical([0 0 0; 0 1 0; 0 0 0])), ...
              logical([0 0 0; 0 1 0; 0 0 0]));

  % Against a closure by repeated boolean products, on seeded random graphs,
  % and against the double path matrix of the same graph.
  rand('seed', 11);
  for n = [5 20 63]
    G = rand(n) < 0.08;
    copy = G;
    P = pathMatrixBool_mex(G);
    check_equal(sprintf('pathMatrixBool random n=%d', n), P, reference_closure(G) ~= 0);
    check_equal(sprintf('pathMatrixBool like pathMatrix n=%d', n), double(P), pathMatrix_mex(double(G)));
    check_equal(sprintf('pathMatrixBool input kept n=%d', n), G, copy);
  end

  check_error('pathMatrixBool double', @() pathMatrixBool_mex(eye(2)), msg);
  check_error('pathMatrixBool sparse', @() pathMatrixBool_mex(sparse(true(2))), msg);
  check_error('pathMatrixBool 2-by-3', @() pathMatrixBool_mex(true(2, 3)), msg);
  check_error('pathMatrixBool int8', @() pathMatrixBool_mex(int8(eye(2))), msg);
  check_error('pathMatrixBool char', @() pathMatrixBool_mex(['ab'; 'cd']), msg);
  check_error('pathMatrixBool no input', @() pathMatrixBool_mex(), '1 input required.');
  check_error('pathMatrixBool two inputs', @() pathMatrixBool_mex(true, true), '1 input required.');
end
