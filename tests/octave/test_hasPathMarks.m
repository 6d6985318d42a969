function test_hasPathMarks()
% The edge-mark path query as a caller sees it: r -> c is a directed edge when
% G(r, c) is 2 (an arrowhead) and G(c, r) is 3 (a tail).
  msg = 'Input must be a noncomplex square non-sparse matrix of type ''double''.';
  badNode = 'Node numbers x and y must be real doubles from 1 to the number of nodes.';
  three = '3 inputs required.';

  % 1 -> 2, and between 2 and 3 an arrowhead at 3 and a circle at 2.
  worked = [0 2 0; 3 0 2; 0 1 0];
  check_equal('hasPathMarks worked 1 to 2', hasPathMarks_mex(worked, 1, 2), 1);
  check_equal('hasPathMarks worked 2 to 1', hasPathMarks_mex(worked, 2, 1), 0);
  check_equal('hasPathMarks worked 1 to 3', hasPathMarks_mex(worked, 1, 3), 0);
  directed = worked;
  directed(3, 2) = 3;
  check_equal('hasPathMarks directed 1 to 3', hasPathMarks_mex(directed, 1, 3), 1);
  check_equal('hasPathMarks arrowheads 1 to 2', hasPathMarks_mex([0 2; 2 0], 1, 2), 0);
  check_equal('hasPathMarks arrowheads 2 to 1', hasPathMarks_mex([0 2; 2 0], 2, 1), 0);
  check_equal('hasPathMarks NaN arrowhead', hasPathMarks_mex([0 NaN; 3 0], 1, 2), 0);
  check_equal('hasPathMarks NaN tail', hasPathMarks_mex([0 2; NaN 0], 1, 2), 0);
  check_equal('hasPathMarks arrowhead 2 + eps', hasPathMarks_mex([0 2 + 2 * eps; 3 0], 1, 2), 0);
  check_equal('hasPathMarks tail 3 + eps', hasPathMarks_mex([0 2; 3 + 4 * eps 0], 1, 2), 0);
  cycle = [0 2 3; 3 0 2; 2 3 0];  % 1 -> 2 -> 3 -> 1
  for x = 1:3
    for y = 1:3
      check_equal(sprintf('hasPathMarks cycle %d to %d', x, y), hasPathMarks_mex(cycle, x, y), double(x ~= y));
    end
  end
  for v = {0, 2, 3, NaN}
    check_equal(sprintf('hasPathMarks 1-by-1 [%g]', v{1}), hasPathMarks_mex(v{1}, 1, 1), 0);
  end
  check_equal('hasPathMarks x = 1.9', hasPathMarks_mex(worked, 1.9, 2), 1);
  check_equal('hasPathMarks y = [2 1]', hasPathMarks_mex(worked, 1, [2 1]), 1);

  % Every query against a closure of the directed edges, on seeded random
  % mixes of marks and near misses.
  rand('seed', 19);
  values = [0 1 2 3 NaN 2 + 2 * eps 3 - 4 * eps 2 3 2 3 0 0];
  for n = [5 20 40]
    G = values(randi(numel(values), n));
    copy = G;
    P = reference_closure((G == 2) & (G.' == 3));
    answers = zeros(n);
    for x = 1:n
      for y = 1:n
        answers(x, y) = hasPathMarks_mex(G, x, y);
      end
    end
    check_equal(sprintf('hasPathMarks random n=%d', n), answers, P .* ~eye(n));
    check_equal(sprintf('hasPathMarks input kept n=%d', n), G, copy);
  end

  check_error('hasPathMarks sparse', @() hasPathMarks_mex(sparse(eye(2)), 1, 1), msg);
  check_error('hasPathMarks 2-by-3', @() hasPathMarks_mex(zeros(2, 3), 1, 1), msg);
  check_error('hasPathMarks logical', @() hasPathMarks_mex(true(2), 1, 1), msg);
  check_error('hasPathMarks single', @() hasPathMarks_mex(single(eye(2)), 1, 1), msg);
  check_error('hasPathMarks int32', @() hasPathMarks_mex(int32(eye(2)), 1, 1), msg);
  check_error('hasPathMarks complex', @() hasPathMarks_mex(eye(2) * 1i, 1, 1), msg);
  check_error('hasPathMarks two inputs', @() hasPathMarks_mex(worked, 1), three);
  check_error('hasPathMarks four inputs', @() hasPathMarks_mex(worked, 1, 2, 3), three);
  bad = {0, -1, 4, 0.5, NaN, Inf, -Inf, [], zeros(1, 0), single(1), int32(1), true, '1', sparse(1)};
  for k = 1:numel(bad)
    check_error(sprintf('hasPathMarks bad x #%d', k), @() hasPathMarks_mex(worked, bad{k}, 1), badNode);
    check_error(sprintf('hasPathMarks bad y #%d', k), @() hasPathMarks_mex(worked, 1, bad{k}), badNode);
  end
  check_error('hasPathMarks 0-by-0 graph', @() hasPathMarks_mex(zeros(0), 1, 1), badNode);
end
