function test_path_matrix_closure()
% The four path matrices against a closure by repeated products: every graph
% of up to four nodes, in each input form, the doubles with edges of every odd
% value (NaN, the infinities, negative, denormal) and -0 as a non-edge; and
% seeded graphs of every benchmark class, the DAG of density 50% and the 200
% blocks among them. Octave's sparse matrices hold their rows sorted and once;
% shuffled and repeated rows are the C++ tests' (closure_kernel_test.cpp).
  here = fileparts(mfilename('fullpath'));
  benchDir = fullfile(fileparts(fileparts(here)), 'bench', 'octave');
  addpath(benchDir);
  cleanup = onCleanup(@() rmpath(benchDir));

  values = [1, -3, NaN, Inf, -Inf, 0.5, realmin / 2^10];
  bad = {};
  for n = 0:4
    for bits = 0:2^(n * n) - 1
      E = reshape(mod(floor(bits ./ 2 .^ (0:n * n - 1)), 2) ~= 0, n, n);
      G = zeros(n);
      G(E) = values(mod(bits + find(E), numel(values)) + 1);
      G(~E & mod(reshape(1:n * n, n, n), 2) == 0) = -0;
      [P, M] = forms(E);
      expected = reference_closure(E);
      B = pathMatrixBool_mex(E);
      agree = isequal(pathMatrix_mex(G), double(expected)) && islogical(B) && isequal(B, expected ~= 0) && ...
              isequal(pathMatrixCsc_mex(sparse(double(E))), double(expected)) && ...
              isequal(pathMatrixMarks_mex(M), double(reference_closure(P)));
      if ~agree
        bad{end + 1} = sprintf('n=%d pattern %d', n, bits);
      end
    end
  end
  check_equal('path matrices: every graph of up to four nodes', bad, {});

  rand('seed', 20261225);
  randn('seed', 20261225);
  for n = [1 7 64 65 300]
    for k = 1:graph_class()
      [name, E] = graph_class(k, n);
      label = sprintf('%s, n = %d', name, n);
      G = double(E) .* (1 + 3 * randn(n));
      G(E & G == 0) = NaN;
      expected = reference_closure(E);
      [P, M] = forms(E);
      check_equal(['pathMatrix ' label], pathMatrix_mex(G), double(expected));
      check_equal(['pathMatrixBool ' label], pathMatrixBool_mex(E), expected ~= 0);
      check_equal(['pathMatrixCsc ' label], pathMatrixCsc_mex(sparse(G)), double(reference_closure(G ~= 0)));
      check_equal(['pathMatrixMarks ' label], pathMatrixMarks_mex(M), double(reference_closure(P)));
    end
  end
end

% The edge-mark form of E: one direction of each pair joined both ways, no
% self-loops; P its directed edges. The masks stand for triu(E, 1) and
% tril(E, -1), which Octave 6 refuses for the 0-by-0 graph.
function [P, M] = forms(E)
  n = rows(E);
  above = (1:n)' < (1:n);  % row before column, 0-by-0 for n = 0
  P = (E & above) | (E & above' & ~(E & above)');
  M = 2 * P + 3 * P';
end
