function x = messy_doubles(m, n, small)
% MESSY_DOUBLES  An m-by-n double array drawn from the current rand state:
% whole numbers from 1 to small, fractions, zeros, negative values, NaN, the
% infinities, whole numbers near 2^32 and values past 2^32, 2^53 and 2^63.
  kind = floor(rand(m, n) * 10);
  x = floor(rand(m, n) * small) + 1;
  pick = @(k) kind == k;
  x(pick(1)) = rand(nnz(pick(1)), 1) * small;                       % fractions
  x(pick(2)) = -floor(rand(nnz(pick(2)), 1) * small);               % 0 and negative wholes
  x(pick(3)) = -rand(nnz(pick(3)), 1) * 2^40;                       % negative, fractional
  x(pick(4)) = 2^32 + floor((rand(nnz(pick(4)), 1) - 0.5) * 2^10);  % whole, near 2^32
  x(pick(5)) = rand(nnz(pick(5)), 1) * 2^52;                        % past 2^32
  x(pick(6)) = (rand(nnz(pick(6)), 1) + 1) .* 2 .^ (53 + floor(rand(nnz(pick(6)), 1) * 12));  % past 2^53 and 2^63
  special = [NaN Inf -Inf 0.5 -0.5 2^32 -2^32 2^63 -2^63];
  x(pick(7)) = special(floor(rand(nnz(pick(7)), 1) * numel(special)) + 1);
end
