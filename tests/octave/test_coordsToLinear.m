function test_coordsToLinear()
% Subscripts to linear indices as a caller sees them.
  notDouble = 'Inputs must be full (non-sparse) arrays of type ''double''.';
  dimsShort = ['dims has fewer elements than its longer side (an empty 0-by-k or k-by-0 array); ' ...
               'give a vector of dimensions.'];
  fewColumns = 'subs must have a column for every dimension in dims.';

  % The documented cases.
  rows3 = [2 3 1; 3 4 2; 1 1 1];
  check_equal('coordsToLinear 3x4x2', coordsToLinear_mex([3 4 2], rows3), [8; 24; 1]);
  check_equal('coordsToLinear dims column', coordsToLinear_mex([3; 4; 2], rows3), [8; 24; 1]);
  check_equal('coordsToLinear beyond a dimension', coordsToLinear_mex([3 4 2], [1 1 5]), 49);
  check_equal('coordsToLinear negative partial index', coordsToLinear_mex([3 4 2], [1 0 1]), 2^32 - 2);
  check_equal('coordsToLinear sum 2^32 wraps', ...
              coordsToLinear_mex([65536 65536 7], [65536 65536 1; 65535 65536 1]), [0; 2^32 - 1]);
  check_equal('coordsToLinear extra columns', coordsToLinear_mex([3 4 2], [2 3 1 7]), 8);
  check_equal('coordsToLinear last dimension unused', coordsToLinear_mex([3 4 NaN], rows3), [8; 24; 1]);
  check_equal('coordsToLinear empty dims', coordsToLinear_mex(zeros(0), [2 3]), 1);
  check_equal('coordsToLinear no rows', coordsToLinear_mex([3 4 2], zeros(0, 3)), zeros(0, 1));
  check_equal('coordsToLinear no rows, []', coordsToLinear_mex([3 4 2], []), zeros(0, 1));
  check_equal('coordsToLinear NaN subscript', coordsToLinear_mex([3 4], [NaN 2]), 3);
  check_equal('coordsToLinear NaN dimension', coordsToLinear_mex([NaN 4], [2 3]), 2);
  check_equal('coordsToLinear fractions', coordsToLinear_mex([3 4], [1 1.5; 1.5 1; 2.7 1]), [2; 1; 2]);
  check_equal('coordsToLinear fractional dimension', coordsToLinear_mex([2.5 4], [1 2]), 3);
  % A product that rounds, then a sum: fused into one rounding it would give 3758096384.
  check_equal('coordsToLinear rounds twice', coordsToLinear_mex([2^32 - 1 1], [257 2^29 + 2]), 3758096896);
  check_equal('coordsToLinear complex: real part', coordsToLinear_mex([3 4 2] + 5i, [2 3 1] - 1i), 8);

  % Against a model of the documented arithmetic, on seeded messy inputs.
  rand('seed', 31);
  for trial = 1:60
    k = mod(trial, 6);
    dims = messy_doubles(1, k, 9);
    if k == 0
      dims = zeros(0);
    end
    subs = messy_doubles(40, k + mod(trial, 2), 9);
    if mod(trial, 3) == 0
      dims = dims';
    end
    kept = {dims, subs};
    check_equal(sprintf('coordsToLinear model trial %d', trial), ...
                coordsToLinear_mex(dims, subs), model_coords_to_linear(dims, subs));
    check_equal(sprintf('coordsToLinear inputs kept trial %d', trial), {dims, subs}, kept);
  end

  % Whole subscripts inside the array agree with sub2ind.
  rand('seed', 32);
  for trial = 1:40
    k = 2 + mod(trial, 4);
    dims = floor(rand(1, k) * 12) + 1;
    subs = floor(rand(50, k) .* dims) + 1;
    args = num2cell(subs, 1);
    check_equal(sprintf('coordsToLinear sub2ind trial %d', trial), ...
                coordsToLinear_mex(dims, subs), sub2ind(dims, args{:}));
  end
  big = [65536 65535];
  subs = [1 1; 65536 65535; 12345 54321; 65535 65535];
  check_equal('coordsToLinear sub2ind up to 2^32 - 1', coordsToLinear_mex(big, subs), ...
              sub2ind(big, subs(:, 1), subs(:, 2)));

  % What it refuses, before anything is created.
  check_error('coordsToLinear no input', @() coordsToLinear_mex(), '2 inputs required.');
  check_error('coordsToLinear one input', @() coordsToLinear_mex([3 4]), '2 inputs required.');
  check_error('coordsToLinear three inputs', @() coordsToLinear_mex([3 4], [1 1], 1), '2 inputs required.');
  bad = {single([3 4]), int32([3 4]), uint8([3 4]), true(1, 2), 'ab', sparse([3 4])};
  names = {'single', 'int32', 'uint8', 'logical', 'char', 'sparse'};
  for b = 1:numel(bad)
    check_error(['coordsToLinear dims ' names{b}], @() coordsToLinear_mex(bad{b}, [1 1]), notDouble);
    check_error(['coordsToLinear subs ' names{b}], @() coordsToLinear_mex([3 4], bad{b}), notDouble);
  end
  check_error('coordsToLinear dims 0-by-3', @() coordsToLinear_mex(zeros(0, 3), [1 1 1]), dimsShort);
  check_error('coordsToLinear dims 3-by-0', @() coordsToLinear_mex(zeros(3, 0), [1 1 1]), dimsShort);
  check_error('coordsToLinear subs too narrow', @() coordsToLinear_mex([3 4 2], [1 1]), fewColumns);
  % An empty subs may claim more rows than any result could hold.
  check_error('coordsToLinear result too large', @() coordsToLinear_mex([], zeros(2^61, 0)), ...
              'The result would have more elements than any host can hold.');
end

function linear = model_coords_to_linear(dims, subs)
% The documented steps, each double operation rounded on its own.
  index = ones(size(subs, 1), 1);
  stride = 1;
  for j = 1:max(size(dims))
    index = wrap_to_uint32((subs(:, j) - 1) * stride + index);
    stride = wrap_to_uint32(stride * dims(j));
  end
  linear = index;
end
