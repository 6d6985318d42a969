function varargout = pathMatrixBool_mex(varargin)
% Reachability (transitive closure): path matrix of a dense logical graph.
%   P = pathMatrixBool_mex(G) returns the path matrix of the directed graph
%   whose adjacency matrix is the logical matrix G, as a logical matrix: the
%   transitive closure of G without the reflexive part.
%
%   Input
%     G  n-by-n full logical matrix. Every true entry is an edge from its row
%        to its column.
%
%   Result
%     P  n-by-n logical matrix. P(r, s) is true when r reaches s along one or
%        more edges, so column s lists the nodes from which s can be reached.
%        P(s, s) is true only when s lies on a cycle or has a self-loop.
%        P is logical always, never double.
%
%   Messages (raised with their text alone: err.identifier is empty, as it
%   always has been; match err.message)
%     "1 input required."
%         when called with no input or with more than one.
%     "Input must be a noncomplex square non-sparse matrix of type 'logical'."
%         when G is not square, is sparse, or is not logical (a double
%         matrix of zeros and ones too: convert it with logical(G) or G ~= 0).
%     "Input has more than 2147483647 nodes, the most this function serves."
%     "Out of memory: no room for the path matrix and its scratch."
%         when the result or the scratch cannot be had (in Octave; MATLAB
%         ends the call with its own error when it cannot create P),
%         followed by the bytes the call needs (n^2 for P, n^2 / 8 of
%         scratch bits, about 41 n more) and, from 4096 nodes, by the
%         calls that answer for a set of nodes without a path matrix:
%         pathsFrom_mex and pathsTo_mex.
%
%   Differs on purpose from the other functions
%     P(s, s) is true when s lies on a cycle, where hasPath_mex(G, s, s) is
%       always 0: pathMatrixBool_mex(logical([0 1; 1 0])) is true(2).
%
%   Example
%     G = logical([0 1 0; 0 0 1; 1 0 0]);   % the cycle 1 -> 2 -> 3 -> 1
%     P = pathMatrixBool_mex(G)
%     % P = true(3): on a cycle every node reaches every node, itself too.
%
%   See also pathMatrix_mex, pathMatrixCsc_mex, pathMatrixMarks_mex.

% This file carries the help of the compiled plug-in of the same name, which
% the host runs in its place when both lie in one folder. The body below runs
% only when the plug-in is missing.
  error('graphmex:notBuilt', ['pathMatrixBool_mex: the compiled plug-in is missing. ' ...
        'Build it with build_mex in the graphmex folder and add the folder it ' ...
        'names to the path (mex/ by default), or install the Octave package.']);
end

%!assert (pathMatrixBool_mex (false (0)), false (0))
%!assert (pathMatrixBool_mex (false), false)
%!assert (pathMatrixBool_mex (true), true)
%!assert (pathMatrixBool_mex (logical ([0 1 0; 0 0 1; 0 0 0])), logical ([0 1 1; 0 0 1; 0 0 0]))
%!assert (pathMatrixBool_mex (logical ([0 1 0; 0 0 1; 1 0 0])), true (3))
%!assert (pathMatrixBool_mex (logical ([0 0 0; 0 1 0; 0 0 0])), logical ([0 0 0; 0 1 0; 0 0 0]))
%!test
%! ## Against a closure by repeated boolean products.
%! G = mod ((1:40)' * (1:40) + (1:40), 11) == 0;
%! R = double (G);
%! for k = 1:40
%!   R = double ((R + R * G) > 0);
%! endfor
%! assert (pathMatrixBool_mex (G), R > 0)
%!error <1 input required\.> pathMatrixBool_mex ()
%!error <1 input required\.> pathMatrixBool_mex (true, true)
%!error <noncomplex square non-sparse matrix of type 'logical'> pathMatrixBool_mex (eye (2))
%!error <noncomplex square non-sparse matrix of type 'logical'> pathMatrixBool_mex (sparse (true (2)))
%!error <noncomplex square non-sparse matrix of type 'logical'> pathMatrixBool_mex (true (2, 3))
%!error <noncomplex square non-sparse matrix of type 'logical'> pathMatrixBool_mex (int8 (eye (2)))
%!error <noncomplex square non-sparse matrix of type 'logical'> pathMatrixBool_mex (['ab'; 'cd'])

%!demo
%! G = logical ([0 1 0; 0 0 1; 0 0 0]);  # 1 -> 2 -> 3
%! P = pathMatrixBool_mex (G)
%! pathMatrixBool_mex (logical ([0 1; 1 0]))  # a cycle: true on the diagonal
