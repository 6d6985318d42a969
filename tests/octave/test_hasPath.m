function test_hasPath()
% The dense path query as a caller sees it: an edge is an entry equal to 1.
  msg = 'Input must be a noncomplex square non-sparse matrix of type ''double''.';
  badNode = 'Node numbers x and y must be real doubles from 1 to the number of nodes.';
  three = '3 inputs required.';

  chain = [0 1 0; 0 0 1; 0 0 0];
  for q = [1 3 1; 1 2 1; 2 3 1; 3 1 0; 2 1 0; 3 2 0].'
    check_equal(sprintf('hasPath chain %d to %d', q(1), q(2)), hasPath_mex(chain, q(1), q(2)), q(3));
  end
  cycle = [0 1 0; 0 0 1; 1 0 0];
  loop = [0 0 0; 0 1 0; 0 0 0];
  for x = 1:3
    for y = 1:3
      check_equal(sprintf('hasPath cycle %d to %d', x, y), hasPath_mex(cycle, x, y), double(x ~= y));
      check_equal(sprintf('hasPath self-loop %d to %d', x, y), hasPath_mex(loop, x, y), 0);
    end
  end
  for v = {2, 0.5, -1, Inf, NaN}
    check_equal(sprintf('hasPath %g is no edge', v{1}), hasPath_mex([0 v{1}; 0 0], 1, 2), 0);
  end
  check_equal('hasPath edge of 1', hasPath_mex([0 1; 0 0], 1, 2), 1);
  check_equal('hasPath edge of 1, backwards', hasPath_mex([0 1; 0 0], 2, 1), 0);
  for v = {0, 1, NaN}
    check_equal(sprintf('hasPath 1-by-1 [%g]', v{1}), hasPath_mex(v{1}, 1, 1), 0);
  end
  check_equal('hasPath x = 1.9', hasPath_mex(chain, 1.9, 3), 1);
  check_equal('hasPath y = 3.99', hasPath_mex(chain, 1, 3.99), 1);
  check_equal('hasPath x = [1 2]', hasPath_mex(chain, [1 2], 3), 1);
  check_equal('hasPath y = [3; 1]', hasPath_mex(chain, 1, [3; 1]), 1);

  % Every query against a closure of the entries equal to 1, on seeded random
  % graphs whose other entries are edges for the path matrix.
  rand('seed', 17);
  for n = [5 20 40]
    G = double(rand(n) < 0.06);
    G(rand(n) < 0.1) = 2;
    G(rand(n) < 0.05) = NaN;
    copy = G;
    P = reference_closure(G == 1);
    answers = zeros(n);
    for x = 1:n
      for y = 1:n
        answers(x, y) = hasPath_mex(G, x, y);
      end
    end
    check_equal(sprintf('hasPath random n=%d', n), answers, P .* ~eye(n));
    check_equal(sprintf('hasPath input kept n=%d', n), G, copy);
  end

  check_error('hasPath 2-by-3', @() hasPath_mex(zeros(2, 3), 1, 1), msg);
  check_error('hasPath sparse', @() hasPath_mex(sparse(eye(2)), 1, 1), msg);
  check_error('hasPath single', @() hasPath_mex(single(eye(2)), 1, 1), msg);
  check_error('hasPath int32', @() hasPath_mex(int32(eye(2)), 1, 1), msg);
  check_error('hasPath logical', @() hasPath_mex(true(2), 1, 1), msg);
  check_error('hasPath complex', @() hasPath_mex(eye(2) * 1i, 1, 1), msg);
  check_error('hasPath two inputs', @() hasPath_mex(chain, 1), three);
  check_error('hasPath four inputs', @() hasPath_mex(chain, 1, 2, 3), three);
  bad = {0, -1, 4, 0.5, NaN, Inf, -Inf, [], zeros(1, 0), single(1), int32(1), true, '1', sparse(1)};
  for k = 1:numel(bad)
    check_error(sprintf('hasPath bad x #%d', k), @() hasPath_mex(chain, bad{k}, 1), badNode);
    check_error(sprintf('hasPath bad y #%d', k), @() hasPath_mex(chain, 1, bad{k}), badNode);
  end
  check_error('hasPath 0-by-0 graph', @() hasPath_mex(zeros(0), 1, 1), badNode);
end
