function test_pathMatrix()
% The dense path matrix as a caller sees it.
  msg = 'Input must be a noncomplex square non-sparse matrix of type ''double''.';

  check_equal('pathMatrix empty', pathMatrix_mex(zeros(0)), zeros(0));
  for v = {0, -0}
    check_equal(sprintf('pathMatrix [%g]', v{1}), pathMatrix_mex(v{1}), 0);
  end
  for v = {7, -2, Inf, NaN}
    check_equal(sprintf('pathMatrix [%g]', v{1}), pathMatrix_mex(v{1}), 1);
  end
  chain = [0 1 0; 0 0 1; 0 0 0];
  check_equal('pathMatrix chain', pathMatrix_mex(chain), [0 1 1; 0 0 1; 0 0 0]);
  check_equal('pathMatrix cycle', pathMatrix_mex([0 1 0; 0 0 1; 1 0 0]), ones(3));
  check_equal('pathMatrix self-loop', pathMatrix_mex([0 0 0; 0 1 0; 0 0 0]), [0 0 0; 0 1 0; 0 0 0]);
  check_equal('pathMatrix NaN edge', pathMatrix_mex([0 NaN; 0 0]), [0 1; 0 0]);

  % Against a closure by repeated boolean products, on seeded random graphs.
  rand('seed', 7);
  for n = [5 20 63]
    G = double(rand(n) < 0.08) .* (1 + 3 * randn(n));
    copy = G;
    check_equal(sprintf('pathMatrix random n=%d', n), pathMatrix_mex(G), reference_closure(G ~= 0));
    check_equal(sprintf('pathMatrix input kept n=%d', n), G, copy);
  end

  check_error('pathMatrix 2-by-3', @() pathMatrix_mex(zeros(2, 3)), msg);
  check_error('pathMatrix sparse', @() pathMatrix_mex(sparse(eye(2))), msg);
  check_error('pathMatrix single', @() pathMatrix_mex(single(eye(2))), msg);
  check_error('pathMatrix int32', @() pathMatrix_mex(int32(eye(2))), msg);
  check_error('pathMatrix logical', @() pathMatrix_mex(true(2)), msg);
  check_error('pathMatrix complex', @() pathMatrix_mex(eye(2) * 1i), msg);
  check_error('pathMatrix no input', @() pathMatrix_mex(), '1 input required.');
  check_error('pathMatrix two inputs', @() pathMatrix_mex(1, 2), '1 input required.');
end
