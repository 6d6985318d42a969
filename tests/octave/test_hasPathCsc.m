function test_hasPathCsc()
% The sparse path query as a caller sees it.
  msg = 'Input must be a noncomplex square sparse matrix.';
  badNode = 'Node numbers x and y must be real doubles from 1 to the number of nodes.';

  chain = sparse([1 2], [2 3], 1, 3, 3);
  for q = [1 3 1; 1 2 1; 2 3 1; 3 1 0; 2 1 0; 3 2 0; 2 2 0]'
    check_equal(sprintf('hasPathCsc chain (%d,%d)', q(1), q(2)), hasPathCsc_mex(chain, q(1), q(2)), q(3));
    check_equal(sprintf('hasPathCsc logical chain (%d,%d)', q(1), q(2)), ...
                hasPathCsc_mex(chain ~= 0, q(1), q(2)), q(3));
  end
  cycle = sparse([1 2 3], [2 3 1], 1, 3, 3);
  for x = 1:3
    for y = 1:3
      check_equal(sprintf('hasPathCsc cycle (%d,%d)', x, y), hasPathCsc_mex(cycle, x, y), 1);
    end
  end
  loop = sparse(2, 2, 1, 3, 3);
  check_equal('hasPathCsc self-loop (2,2)', hasPathCsc_mex(loop, 2, 2), 1);
  check_equal('hasPathCsc self-loop (1,1)', hasPathCsc_mex(loop, 1, 1), 0);
  check_equal('hasPathCsc self-loop (1,2)', hasPathCsc_mex(loop, 1, 2), 0);
  check_equal('hasPathCsc self-loop (2,1)', hasPathCsc_mex(loop, 2, 1), 0);
  for v = [NaN 5 -1]
    G = sparse(1, 2, v, 2, 2);
    check_equal(sprintf('hasPathCsc entry %g (1,2)', v), hasPathCsc_mex(G, 1, 2), 1);
    check_equal(sprintf('hasPathCsc entry %g (2,1)', v), hasPathCsc_mex(G, 2, 1), 0);
  end
  check_equal('hasPathCsc 1-by-1 empty', hasPathCsc_mex(sparse(1, 1), 1, 1), 0);
  check_equal('hasPathCsc 1-by-1 loop', hasPathCsc_mex(sparse(1), 1, 1), 1);
  check_equal('hasPathCsc x truncated', hasPathCsc_mex(chain, 1.9, 3), 1);
  check_equal('hasPathCsc y truncated', hasPathCsc_mex(chain, 2.5, 1.99), 0);
  check_equal('hasPathCsc first element of x', hasPathCsc_mex(chain, [1 3], 2), 1);
  check_equal('hasPathCsc first element of y', hasPathCsc_mex(chain, 1, [2 1]), 1);

  % Every pair against a closure by repeated boolean products, on seeded
  % random patterns, in double and logical storage alike.
  rand('seed', 13);
  for n = [4 9 20]
    for density = [0.05 0.15 0.4]
      E = sprand(n, n, density) ~= 0;
      G = double(E);
      G(E & rand(n) < 0.3) = NaN;
      G = sparse(G);
      reach = reference_closure(full(E));
      got = zeros(n);
      gotLogical = zeros(n);
      for x = 1:n
        for y = 1:n
          got(x, y) = hasPathCsc_mex(G, x, y);
          gotLogical(x, y) = hasPathCsc_mex(E, x, y);
        end
      end
      label = sprintf('n=%d density=%g', n, density);
      check_equal(['hasPathCsc random ' label], got, reach);
      check_equal(['hasPathCsc random logical ' label], gotLogical, reach);
    end
  end

  % A chain of two million nodes: a search on the call stack would overflow it.
  n = 2e6;
  G = sparse(1:n-1, 2:n, 1, n, n);
  check_equal('hasPathCsc long chain forwards', hasPathCsc_mex(G, 1, n), 1);
  check_equal('hasPathCsc long chain backwards', hasPathCsc_mex(G, n, 1), 0);
  check_equal('hasPathCsc long chain full depth', hasPathCsc_mex(G, n, n - 1), 0);
  check_equal('hasPathCsc long chain logical', hasPathCsc_mex(G ~= 0, 1, n), 1);

  one = 1;
  check_error('hasPathCsc dense', @() hasPathCsc_mex(eye(2), one, one), msg);
  check_error('hasPathCsc 2-by-3', @() hasPathCsc_mex(sparse(2, 3), one, one), msg);
  check_error('hasPathCsc complex', @() hasPathCsc_mex(sparse([1 0; 1i 0]), one, one), msg);
  check_error('hasPathCsc two inputs', @() hasPathCsc_mex(chain, one), '3 inputs required.');
  check_error('hasPathCsc four inputs', @() hasPathCsc_mex(chain, one, one, one), '3 inputs required.');

  % Node numbers that name no node are refused, for x and for y.
  bad = {NaN, Inf, -Inf, 0, 0.5, -1, 4, 4.5, [], zeros(1, 0), sparse(1), true, int32(1), single(1)};
  for k = 1:numel(bad)
    check_error(sprintf('hasPathCsc bad x #%d', k), @() hasPathCsc_mex(cycle, bad{k}, 1), badNode);
    check_error(sprintf('hasPathCsc bad y #%d', k), @() hasPathCsc_mex(cycle, 1, bad{k}), badNode);
  end
  check_error('hasPathCsc no nodes', @() hasPathCsc_mex(sparse(0, 0), one, one), badNode);
end
