function varargout = pathMatrixMarks_mex(varargin)
% Ancestors in a PAG (partial ancestral graph): path matrix over edge marks.
%   P = pathMatrixMarks_mex(G) returns the path matrix over the directed
%   edges of a graph whose edges carry a mark at each end, the form in which
%   partial ancestral graphs (PAGs) are stored.
%
%   Input
%     G  n-by-n full, real double matrix. G(r, c) is the mark that the edge
%        between r and c bears at its c end: 1 a circle, 2 an arrowhead, 3 a
%        tail (0 for no edge). The pair is a directed edge r -> c exactly
%        when G(r, c) is 2 and G(c, r) is 3. Every other combination (a
%        circle at either end, arrowheads at both ends, any other value,
%        NaN, a value merely near 2 or 3) is not followed.
%
%   Result
%     P  n-by-n double matrix of zeros and ones. P(r, s) is 1 when r reaches
%        s along one or more directed edges: column s lists the nodes that
%        have a directed path to s. The diagonal of G never forms an edge;
%        P(s, s) is 1 only when s lies on a directed cycle.
%
%   Messages (raised with their text alone: err.identifier is empty, as it
%   always has been; match err.message)
%     "1 input required."
%         when called with no input or with more than one.
%     "Input must be a noncomplex square non-sparse matrix of type 'double'."
%         when G is not square, is sparse or complex, or is not double.
%     "Input has more than 2147483647 nodes, the most this function serves."
%     "Out of memory: no room for the path matrix and its scratch."
%         when the result or the scratch cannot be had (in Octave; MATLAB
%         ends the call with its own error when it cannot create P),
%         followed by the bytes the call needs (8 n^2 for P, n^2 / 8 of
%         scratch bits, about 41 n more) and, from 4096 nodes, by the
%         calls that answer for a set of nodes without a path matrix:
%         pathsFromMarks_mex and pathsToMarks_mex.
%
%   Differs on purpose from the other functions
%     An edge r -> c is G(r, c) == 2 with G(c, r) == 3 alone; o-> is none:
%       pathMatrixMarks_mex([0 2; 1 0]) is zeros(2).
%
%   Example
%     G = [0 2 0     % 1 -> 2 is directed: G(1,2) = 2 and G(2,1) = 3
%          3 0 2     % 2 o-> 3 is not: the mark G(3,2) at node 2 is a circle
%          0 1 0];
%     P = pathMatrixMarks_mex(G)
%     % P = [0 1 0; 0 0 0; 0 0 0]; with G(3,2) = 3, P(1:2, 3) becomes 1.
%
%   See also hasPathMarks_mex, pathMatrix_mex.

% This file carries the help of the compiled plug-in of the same name, which
% the host runs in its place when both lie in one folder. The body below runs
% only when the plug-in is missing.
  error('graphmex:notBuilt', ['pathMatrixMarks_mex: the compiled plug-in is missing. ' ...
        'Build it with build_mex in the graphmex folder and add the folder it ' ...
        'names to the path (mex/ by default), or install the Octave package.']);
end

%!shared G, cycle
%! G = [0 2 0; 3 0 2; 0 1 0];
%! cycle = zeros (3);
%! cycle([4 8 3]) = 2;   # (1,2), (2,3), (3,1)
%! cycle([2 6 7]) = 3;   # (2,1), (3,2), (1,3)
%!assert (pathMatrixMarks_mex (G), [0 1 0; 0 0 0; 0 0 0])
%!test
%! H = G;
%! H(3, 2) = 3;
%! assert (pathMatrixMarks_mex (H), [0 1 1; 0 0 1; 0 0 0])
%!assert (pathMatrixMarks_mex (cycle), ones (3))
%!assert (pathMatrixMarks_mex (zeros (0)), zeros (0))
%!assert (pathMatrixMarks_mex (NaN), 0)
%!assert (pathMatrixMarks_mex (2), 0)
%!assert (pathMatrixMarks_mex ([0 2; 2 0]), zeros (2))
%!assert (pathMatrixMarks_mex ([0 NaN; 3 0]), zeros (2))
%!assert (pathMatrixMarks_mex ([0 2; 3 + eps(3) 0]), zeros (2))
%!error <1 input required\.> pathMatrixMarks_mex ()
%!error <1 input required\.> pathMatrixMarks_mex (G, G)
%!error <noncomplex square non-sparse matrix of type 'double'> pathMatrixMarks_mex (zeros (2, 3))
%!error <noncomplex square non-sparse matrix of type 'double'> pathMatrixMarks_mex (sparse (G))
%!error <noncomplex square non-sparse matrix of type 'double'> pathMatrixMarks_mex (int32 (G))
%!error <noncomplex square non-sparse matrix of type 'double'> pathMatrixMarks_mex (G * 1i)

%!demo
%! M = [0 2 0; 3 0 2; 0 3 0];          # 1 --> 2 --> 3 (2 arrowhead, 3 tail)
%! P = pathMatrixMarks_mex (M)          # P(a, b) = 1: a is an ancestor of b
%! pathMatrixMarks_mex ([0 2; 1 0])     # 1 o-> 2 is not a directed edge
