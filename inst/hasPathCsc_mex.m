function varargout = hasPathCsc_mex(varargin)
% Ancestor or descendant path query: whether x reaches y, sparse graph.
%   h = hasPathCsc_mex(G, x, y) is 1 when node x reaches node y along one or
%   more edges of the directed graph whose adjacency matrix is the sparse
%   matrix G, and 0 otherwise. The search works on the compressed columns
%   of G, starts at y, walks the edges backwards and stops as soon as it
%   meets x.
%
%   Inputs
%     G  n-by-n sparse matrix, double or logical, not complex. Every stored
%        entry is an edge from its row to its column, whatever value it
%        holds: stored values are never read.
%     x  1-based node number, a double; only its first element is read, and
%        it is truncated toward zero (1.9 means node 1).
%     y  1-based node number, read like x.
%
%   Result
%     h  1-by-1 double, 0 or 1. Unlike hasPath_mex, x equal to y gives 1
%        exactly when y lies on a cycle, a stored diagonal entry (y, y)
%        included.
%
%   Messages (raised with their text alone: err.identifier is empty, as it
%   always has been; match err.message)
%     "3 inputs required."
%         when called with any other number of inputs.
%     "Input must be a noncomplex square sparse matrix."
%         when G is not square, is full, or is complex.
%     "Node numbers x and y must be real doubles from 1 to the number of nodes."
%         when x or y is empty or not a full double array, or its first
%         element, truncated, lies outside 1..n (0, NaN, Inf, n + 1, or any
%         node of a 0-by-0 graph).
%     "Input has more than 2147483648 nodes, the most this function serves."
%     "Out of memory: no room for the plug-in's scratch space."
%
%   Differs on purpose from the other functions
%     An edge is any stored entry, whatever its value.
%     x == y gives 1 when y lies on a cycle, where hasPath_mex gives 0:
%       hasPathCsc_mex(sparse([0 1; 1 0]), 1, 1) is 1.
%     One pair, the first elements of x and y, truncated (1.9 is node 1).
%
%   Example
%     G = sparse([1 2 3], [2 3 1], 1, 3, 3);   % the cycle 1 -> 2 -> 3 -> 1
%     hasPathCsc_mex(G, 1, 3)                  % 1
%     hasPathCsc_mex(G, 2, 2)                  % 1: node 2 lies on the cycle
%
%   See also hasPath_mex, hasPathMarks_mex, pathMatrixCsc_mex.

% This file carries the help of the compiled plug-in of the same name, which
% the host runs in its place when both lie in one folder. The body below runs
% only when the plug-in is missing.
  error('graphmex:notBuilt', ['hasPathCsc_mex: the compiled plug-in is missing. ' ...
        'Build it with build_mex in the graphmex folder and add the folder it ' ...
        'names to the path (mex/ by default), or install the Octave package.']);
end

%!shared chain, cycle, loop
%! chain = sparse ([1 2], [2 3], 1, 3, 3);
%! cycle = sparse ([1 2 3], [2 3 1], 1, 3, 3);
%! loop = sparse (2, 2, 1, 3, 3);
%!assert (hasPathCsc_mex (chain, 1, 3), 1)
%!assert (hasPathCsc_mex (chain, 1, 2), 1)
%!assert (hasPathCsc_mex (chain, 2, 3), 1)
%!assert (hasPathCsc_mex (chain, 3, 1), 0)
%!assert (hasPathCsc_mex (chain, 2, 1), 0)
%!assert (hasPathCsc_mex (chain, 2, 2), 0)
%!assert (hasPathCsc_mex (chain, 1.9, 3), 1)
%!assert (hasPathCsc_mex (chain, [1 2], 3), 1)
%!assert (hasPathCsc_mex (cycle, 2, 2), 1)
%!assert (hasPathCsc_mex (cycle, 3, 1), 1)
%!assert (hasPathCsc_mex (loop, 2, 2), 1)
%!assert (hasPathCsc_mex (loop, 1, 1), 0)
%!assert (hasPathCsc_mex (loop, 1, 2), 0)
%!assert (hasPathCsc_mex (sparse (1, 2, NaN, 2, 2), 1, 2), 1)
%!assert (hasPathCsc_mex (sparse (1, 2, NaN, 2, 2), 2, 1), 0)
%!assert (hasPathCsc_mex (logical (chain), 1, 3), 1)
%!assert (hasPathCsc_mex (sparse (1, 1), 1, 1), 0)
%!assert (hasPathCsc_mex (sparse (1), 1, 1), 1)
%!error <3 inputs required\.> hasPathCsc_mex (chain, 1)
%!error <3 inputs required\.> hasPathCsc_mex (chain, 1, 2, 3)
%!error <noncomplex square sparse matrix\.> hasPathCsc_mex (full (chain), 1, 3)
%!error <noncomplex square sparse matrix\.> hasPathCsc_mex (sparse (2, 3), 1, 2)
%!error <noncomplex square sparse matrix\.> hasPathCsc_mex (chain * 1i, 1, 3)
%!error <Node numbers x and y must be real doubles> hasPathCsc_mex (chain, 4, 1)
%!error <Node numbers x and y must be real doubles> hasPathCsc_mex (chain, 1, 0.5)
%!error <Node numbers x and y must be real doubles> hasPathCsc_mex (chain, Inf, 1)

%!demo
%! S = sparse ([1 2], [2 3], 1, 3, 3);   # 1 -> 2 -> 3
%! hasPathCsc_mex (S, 1, 3)              # 1
%! hasPathCsc_mex (sparse ([0 1; 1 0]), 1, 1)  # 1: node 1 lies on a cycle
