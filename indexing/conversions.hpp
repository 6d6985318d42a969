// The conversions of doubles to integers that the index kernels use, one
// function per rule. Each is defined for every double (NaN, the infinities and
// huge values included) and gives the same bits on every compiler and
// processor: out-of-range values are handled in double before any cast, since
// casting them is undefined in C++ and saturates on some processors.
#pragma once

#include <cstdint>
#include <limits>

#include "graph/ieee_floats.hpp"

namespace indexing {

// Truncates x toward zero to a signed 64-bit integer, NaN, the infinities and
// values outside that range giving -2^63, then keeps the low 32 bits. So
// [0, 2^32) gives its integer part, other |x| < 2^63 their integer part modulo
// 2^32, and NaN, the infinities and |x| >= 2^63 give 0.
inline std::uint32_t wrapToUint32(double x) {
  const bool fits = x >= -0x1p63 && x < 0x1p63;  // false for NaN
  const std::int64_t truncated =
      fits ? static_cast<std::int64_t>(x) : std::numeric_limits<std::int64_t>::min();
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(truncated));
}

// The length n that count makes its column, truncated toward zero:
//   0 <= x < 2^64            its integer part (above 2^63 through x - 2^63);
//   -2^63 < x < 0            2^64 plus its integer part, so (-1, 0) gives 0;
//   NaN, x >= 2^64, x <= -2^63   2^63.
inline std::uint64_t truncateToSize(double x) {
  constexpr std::uint64_t k2To63 = std::uint64_t{1} << 63;
  if (x >= 0.0 && x < 0x1p63) return static_cast<std::uint64_t>(x);
  if (x >= 0x1p63 && x < 0x1p64) return static_cast<std::uint64_t>(x - 0x1p63) + k2To63;
  if (x > -0x1p63 && x < 0.0) return static_cast<std::uint64_t>(static_cast<std::int64_t>(x));
  return k2To63;
}

// The 0-based slot that a 1-based value v counts for: v - 1.0 in double,
// truncated toward zero to a signed 32-bit integer. False, and `slot`
// untouched, when that slot lies outside 0..n-1 or beyond 2^31 - 1 (0,
// negative values, NaN, the infinities and v >= n + 1 among them), so the
// value is never counted outside the column.
inline bool slotOf(double v, std::uint64_t n, std::int32_t& slot) {
  const double zeroBased = v - 1.0;
  if (!(zeroBased > -1.0 && zeroBased < 0x1p31)) return false;  // truncates into 0..2^31-1
  const auto truncated = static_cast<std::int32_t>(zeroBased);
  if (static_cast<std::uint64_t>(truncated) >= n) return false;
  slot = truncated;
  return true;
}

}  // namespace indexing
