function varargout = count(varargin)
% Counts: how often each slot 1..n is hit by a set of 1-based values.
%   c = count(values, n) returns an n-by-1 double column whose element v
%   tells how many of values fall on v, like accumarray(values(:), 1, [n 1])
%   for whole values from 1 to n.
%
%   Inputs
%     values  full double array of any shape; every element is read once.
%             A value counts for its integer part (2.7 counts for 2), and
%             every value with 0 < v < 2 counts for 1.
%     n       full double array; its first element, truncated toward zero,
%             is the length of the result (2.9 gives 2). Further inputs are
%             ignored.
%
%   Result
%     c       n-by-1 double column of counts; count([], 3) gives [0; 0; 0],
%             and count([], 0) an empty 0-by-1 column.
%
%   Limits
%     count raises no error of its own, and it never reads or writes outside
%     an array. Values whose slot lies outside 1..n (0, negative values, NaN,
%     n + 1 or more) are not counted. A call it cannot serve (fewer than two
%     inputs, an input that is not a full real double array, an empty n, an
%     n asking for 2^60 rows or more, NaN and -1 among them)
%     returns no result, so the host reports the missing value to the caller.
%     In MATLAB, this count shadows the string function of the same name
%     while its folder is on the path.
%
%   Differs on purpose from the other functions
%     Input it cannot serve gives no result rather than an error:
%       count(int32([1 2 2]), 3) shows nothing, and x = count(int32([1 2 2]), 3)
%       fails with the host's message about the missing value.
%
%   Example
%     c = count([1 3 3], 4)
%     % c = [1; 0; 2; 0]
%
%   See also coordsToLinear_mex, linearToCoords_mex, accumarray.

% This file carries the help of the compiled plug-in of the same name, which
% the host runs in its place when both lie in one folder. The body below runs
% only when the plug-in is missing.
  error('graphmex:notBuilt', ['count: the compiled plug-in is missing. ' ...
        'Build it with build_mex in the graphmex folder and add the folder it ' ...
        'names to the path (mex/ by default), or install the Octave package.']);
end

%!assert (count ([1 3 3], 4), [1; 0; 2; 0])
%!assert (count ([], 3), [0; 0; 0])
%!assert (count ([1 2; 2 1], 2), [2; 2])
%!assert (count ([1 2], 2.9), [1; 1])
%!assert (count ([1 2], [2 5]), [1; 1])
%!assert (count (2.7, 3), [0; 1; 0])
%!assert (count (1.99, 3), [1; 0; 0])
%!assert (count (0.5, 3), [1; 0; 0])
%!assert (count ([], 0), zeros (0, 1))
%!assert (count ([], -0.5), zeros (0, 1))
%!assert (count ([1 1], 2, 99), [2; 0])
%!test
%! ## Whole values from 1 to n: the host's own accumarray.
%! v = mod ((1:500)' * 7, 13) + 1;
%! assert (count (v, 13), accumarray (v, 1, [13 1]))
%! assert (count (v', 15), accumarray (v, 1, [15 1]))

%!demo
%! c = count ([1 3 3], 4)     # [1; 0; 2; 0]
%! c = count ([1 3 3 9], 4)   # 9 lies outside 1..4: not counted
