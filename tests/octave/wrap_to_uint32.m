function w = wrap_to_uint32(x)
% WRAP_TO_UINT32  The index conversions' rule for turning a double into an
% unsigned 32-bit value, elementwise, returned as doubles: truncate toward zero
% (NaN, the infinities and magnitudes of 2^63 or more give 0), then take the
% non-negative remainder modulo 2^32. Each step is exact in double.
  t = fix(x);
  t(isnan(x) | abs(x) >= 2^63) = 0;
  w = t - floor(t / 2^32) * 2^32;
end
