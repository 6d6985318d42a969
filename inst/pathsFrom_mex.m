function varargout = pathsFrom_mex(varargin)
% pathsFrom_mex  Descendants of a set of nodes: reachability from them in a directed graph.
%   R = pathsFrom_mex(G, nodes) returns the n-by-1 logical column that is
%   true at s when some node of `nodes` reaches s along one or more edges of
%   the directed graph whose adjacency matrix is G: the descendants of the
%   set, the nodes reachable from it. It is any(P(nodes, :), 1).' for the
%   path matrix P of G, found by one search from all the nodes together,
%   without P.
%
%   Inputs
%     G      n-by-n matrix, not complex: full double (an edge from r to c
%            is an entry G(r, c) that is not 0, NaN included, as for
%            pathMatrix_mex), full logical, or sparse double or logical
%            (every stored entry is an edge, whatever value it holds; stored
%            values are never read and G is never made full).
%     nodes  the 1-based node numbers of the set: a full real double vector
%            of whole numbers from 1 to n, in any orientation; repeats count
%            once, and an empty array gives the empty set.
%
%   Result
%     R  n-by-1 logical. A node of the set is true only when a node of the
%        set reaches it along one or more edges: a single node only when it
%        lies on a cycle or has a self-loop, as on the diagonal of P.
%
%   Cost
%     Time O(n + m) for a sparse G with m stored entries, O(n^2) reads for a
%     full one; every node is expanded at most once. Scratch about n / 2 bytes;
%     for a sparse G, where a search must follow edges forwards along rows,
%     also the rows of G's pattern, 8 (n + 1) + 4 m bytes, made once and only
%     when the search needs them; when they cannot be had, the search goes
%     on without them, in time that grows with the depth of the graph. No
%     recursion, no depth limit.
%
%   Messages
%     "2 inputs required."
%         when called with any other number of inputs.
%     "Input must be a noncomplex square matrix: sparse, or non-sparse of type 'double' or 'logical'."
%         when G is not square, is complex, or is full of another class.
%     "nodes must be a noncomplex non-sparse vector of type 'double' (or empty)."
%         when nodes is of another class, complex, sparse, or a matrix.
%     "Every element of nodes must be a whole number from 1 to the number of nodes."
%         when an element is not a whole number, lies outside 1..n, or is
%         NaN or Inf.
%     "Input has more than 2147483647 nodes, the most this function serves."
%         for a full G.
%     "Input has more than 2147483648 nodes, the most this function serves."
%         for a sparse G.
%     "Out of memory: no room for the plug-in's scratch space."
%
%   Differs on purpose from the other functions
%     An edge of a full double G is any entry other than 0, as for
%       pathMatrix_mex, where hasPath_mex takes only entries equal to 1:
%       pathsFrom_mex([0 2; 0 0], 1)' is 0 1.
%     A node of the set is in R only along one or more edges, as on the
%       diagonal of P: pathsFrom_mex([0 1; 0 0], 1)' is 0 1.
%     Every node number is checked, where the queries truncate the first
%       element: pathsFrom_mex([0 1; 0 0], 1.9) raises an error.
%
%   Example
%     G = sparse([1 2 3], [2 3 2], 1, 4, 4);   % 1 -> 2 -> 3 -> 2, node 4 alone
%     pathsFrom_mex(G, 1)'        % 0 1 1 0: node 1 lies on no cycle
%     pathsFrom_mex(G, 2)'        % 0 1 1 0: node 2 lies on the cycle 2 -> 3 -> 2
%     pathsFrom_mex(G, [1 4])'    % 0 1 1 0
%     pathsFrom_mex(G, [])'       % 0 0 0 0
%
%   See also pathsTo_mex, pathsFromMarks_mex, pathMatrix_mex, pathMatrixCsc_mex.

% This file carries the help of the compiled plug-in of the same name, which
% the host runs in its place when both lie in one folder. The body below runs
% only when the plug-in is missing.
  error('graphmex:notBuilt', ['pathsFrom_mex: the compiled plug-in is missing. ' ...
        'Build it with build_mex in the graphmex folder and add the folder it ' ...
        'names to the path (mex/ by default), or install the Octave package.']);
end

%!demo
%! ## The descendants of node 1 in a sparse random graph of 10^5 nodes.
%! n = 1e5;
%! G = sprand (n, n, 3 / n);
%! R = pathsFrom_mex (G, 1);
%! printf ("node 1 reaches %d of %d nodes\n", nnz (R), n);

%!shared G
%! G = sparse ([1 2 3], [2 3 2], 1, 4, 4);
%!assert (pathsFrom_mex (G, 1), logical ([0; 1; 1; 0]))
%!assert (pathsFrom_mex (G, 2), logical ([0; 1; 1; 0]))
%!assert (pathsFrom_mex (G, 4), false (4, 1))
%!assert (pathsFrom_mex (G, [4 1 1]), logical ([0; 1; 1; 0]))
%!assert (pathsFrom_mex (G, zeros (0, 1)), false (4, 1))
%!assert (pathsFrom_mex (full (G), [1; 4]), logical ([0; 1; 1; 0]))
%!assert (pathsFrom_mex (full (G) ~= 0, 3), logical ([0; 1; 1; 0]))
%!assert (pathsFrom_mex (G ~= 0, 1), logical ([0; 1; 1; 0]))
%!assert (pathsFrom_mex (sparse (2, 2, 1, 3, 3), 2), logical ([0; 1; 0]))
%!assert (pathsFrom_mex ([0 NaN; 0 0], 1), logical ([0; 1]))
%!assert (pathsFrom_mex (zeros (0), []), false (0, 1))
%!error <2 inputs required\.> pathsFrom_mex (G)
%!error <noncomplex square matrix> pathsFrom_mex (single (full (G)), 1)
%!error <noncomplex square matrix> pathsFrom_mex (G * 1i, 1)
%!error <nodes must be a noncomplex non-sparse vector> pathsFrom_mex (G, int32 (1))
%!error <nodes must be a noncomplex non-sparse vector> pathsFrom_mex (G, [1 2; 3 4])
%!error <Every element of nodes must be a whole number> pathsFrom_mex (G, 1.5)
%!error <Every element of nodes must be a whole number> pathsFrom_mex (G, [1 5])
%!error <Every element of nodes must be a whole number> pathsFrom_mex (G, NaN)
