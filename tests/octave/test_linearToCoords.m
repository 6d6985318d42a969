function test_linearToCoords()
% Linear indices to subscripts as a caller sees them.
  notDouble = 'Inputs must be full (non-sparse) arrays of type ''double''.';
  dimsShort = ['dims has fewer elements than its longer side (an empty 0-by-k or k-by-0 array); ' ...
               'give a vector of dimensions.'];
  indShort = ['ind has fewer elements than its longer side (an empty 0-by-k or k-by-0 array); ' ...
              'give a vector of indices.'];
  noDivisor = ['Every dimension must truncate to a nonzero value modulo 2^32 (not 0, NaN, Inf or ' ...
               'below 1 in magnitude).'];

  % The documented cases.
  rows3 = [2 3 1; 3 4 2; 1 1 1];
  check_equal('linearToCoords one index', linearToCoords_mex([3 4 2], 8), [2 3 1]);
  check_equal('linearToCoords column', linearToCoords_mex([3 4 2], [8; 24; 1]), rows3);
  check_equal('linearToCoords row', linearToCoords_mex([3 4 2], [8 24 1]), rows3);
  check_equal('linearToCoords dims column', linearToCoords_mex([3; 4; 2], [8 24 1]), rows3);
  check_equal('linearToCoords last subscript wraps', linearToCoords_mex([3 4 2], 25), [1 1 1]);
  check_equal('linearToCoords one dimension wraps', linearToCoords_mex(3, 7), 1);
  check_equal('linearToCoords 0, 2^32, NaN, 0.5', linearToCoords_mex([3 4 2], [0 2^32 NaN 0.5]), repmat([1 2 2], 4, 1));
  check_equal('linearToCoords 2^32 + 1', linearToCoords_mex([3 4 2], 2^32 + 1), [1 1 1]);
  check_equal('linearToCoords -1', linearToCoords_mex([3 4 2], -1), [3 1 2]);
  check_equal('linearToCoords fractional index', linearToCoords_mex([3 4 2], 1.9), [1 1 1]);
  check_equal('linearToCoords fractional dimension', linearToCoords_mex([2.5 4], 5), [1 2]);
  check_equal('linearToCoords whole dimension', linearToCoords_mex([2 4], 5), [1 3]);
  check_equal('linearToCoords empty dims', linearToCoords_mex(zeros(0), [8 24 1]), zeros(3, 0));
  check_equal('linearToCoords empty ind', linearToCoords_mex([3 4 2], []), zeros(0, 3));
  check_equal('linearToCoords empty ind, dims unread', linearToCoords_mex([0 NaN], []), zeros(0, 2));
  check_equal('linearToCoords complex: real part', linearToCoords_mex([3 4 2] + 1i, 8 + 2i), [2 3 1]);

  % Against a model of the documented arithmetic, on seeded messy indices
  % and dimensions that divide.
  rand('seed', 41);
  for trial = 1:60
    k = 1 + mod(trial, 5);
    dims = messy_doubles(1, k, 9);
    dims(wrap_to_uint32(dims) == 0) = 7;
    ind = messy_doubles(1 + mod(trial, 2) * 39, 40 - mod(trial, 2) * 39, 200);
    kept = {dims, ind};
    check_equal(sprintf('linearToCoords model trial %d', trial), ...
                linearToCoords_mex(dims, ind), model_linear_to_coords(dims, ind));
    check_equal(sprintf('linearToCoords inputs kept trial %d', trial), {dims, ind}, kept);
  end

  % Indices inside the array agree with ind2sub, and coordsToLinear undoes them.
  rand('seed', 42);
  for trial = 1:40
    k = 2 + mod(trial, 4);
    dims = floor(rand(1, k) * 12) + 1;
    ind = floor(rand(50, 1) * prod(dims)) + 1;
    subs = cell(1, k);
    [subs{:}] = ind2sub(dims, ind);
    check_equal(sprintf('linearToCoords ind2sub trial %d', trial), linearToCoords_mex(dims, ind), [subs{:}]);
    check_equal(sprintf('linearToCoords round trip %d', trial), ...
                coordsToLinear_mex(dims, linearToCoords_mex(dims, ind)), ind);
  end
  big = [65536 65535];
  ind = [1; 2^32 - 65536; 123456789; 2^31];
  [r, c] = ind2sub(big, ind);
  check_equal('linearToCoords ind2sub up to 2^32 - 65536', linearToCoords_mex(big, ind), [r c]);

  % What it refuses, before anything is created.
  check_error('linearToCoords no input', @() linearToCoords_mex(), '2 inputs required.');
  check_error('linearToCoords one input', @() linearToCoords_mex([3 4]), '2 inputs required.');
  check_error('linearToCoords three inputs', @() linearToCoords_mex([3 4], 1, 1), '2 inputs required.');
  bad = {single([3 4]), int32([3 4]), uint8([3 4]), true(1, 2), 'ab', sparse([3 4])};
  names = {'single', 'int32', 'uint8', 'logical', 'char', 'sparse'};
  for b = 1:numel(bad)
    check_error(['linearToCoords dims ' names{b}], @() linearToCoords_mex(bad{b}, 1), notDouble);
    check_error(['linearToCoords ind ' names{b}], @() linearToCoords_mex([3 4], bad{b}), notDouble);
  end
  check_error('linearToCoords ind 0-by-3', @() linearToCoords_mex([3 4], zeros(0, 3)), indShort);
  check_error('linearToCoords ind 3-by-0', @() linearToCoords_mex([3 4], zeros(3, 0)), indShort);
  check_error('linearToCoords dims 0-by-2', @() linearToCoords_mex(zeros(0, 2), 1), dimsShort);
  for d = {0, -0, 0.5, -0.5, NaN, Inf, -Inf, 2^32, -2^32, 2^64}
    check_error(sprintf('linearToCoords dimension %g', d{1}), @() linearToCoords_mex([3 d{1} 2], 8), noDivisor);
  end
end

function subs = model_linear_to_coords(dims, ind)
% The documented steps: the remainder by the truncated dimension, the
% quotient by the dimension's own double value.
  ind = ind(:);
  rest = mod(wrap_to_uint32(ind) - 1, 2^32);
  k = max(size(dims));
  subs = zeros(numel(ind), k);
  for j = 1:k
    subs(:, j) = mod(rest, wrap_to_uint32(dims(j))) + 1;
    rest = wrap_to_uint32(rest / dims(j));
  end
end
