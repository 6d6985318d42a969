function test_pathMatrixCsc()
% The sparse path matrix as a caller sees it.
  msg = 'Input must be a noncomplex square sparse matrix.';

  check_equal('pathMatrixCsc empty', pathMatrixCsc_mex(sparse(0, 0)), zeros(0));
  check_equal('pathMatrixCsc no entries', pathMatrixCsc_mex(sparse(3, 3)), zeros(3));
  chain = sparse([1 2], [2 3], 1, 3, 3);
  check_equal('pathMatrixCsc chain', pathMatrixCsc_mex(chain), [0 1 1; 0 0 1; 0 0 0]);
  check_equal('pathMatrixCsc cycle', pathMatrixCsc_mex(sparse([1 2 3], [2 3 1], 1, 3, 3)), ones(3));
  check_equal('pathMatrixCsc self-loop', pathMatrixCsc_mex(sparse(2, 2, 1, 3, 3)), [0 0 0; 0 1 0; 0 0 0]);
  check_equal('pathMatrixCsc NaN entry', pathMatrixCsc_mex(sparse(1, 2, NaN, 2, 2)), [0 1; 0 0]);
  check_equal('pathMatrixCsc negative entry', pathMatrixCsc_mex(sparse(1, 2, -3, 2, 2)), [0 1; 0 0]);
  check_equal('pathMatrixCsc logical chain', pathMatrixCsc_mex(chain ~= 0), [0 1 1; 0 0 1; 0 0 0]);

  % Against a closure by repeated boolean products and the dense plug-in, on
  % seeded random patterns, in double (with odd stored values) and logical
  % storage alike.
  rand('seed', 11);
  randn('seed', 11);
  for n = [1 6 30 80]
    for density = [0.02 0.1 0.3 1]
      E = sprand(n, n, density) ~= 0;
      G = double(E) .* (1 + 3 * randn(n));
      G(E & rand(n) < 0.2) = NaN;
      G = sparse(G);
      copy = G;
      expected = reference_closure(full(E));
      label = sprintf('n=%d density=%g', n, density);
      check_equal(['pathMatrixCsc random ' label], pathMatrixCsc_mex(G), expected);
      check_equal(['pathMatrixCsc random logical ' label], pathMatrixCsc_mex(E), expected);
      check_equal(['pathMatrixCsc as the dense plug-in ' label], pathMatrixCsc_mex(G), ...
                  pathMatrix_mex(full(double(E))));
      check_equal(['pathMatrixCsc input kept ' label], G, copy);
    end
  end

  % A long chain nests the search n deep.
  n = 2000;
  P = pathMatrixCsc_mex(sparse(1:n-1, 2:n, 1, n, n));
  check_equal('pathMatrixCsc long chain', P, triu(ones(n), 1));

  check_error('pathMatrixCsc dense', @() pathMatrixCsc_mex(eye(2)), msg);
  check_error('pathMatrixCsc dense logical', @() pathMatrixCsc_mex(true(2)), msg);
  check_error('pathMatrixCsc 2-by-3', @() pathMatrixCsc_mex(sparse(2, 3)), msg);
  check_error('pathMatrixCsc complex', @() pathMatrixCsc_mex(sparse([1 0; 1i 0])), msg);
  check_error('pathMatrixCsc no input', @() pathMatrixCsc_mex(), '1 input required.');
  check_error('pathMatrixCsc two inputs', @() pathMatrixCsc_mex(sparse(2, 2), sparse(2, 2)), '1 input required.');
end
