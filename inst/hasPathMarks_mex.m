function varargout = hasPathMarks_mex(varargin)
% Ancestor path query in a PAG: whether x reaches y along edge marks.
%   h = hasPathMarks_mex(G, x, y) is 1 when node x reaches node y along one
%   or more directed edges of the graph stored as the edge-mark matrix G
%   (the form of partial ancestral graphs), and 0 otherwise. The search
%   starts at y, walks the directed edges backwards and stops as soon as it
%   meets x.
%
%   Inputs
%     G  n-by-n full, real double matrix. G(r, c) is the mark that the edge
%        between r and c bears at its c end: 1 a circle, 2 an arrowhead, 3 a
%        tail (0 for no edge). The pair is a directed edge r -> c exactly
%        when G(r, c) is 2 and G(c, r) is 3; no other combination is
%        followed.
%     x  1-based node number, a double; only its first element is read, and
%        it is truncated toward zero (1.9 means node 1).
%     y  1-based node number, read like x.
%
%   Result
%     h  1-by-1 double, 0 or 1. Always 0 when x equals y, also when y lies
%        on a directed cycle (where pathMatrixMarks_mex reports 1).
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
%     An edge a -> b is G(a, b) == 2 with G(b, a) == 3 alone; o-> is none.
%     x == y gives 0, cycle or not, as in hasPath_mex.
%     One pair, the first elements of x and y, truncated (1.9 is node 1).
%
%   Example
%     G = [0 2 0     % 1 -> 2 is directed: G(1,2) = 2 and G(2,1) = 3
%          3 0 2     % 2 o-> 3 is not: the mark G(3,2) at node 2 is a circle
%          0 1 0];
%     hasPathMarks_mex(G, 1, 2)   % 1
%     hasPathMarks_mex(G, 1, 3)   % 0: the circle blocks 2 -> 3
%
%   See also pathMatrixMarks_mex, hasPath_mex, hasPathCsc_mex.

% This file carries the help of the compiled plug-in of the same name, which
% the host runs in its place when both lie in one folder. The body below runs
% only when the plug-in is missing.
  error('graphmex:notBuilt', ['hasPathMarks_mex: the compiled plug-in is missing. ' ...
        'Build it with build_mex in the graphmex folder and add the folder it ' ...
        'names to the path (mex/ by default), or install the Octave package.']);
end

%!shared G, cycle
%! G = [0 2 0; 3 0 2; 0 1 0];
%! cycle = zeros (3);
%! cycle([4 8 3]) = 2;   # (1,2), (2,3), (3,1)
%! cycle([2 6 7]) = 3;   # (2,1), (3,2), (1,3)
%!assert (hasPathMarks_mex (G, 1, 2), 1)
%!assert (hasPathMarks_mex (G, 2, 1), 0)
%!assert (hasPathMarks_mex (G, 1, 3), 0)
%!test
%! H = G;
%! H(3, 2) = 3;
%! assert (hasPathMarks_mex (H, 1, 3), 1)
%! assert (hasPathMarks_mex (H, 3, 1), 0)
%!assert (hasPathMarks_mex ([0 2; 2 0], 1, 2), 0)
%!assert (hasPathMarks_mex ([0 2; 2 0], 2, 1), 0)
%!assert (hasPathMarks_mex ([0 NaN; 3 0], 1, 2), 0)
%!assert (hasPathMarks_mex ([0 2 + eps(2); 3 0], 1, 2), 0)
%!assert (hasPathMarks_mex (cycle, 1, 3), 1)
%!assert (hasPathMarks_mex (cycle, 3, 2), 1)
%!assert (hasPathMarks_mex (cycle, 2, 2), 0)
%!assert (hasPathMarks_mex (NaN, 1, 1), 0)
%!error <3 inputs required\.> hasPathMarks_mex (G, 1)
%!error <3 inputs required\.> hasPathMarks_mex (G, 1, 2, 3)
%!error <noncomplex square non-sparse matrix of type 'double'> hasPathMarks_mex (sparse (G), 1, 2)
%!error <noncomplex square non-sparse matrix of type 'double'> hasPathMarks_mex (zeros (2, 3), 1, 2)
%!error <noncomplex square non-sparse matrix of type 'double'> hasPathMarks_mex (single (G), 1, 2)
%!error <Node numbers x and y must be real doubles> hasPathMarks_mex (G, 1, 4)
%!error <Node numbers x and y must be real doubles> hasPathMarks_mex (G, -1, 1)

%!demo
%! M = [0 2 0; 3 0 2; 0 3 0];      # 1 --> 2 --> 3 (2 arrowhead, 3 tail)
%! hasPathMarks_mex (M, 1, 3)      # 1: 1 is an ancestor of 3
%! hasPathMarks_mex ([0 2; 1 0], 1, 2)  # 0: 1 o-> 2 is not a directed edge
