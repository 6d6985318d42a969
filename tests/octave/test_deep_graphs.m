function test_deep_graphs()
% Chains through every node, so that a search nests as deep as the graph: the
% sparse query on 2,000,000 nodes would need far more than the host's call
% stack if it recursed.
  n = 2000000;
  chain = sparse(1:n - 1, 2:n, 1, n, n);
  deep('hasPathCsc_mex', sprintf('1 reaches %d', n), @() hasPathCsc_mex(chain, 1, n), 1);
  deep('hasPathCsc_mex', sprintf('%d does not reach 1', n), @() hasPathCsc_mex(chain, n, 1), 0);

  n = 3000;
  dense = diag(ones(1, n - 1), 1);
  marks = 2 * dense + 3 * dense.';
  deep('hasPath_mex', sprintf('dense chain of %d', n), @() hasPath_mex(dense, 1, n), 1);
  deep('hasPathMarks_mex', sprintf('edge-mark chain of %d', n), @() hasPathMarks_mex(marks, 1, n), 1);
  deep('pathMatrixCsc_mex', sprintf('sparse chain of %d', n), @() pathMatrixCsc_mex(sparse(dense)), triu(ones(n), 1));

  % The path matrices scan n candidates for every node entered, n^3 / 2 in all.
  n = 1000;
  dense = diag(ones(1, n - 1), 1);
  closure = triu(ones(n), 1);
  deep('pathMatrix_mex', sprintf('dense chain of %d', n), @() pathMatrix_mex(dense), closure);
  deep('pathMatrixBool_mex', sprintf('logical chain of %d', n), @() pathMatrixBool_mex(dense ~= 0), closure ~= 0);
  deep('pathMatrixMarks_mex', sprintf('edge-mark chain of %d', n), @() pathMatrixMarks_mex(2 * dense + 3 * dense.'), ...
       closure);
end

function deep(fn, label, call, expected)
  label = sprintf('%s deep: %s', fn, label);
  if exist(fn) ~= 3
    tally('fail', label, [fn ' is not built']);
  else
    check_equal(label, call(), expected);
  end
end
