function varargout = pathMatrixCsc_mex(varargin)
% Reachability (transitive closure): path matrix of a sparse graph.
%   P = pathMatrixCsc_mex(G) returns the path matrix of the directed graph
%   whose adjacency matrix is the sparse matrix G, working on its compressed
%   columns without making G full.
%
%   Input
%     G  n-by-n sparse matrix, double or logical, not complex. Every stored
%        entry is an edge from its row to its column, whatever value it
%        holds: stored values are never read.
%
%   Result
%     P  n-by-n full double matrix of zeros and ones. P(r, s) is 1 when r
%        reaches s along one or more edges, so column s lists the nodes from
%        which s can be reached. P(s, s) is 1 only when s lies on a cycle or
%        has a stored diagonal entry. A logical G gives the same P as a
%        double G of the same pattern.
%
%   Messages (raised with their text alone: err.identifier is empty, as it
%   always has been; match err.message)
%     "1 input required."
%         when called with no input or with more than one.
%     "Input must be a noncomplex square sparse matrix."
%         when G is not square, is full, or is complex.
%     "Input has more than 2147483648 nodes, the most this function serves."
%     "The result would have more elements than any host can hold."
%         when G has 2^30 nodes or more: its full result would need 2^63
%         bytes or more.
%     "Out of memory: no room for the path matrix and its scratch."
%         when the result or the scratch cannot be had (in Octave; MATLAB
%         ends the call with its own error when it cannot create P),
%         followed by the bytes the call needs (8 n^2 for P, n^2 / 8 of
%         scratch bits, about 41 n more) and, from 4096 nodes, by the
%         calls that answer for a set of nodes without a path matrix:
%         pathsFrom_mex and pathsTo_mex.
%
%   Differs on purpose from the other functions
%     An edge is any stored entry, whatever its value:
%       pathMatrixCsc_mex(sparse([0 2; 0 0])) is [0 1; 0 0].
%
%   Example
%     G = sparse([1 2], [2 3], 1, 3, 3);   % edges 1 -> 2 -> 3
%     P = pathMatrixCsc_mex(G)
%     % P = [0 1 1; 0 0 1; 0 0 0], a full double matrix.
%
%   See also pathMatrix_mex, pathMatrixBool_mex, hasPathCsc_mex.

% This file carries the help of the compiled plug-in of the same name, which
% the host runs in its place when both lie in one folder. The body below runs
% only when the plug-in is missing.
  error('graphmex:notBuilt', ['pathMatrixCsc_mex: the compiled plug-in is missing. ' ...
        'Build it with build_mex in the graphmex folder and add the folder it ' ...
        'names to the path (mex/ by default), or install the Octave package.']);
end

%!assert (pathMatrixCsc_mex (sparse (0, 0)), zeros (0))
%!assert (pathMatrixCsc_mex (sparse (3, 3)), zeros (3))
%!assert (pathMatrixCsc_mex (sparse ([1 2], [2 3], 1, 3, 3)), [0 1 1; 0 0 1; 0 0 0])
%!assert (pathMatrixCsc_mex (sparse ([1 2 3], [2 3 1], 1, 3, 3)), ones (3))
%!assert (pathMatrixCsc_mex (sparse (2, 2, 1, 3, 3)), [0 0 0; 0 1 0; 0 0 0])
%!assert (pathMatrixCsc_mex (sparse (1, 2, NaN, 2, 2)), [0 1; 0 0])
%!assert (pathMatrixCsc_mex (sparse (logical ([0 1; 0 0]))), [0 1; 0 0])
%!test
%! ## Against a closure by repeated boolean products.
%! E = mod ((1:40)' * (1:40) + (1:40), 11) == 0;
%! R = double (E);
%! for k = 1:40
%!   R = double ((R + R * E) > 0);
%! endfor
%! assert (pathMatrixCsc_mex (sparse (E)), R)
%! assert (pathMatrixCsc_mex (sparse (double (E))), R)
%!error <1 input required\.> pathMatrixCsc_mex ()
%!error <1 input required\.> pathMatrixCsc_mex (sparse (1), sparse (1))
%!error <noncomplex square sparse matrix\.> pathMatrixCsc_mex (eye (2))
%!error <noncomplex square sparse matrix\.> pathMatrixCsc_mex (sparse (2, 3))
%!error <noncomplex square sparse matrix\.> pathMatrixCsc_mex (sparse ([1i 0; 0 1]))

%!demo
%! S = sparse ([1 2], [2 3], 1, 3, 3);  # 1 -> 2 -> 3
%! P = pathMatrixCsc_mex (S)            # a dense double result
%! pathMatrixCsc_mex (sparse ([0 2; 0 0]))
