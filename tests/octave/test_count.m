function test_count()
% Occurrence counts as a caller sees them.

  % The documented cases.
  check_equal('count repeats', count([1 3 3], 4), [1; 0; 2; 0]);
  check_equal('count no values', count([], 3), [0; 0; 0]);
  check_equal('count any shape', count([1 2; 2 1], 2), [2; 2]);
  check_equal('count n truncated', count([1 2], 2.9), [1; 1]);
  check_equal('count first element of n', count([1 2], [2 5]), [1; 1]);
  check_equal('count 2.7', count(2.7, 3), [0; 1; 0]);
  check_equal('count 1.99', count(1.99, 3), [1; 0; 0]);
  check_equal('count 0.5', count(0.5, 3), [1; 0; 0]);
  check_equal('count n 0', count([], 0), zeros(0, 1));
  check_equal('count n -0.5', count([], -0.5), zeros(0, 1));
  check_equal('count third input ignored', count([1 1], 2, 99), [2; 0]);
  % Values without a slot are skipped.
  check_equal('count skips 0, negatives, NaN', count([0 -1 -0.5 NaN -Inf 2], 3), [0; 1; 0]);
  check_equal('count skips values above n', count([4 5 Inf 1e300 2^31 + 1 3.999], 3), [0; 0; 1]);

  % Against a model of the documented arithmetic, on seeded messy values.
  rand('seed', 51);
  for trial = 1:60
    n = floor(rand() * 30) + mod(trial, 2) * 0.75;
    values = messy_doubles(1 + mod(trial, 3), 60, 35);
    kept = values;
    check_equal(sprintf('count model trial %d', trial), count(values, n), model_count(values, n));
    check_equal(sprintf('count input kept trial %d', trial), values, kept);
  end

  % Whole values from 1 to n agree with accumarray.
  rand('seed', 52);
  for trial = 1:30
    n = floor(rand() * 50) + 1;
    values = floor(rand(1, 200) * n) + 1;
    check_equal(sprintf('count accumarray trial %d', trial), count(values, n), accumarray(values(:), 1, [n 1]));
  end

  % A call count cannot serve safely creates no result: a caller who asks for
  % one gets the host's error, a statement that asks for none gets nothing.
  unserved = {{}, {[1 2]}, {single([1 2]), 2}, {[1 2], single(2)}, {int32([1 2]), 2}, ...
              {[1 2], int32(2)}, {true(1, 2), 2}, {'ab', 2}, {sparse([1 2]), 2}, {[1 2], sparse(2)}, ...
              {[1 2] + 1i, 2}, {[1 2], 2 + 1i}, {[1 2], []}, {[1 2], zeros(0, 3)}};
  for k = 1:numel(unserved)
    args = unserved{k};
    check_fails(sprintf('count unserved %d asked for a result', k), @() asks_for_result(args));
    try
      count(args{:});
      tally('pass', sprintf('count unserved %d as a statement', k));
    catch err
      tally('fail', sprintf('count unserved %d as a statement', k), err.message);
    end
  end
  % A column no host can hold (n of 2^60 or more, NaN, -1) is never created;
  % one too large for this host is the host's error.
  for x = {NaN, Inf, -1, 2^63, 2^61, 2^60, 2^40}
    check_fails(sprintf('count n %g asked for a result', x{1}), @() asks_for_result({1, x{1}}));
  end
end

function c = model_count(values, n)
% The slot of v is v - 1 truncated toward zero; only slots 0..n-1 count.
  slot = fix(values(:) - 1);
  inside = slot >= 0 & slot < fix(n) & slot < 2^31;  % false for NaN
  c = accumarray(slot(inside) + 1, 1, [fix(n) 1]);
end

function asks_for_result(args)
  result = count(args{:});  %#ok<NASGU>
end

function check_fails(label, fn)
  try
    fn();
    tally('fail', label, 'no error');
  catch
    tally('pass', label);
  end
end
