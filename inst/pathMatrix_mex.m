function varargout = pathMatrix_mex(varargin)
% Reachability (transitive closure): path matrix of a dense double graph.
%   P = pathMatrix_mex(G) returns the path matrix of the directed graph whose
%   adjacency matrix is G: its transitive closure without the reflexive part.
%
%   Input
%     G  n-by-n full, real double matrix. Every entry that is not 0 is an
%        edge from its row to its column: negative values, Inf and NaN too.
%
%   Result
%     P  n-by-n double matrix of zeros and ones. P(r, s) is 1 when r reaches
%        s along one or more edges, so column s lists the nodes from which s
%        can be reached. P(s, s) is 1 only when s lies on a cycle or has a
%        self-loop. A 0-by-0 G gives a 0-by-0 P.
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
%         pathsFrom_mex and pathsTo_mex.
%
%   Differs on purpose from the other functions
%     An edge is any entry other than 0, where hasPath_mex takes only 1:
%       pathMatrix_mex([0 2; 0 0]) is [0 1; 0 0].
%
%   Example
%     G = [0 1 0; 0 0 1; 0 0 0];   % edges 1 -> 2 -> 3
%     P = pathMatrix_mex(G)
%     % P = [0 1 1; 0 0 1; 0 0 0]: node 3 is reached from nodes 1 and 2.
%
%   See also pathMatrixBool_mex, pathMatrixCsc_mex, pathMatrixMarks_mex,
%   hasPath_mex.

% This file carries the help of the compiled plug-in of the same name, which
% the host runs in its place when both lie in one folder. The body below runs
% only when the plug-in is missing.
  error('graphmex:notBuilt', ['pathMatrix_mex: the compiled plug-in is missing. ' ...
        'Build it with build_mex in the graphmex folder and add the folder it ' ...
        'names to the path (mex/ by default), or install the Octave package.']);
end

%!assert (pathMatrix_mex (zeros (0)), zeros (0))
%!assert (pathMatrix_mex (0), 0)
%!assert (pathMatrix_mex (-0), 0)
%!assert (pathMatrix_mex (7), 1)
%!assert (pathMatrix_mex (NaN), 1)
%!assert (pathMatrix_mex ([0 1 0; 0 0 1; 0 0 0]), [0 1 1; 0 0 1; 0 0 0])
%!assert (pathMatrix_mex ([0 1 0; 0 0 1; 1 0 0]), ones (3))
%!assert (pathMatrix_mex ([0 0 0; 0 1 0; 0 0 0]), [0 0 0; 0 1 0; 0 0 0])
%!assert (pathMatrix_mex ([0 NaN; 0 0]), [0 1; 0 0])
%!assert (pathMatrix_mex ([0 -3; 0.5 0]), ones (2))
%!test
%! ## Against a closure by repeated boolean products.
%! G = double (mod ((1:40)' * (1:40) + (1:40), 11) == 0) .* -2.5;
%! R = double (G != 0);
%! for k = 1:40
%!   R = double ((R + R * (G != 0)) > 0);
%! endfor
%! assert (pathMatrix_mex (G), R)
%!error <1 input required\.> pathMatrix_mex ()
%!error <1 input required\.> pathMatrix_mex (1, 2)
%!error <noncomplex square non-sparse matrix of type 'double'> pathMatrix_mex (zeros (2, 3))
%!error <noncomplex square non-sparse matrix of type 'double'> pathMatrix_mex (sparse (eye (2)))
%!error <noncomplex square non-sparse matrix of type 'double'> pathMatrix_mex (single (eye (2)))
%!error <noncomplex square non-sparse matrix of type 'double'> pathMatrix_mex (int32 (eye (2)))
%!error <noncomplex square non-sparse matrix of type 'double'> pathMatrix_mex (true (2))
%!error <noncomplex square non-sparse matrix of type 'double'> pathMatrix_mex (eye (2) * 1i)

%!demo
%! G = [0 1 0 0; 0 0 1 0; 0 0 0 0; 0 0 1 1];  # 1 -> 2 -> 3, and 4 -> 3 with a self-loop
%! P = pathMatrix_mex (G)                     # P(r, s) = 1 when r reaches s
%! pathMatrix_mex ([0 2; 0 0])                # any entry other than 0 is an edge
