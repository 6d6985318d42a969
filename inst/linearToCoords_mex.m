function varargout = linearToCoords_mex(varargin)
% Linear indices to subscripts (ind2sub), in unsigned 32-bit arithmetic.
%   subs = linearToCoords_mex(dims, ind) turns each 1-based linear index of
%   ind into the row of 1-based subscripts that the element with that index
%   has in a column-major array whose dimensions are dims, like ind2sub for
%   indices inside the array. It inverts coordsToLinear_mex.
%
%   Inputs
%     dims  full double vector (row or column) of the k dimensions, each a
%           whole number from 1 to 2^32 - 1; [] for none.
%     ind   full double vector (row or column) of linear indices.
%
%   Result
%     subs  numel(ind)-by-k double matrix; row i holds the subscripts of
%           ind(i), each a whole number in 1..2^32 - 1.
%
%   Arithmetic at the limits
%     Every subscript, the last one included, is reduced by its own
%     dimension, so an index beyond the array wraps to its start (with dims
%     [3 4 2], 25 gives [1 1 1]). Indices are truncated toward zero and
%     taken modulo 2^32: 0, NaN and any value between -1 and 1 act like
%     2^32, and -1 like 2^32 - 1. For a fractional dimension the remainder
%     uses its truncated value and the quotient its exact value.
%
%   Messages (raised with their text alone: err.identifier is empty, as it
%   always has been; match err.message)
%     "2 inputs required."
%         when called with any other number of inputs.
%     Inputs that would read outside an array or divide by zero, such as an
%     ind or dims that is an empty 0-by-k array, a dimension that truncates
%     to 0 modulo 2^32 (0, 0.5, NaN, Inf), or an input that is not a full
%     double array, are refused with an error before any result is created.
%
%   Differs on purpose from the other functions
%     No bounds are checked, where ind2sub raises an error: every subscript
%       wraps at its dimension, and linearToCoords_mex([3 4], 13) is [1 1].
%
%   Example
%     dims = [3 4 2];
%     subs = linearToCoords_mex(dims, [8; 24; 1])
%     % subs = [2 3 1; 3 4 2; 1 1 1]
%
%   See also coordsToLinear_mex, count, ind2sub.

% This file carries the help of the compiled plug-in of the same name, which
% the host runs in its place when both lie in one folder. The body below runs
% only when the plug-in is missing.
  error('graphmex:notBuilt', ['linearToCoords_mex: the compiled plug-in is missing. ' ...
        'Build it with build_mex in the graphmex folder and add the folder it ' ...
        'names to the path (mex/ by default), or install the Octave package.']);
end

%!assert (linearToCoords_mex ([3 4 2], [8; 24; 1]), [2 3 1; 3 4 2; 1 1 1])
%!assert (linearToCoords_mex ([3 4 2], [8 24 1]), [2 3 1; 3 4 2; 1 1 1])
%!assert (linearToCoords_mex ([3; 4; 2], 8), [2 3 1])
%!assert (linearToCoords_mex ([3 4 2], 25), [1 1 1])
%!assert (linearToCoords_mex (3, 7), 1)
%!assert (linearToCoords_mex ([3 4 2], [0; 2^32; NaN; 0.5]), repmat ([1 2 2], 4, 1))
%!assert (linearToCoords_mex ([3 4 2], 2^32 + 1), [1 1 1])
%!assert (linearToCoords_mex ([3 4 2], -1), [3 1 2])
%!assert (linearToCoords_mex ([3 4 2], 1.9), [1 1 1])
%!assert (linearToCoords_mex ([2.5 4], 5), [1 2])
%!assert (linearToCoords_mex ([2 4], 5), [1 3])
%!assert (linearToCoords_mex ([], [1; 2]), zeros (2, 0))
%!assert (linearToCoords_mex ([3 4 2], []), zeros (0, 3))
%!test
%! ## Indices inside the array: the host's own ind2sub.
%! dims = [5 7 3];
%! ind = (1:prod (dims))';
%! [i, j, k] = ind2sub (dims, ind);
%! assert (linearToCoords_mex (dims, ind), [i j k])
%! assert (coordsToLinear_mex (dims, linearToCoords_mex (dims, ind)), ind)
%!error <2 inputs required\.> linearToCoords_mex ([3 4])
%!error <2 inputs required\.> linearToCoords_mex ([3 4], 1, 1)
%!error linearToCoords_mex ([3 0 2], 5)

%!demo
%! subs = linearToCoords_mex ([3 4 2], [8; 24])  # [2 3 1; 3 4 2], as ind2sub
%! linearToCoords_mex ([3 4], 13)                # no check: wraps to [1 1]
