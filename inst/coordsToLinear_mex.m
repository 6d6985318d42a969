function varargout = coordsToLinear_mex(varargin)
% Subscripts to linear indices (sub2ind), in unsigned 32-bit arithmetic.
%   ind = coordsToLinear_mex(dims, subs) turns each row of subs, the
%   1-based subscripts of one element, into that element's 1-based
%   column-major linear index in an array whose dimensions are dims, like
%   sub2ind(dims, subs(:,1), subs(:,2), ...) for subscripts inside the
%   array.
%
%   Inputs
%     dims  full double vector (row or column) of the k dimensions; [] for
%           none.
%     subs  full double matrix, one row per element and at least k columns:
%           column j holds the subscripts for dimension j. Further columns
%           are ignored.
%
%   Result
%     ind   column of size(subs, 1) doubles: for whole numbers,
%           1 + sum over j of (subs(i, j) - 1) * prod(dims(1:j-1)),
%           reduced modulo 2^32, so always a whole number in 0..2^32 - 1.
%
%   Arithmetic at the limits
%     No subscript is compared with its dimension: with dims [3 4 2] the
%     row [1 1 5] gives 49. Every step is taken in double precision and
%     then truncated toward zero and reduced modulo 2^32, so fractions are
%     dropped step by step, negative partial indices wrap ([1 0 1] gives
%     2^32 - 2), and NaN or Inf sets its step to 0. The last dimension never
%     matters, and an empty dims gives 1 for every row.
%
%   Messages (raised with their text alone: err.identifier is empty, as it
%   always has been; match err.message)
%     "2 inputs required."
%         when called with any other number of inputs.
%     Inputs that would read outside an array, such as a subs with fewer
%     columns than dims has elements, a dims that is an empty 0-by-k array,
%     or an input that is not a full double array, are refused with an
%     error before any result is created.
%
%   Differs on purpose from the other functions
%     No bounds are checked, where sub2ind raises an error: the arithmetic
%       wraps, and coordsToLinear_mex([3 4], [0 0]) is 4294967293.
%
%   Example
%     dims = [3 4 2];
%     ind = coordsToLinear_mex(dims, [2 3 1; 3 4 2; 1 1 1])
%     % ind = [8; 24; 1], as sub2ind(dims, [2; 3; 1], [3; 4; 1], [1; 2; 1])
%
%   See also linearToCoords_mex, count, sub2ind.

% This file carries the help of the compiled plug-in of the same name, which
% the host runs in its place when both lie in one folder. The body below runs
% only when the plug-in is missing.
  error('graphmex:notBuilt', ['coordsToLinear_mex: the compiled plug-in is missing. ' ...
        'Build it with build_mex in the graphmex folder and add the folder it ' ...
        'names to the path (mex/ by default), or install the Octave package.']);
end

%!assert (coordsToLinear_mex ([3 4 2], [2 3 1; 3 4 2; 1 1 1]), [8; 24; 1])
%!assert (coordsToLinear_mex ([3; 4; 2], [2 3 1; 3 4 2; 1 1 1]), [8; 24; 1])
%!assert (coordsToLinear_mex ([3 4 2], [1 1 5]), 49)
%!assert (coordsToLinear_mex ([3 4 2], [1 0 1]), 2^32 - 2)
%!assert (coordsToLinear_mex ([65536 65536 7], [65536 65536 1; 65535 65536 1]), [0; 2^32 - 1])
%!assert (coordsToLinear_mex ([3 4 2], [2 3 1 7]), 8)
%!assert (coordsToLinear_mex ([3 4 NaN], [2 3 1]), 8)
%!assert (coordsToLinear_mex ([], [2 3]), 1)
%!assert (coordsToLinear_mex ([3 4 2], zeros (0, 3)), zeros (0, 1))
%!assert (coordsToLinear_mex ([3 4], [NaN 2; 1 1.5; 1.5 1; 2.7 1]), [3; 2; 1; 2])
%!assert (coordsToLinear_mex ([NaN 4], [2 3]), 2)
%!assert (coordsToLinear_mex ([2.5 4], [1 2]), 3)
%!test
%! ## Whole subscripts inside the array: the host's own sub2ind.
%! dims = [5 7 3];
%! [i, j, k] = ndgrid (1:5, 1:7, 1:3);
%! assert (coordsToLinear_mex (dims, [i(:) j(:) k(:)]), sub2ind (dims, i(:), j(:), k(:)))
%!error <2 inputs required\.> coordsToLinear_mex ([3 4])
%!error <2 inputs required\.> coordsToLinear_mex ([3 4], [1 1], 1)
%!error coordsToLinear_mex ([3 4 2], [1 1])

%!demo
%! ind = coordsToLinear_mex ([3 4 2], [2 3 1; 3 4 2])  # [8; 24], as sub2ind
%! coordsToLinear_mex ([3 4], [0 0])                  # no check: wraps to 4294967293
