function varargout = pathsFrom_mex(varargin)
% Descendants of a set of nodes: reachability from them, in any stored graph.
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
%     nodes  the set: its 1-based node numbers, a full real double vector
%            of whole numbers from 1 to n in any orientation (a 1-by-1-by-k
%            array too; repeats count once, and an empty array of any shape
%            gives the empty set); or a logical vector of exactly n elements,
%            true at the nodes of the set, such as the result R of this or
%            another set function. A matrix or an N-d array with more than
%            one dimension other than 1 (1-by-2-by-2) is refused, not read as
%            a list.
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
%     Each error carries the identifier graphmex:pathsFrom_mex:<what>, the
%     <what> named first below, for try/catch (err.identifier); its text
%     is the sentence quoted, followed by what the call received.
%     inputCount      "2 inputs required."
%         when called with any other number of inputs.
%     notGraphMatrix  "Input must be a noncomplex square matrix: sparse, or non-sparse of type 'double' or 'logical'."
%         when G is not square, is complex, or is full of another class;
%         followed by what G is (G is a 2-by-3 double array) and, for
%         another numeric class, that double(G) has the same edges.
%     nodesNotDouble  "nodes must be a noncomplex non-sparse vector of type 'double' (or empty), or a logical vector with one element per node."
%         when nodes is of another class, complex, or sparse; followed by
%         what it is (nodes is a 1-by-1 int32 array) and, where one serves,
%         the call that does: double(nodes), full(nodes).
%     nodesNotVector  the same text, when nodes is not empty and has more
%         than one dimension other than 1; followed by its size.
%     maskLength      the same text, when nodes is logical and has other
%         than n elements; followed by numel(nodes), n, and find(nodes),
%         which gives the node numbers it marks.
%     nodeNotWhole    "Every element of nodes must be a whole number from 1 to the number of nodes."
%         when an element is a fraction or NaN; followed by which one and
%         its value (nodes(2) is 1.5).
%     nodeOutOfRange  the same text, when an element is a whole number
%         outside 1..n, Inf included; followed by which one, its value
%         and n (nodes(2) is 4 and G has 3 nodes).
%     tooManyNodes    "Input has more than 2147483647 nodes, the most this function serves."
%         for a full G, followed by n;
%                     "Input has more than 2147483648 nodes, the most this function serves."
%         for a sparse G, followed by n.
%     outOfMemory     "Out of memory: no room for the plug-in's scratch space."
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
%     R = pathsFrom_mex(G, 1);     % a result is a set too, as a logical mask:
%     pathsTo_mex(G, R)'          % 1 1 1 0: the nodes that reach 2 or 3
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
%!error <nodes is a 1-by-1 int32 array; double\(nodes\)> pathsFrom_mex (G, int32 (1))
%!error <nodes is a 2-by-2 double array> pathsFrom_mex (G, [1 2; 3 4])
%!error <nodes\(1\) is 1.5\.> pathsFrom_mex (G, 1.5)
%!error <nodes\(2\) is 5 and G has 4 nodes\.> pathsFrom_mex (G, [1 5])
%!error <Every element of nodes must be a whole number> pathsFrom_mex (G, NaN)
%!error <nodes is a 1-by-2-by-2 double array> pathsFrom_mex (G, ones (1, 2, 2))
%!error <numel\(nodes\) 2, but G has 4 nodes> pathsFrom_mex (G, [true true])
%!error id=graphmex:pathsFrom_mex:nodeOutOfRange pathsFrom_mex (G, 0)
%!error id=graphmex:pathsFrom_mex:nodeNotWhole pathsFrom_mex (G, NaN)
%!error id=graphmex:pathsFrom_mex:nodesNotVector pathsFrom_mex (G, ones (2, 1, 2))
%!error id=graphmex:pathsFrom_mex:maskLength pathsFrom_mex (G, true)
%!error id=graphmex:pathsFrom_mex:inputCount pathsFrom_mex (G)
%!assert (pathsFrom_mex (G, logical ([1 0 0 0])), pathsFrom_mex (G, 1))
%!assert (pathsFrom_mex (G, logical ([0; 1; 0; 1])), pathsFrom_mex (G, [2 4]))
%!assert (pathsFrom_mex (G, false (4, 1)), false (4, 1))
