function varargout = hasPath_mex(varargin)
% Ancestor or descendant path query: whether x reaches y, dense double graph.
%   h = hasPath_mex(G, x, y) is 1 when node x reaches node y along one or
%   more edges of the directed graph G, and 0 otherwise. The search starts
%   at y, walks the edges backwards, depth-first, and stops as soon as it
%   meets x.
%
%   Inputs
%     G  n-by-n full, real double matrix. Only entries exactly equal to 1
%        are edges, from their row to their column: 2, 0.5, -1, Inf and NaN
%        are not (a narrower rule than that of pathMatrix_mex).
%     x  1-based node number, a double; only its first element is read, and
%        it is truncated toward zero (1.9 means node 1).
%     y  1-based node number, read like x.
%
%   Result
%     h  1-by-1 double, 0 or 1. Always 0 when x equals y, also when y lies
%        on a cycle or has a self-loop.
%
%   Messages (raised with their text alone: err.identifier is empty, as it
%   always has been; match err.message)
%     "3 inputs required."
%         when called with any other number of inputs.
%     "Input must be a noncomplex square non-sparse matrix of type 'double'."
%         when G is not square, is sparse or complex, or is not double.
%     "Node numbers x and y must be real doubles from 1 to the number of nodes."
%         when x or y is empty or not a full double array, or its first
%         element, truncated, lies outside 1..n (0, NaN, Inf, n + 1, or any
%         node of a 0-by-0 graph).
%     "Input has more than 2147483647 nodes, the most this function serves."
%     "Out of memory: no room for the plug-in's scratch space."
%
%   Differs on purpose from the other functions
%     An edge is only an entry equal to 1, where pathMatrix_mex takes any
%       entry other than 0: hasPath_mex([0 2; 0 0], 1, 2) is 0.
%     x == y gives 0, cycle or not: hasPath_mex([0 1; 1 0], 1, 1) is 0.
%     One pair, the first elements of x and y, truncated (1.9 is node 1):
%       hasPath_mex([0 1 0; 0 0 1; 0 0 0], [1 2], [3 1]) is 1, for 1 -> 3.
%
%   Example
%     G = [0 1 0; 0 0 1; 0 0 0];   % edges 1 -> 2 -> 3
%     hasPath_mex(G, 1, 3)         % 1: 1 -> 2 -> 3
%     hasPath_mex(G, 3, 1)         % 0: edges are followed forwards only
%
%   See also hasPathCsc_mex, hasPathMarks_mex, pathMatrix_mex.

% This file carries the help of the compiled plug-in of the same name, which
% the host runs in its place when both lie in one folder. The body below runs
% only when the plug-in is missing.
  error('graphmex:notBuilt', ['hasPath_mex: the compiled plug-in is missing. ' ...
        'Build it with build_mex in the graphmex folder and add the folder it ' ...
        'names to the path (mex/ by default), or install the Octave package.']);
end

%!shared chain, cycle
%! chain = [0 1 0; 0 0 1; 0 0 0];
%! cycle = [0 1 0; 0 0 1; 1 0 0];
%!assert (hasPath_mex (chain, 1, 3), 1)
%!assert (hasPath_mex (chain, 1, 2), 1)
%!assert (hasPath_mex (chain, 2, 3), 1)
%!assert (hasPath_mex (chain, 3, 1), 0)
%!assert (hasPath_mex (chain, 2, 1), 0)
%!assert (hasPath_mex (chain, 3, 2), 0)
%!assert (hasPath_mex (chain, 1.9, 3), 1)
%!assert (hasPath_mex (chain, [1 2], 3), 1)
%!assert (hasPath_mex (cycle, 3, 2), 1)
%!assert (hasPath_mex (cycle, 2, 2), 0)
%!assert (hasPath_mex ([0 0 0; 0 1 0; 0 0 0], 2, 2), 0)
%!assert (hasPath_mex ([0 2; 0 0], 1, 2), 0)
%!assert (hasPath_mex ([0 0.5; 0 0], 1, 2), 0)
%!assert (hasPath_mex ([0 NaN; 0 0], 1, 2), 0)
%!assert (hasPath_mex ([0 1; 0 0], 2, 1), 0)
%!assert (hasPath_mex (7, 1, 1), 0)
%!error <3 inputs required\.> hasPath_mex (chain, 1)
%!error <3 inputs required\.> hasPath_mex (chain, 1, 2, 3)
%!error <noncomplex square non-sparse matrix of type 'double'> hasPath_mex (zeros (2, 3), 1, 2)
%!error <noncomplex square non-sparse matrix of type 'double'> hasPath_mex (sparse (chain), 1, 3)
%!error <noncomplex square non-sparse matrix of type 'double'> hasPath_mex (logical (chain), 1, 3)
%!error <noncomplex square non-sparse matrix of type 'double'> hasPath_mex (chain * 1i, 1, 3)
%!error <Node numbers x and y must be real doubles> hasPath_mex (chain, 0, 1)
%!error <Node numbers x and y must be real doubles> hasPath_mex (chain, 1, 4)
%!error <Node numbers x and y must be real doubles> hasPath_mex (chain, NaN, 1)
%!error <Node numbers x and y must be real doubles> hasPath_mex (chain, [], 1)
%!error <Node numbers x and y must be real doubles> hasPath_mex (zeros (0), 1, 1)

%!demo
%! G = [0 1 0; 0 0 1; 0 0 0];  # 1 -> 2 -> 3
%! hasPath_mex (G, 1, 3)       # 1
%! hasPath_mex (G, 3, 1)       # 0: edges are followed forwards only
%! hasPath_mex (2 * G, 1, 3)   # 0: only entries equal to 1 are edges
