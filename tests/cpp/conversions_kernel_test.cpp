/*
 * Exercises three conversions from double to integer: the wrap to 32 bits, the truncation to a
 * 64-bit size and the choice of a slot in a column. Each gets a table of values around its
 * boundaries. The 32-bit wrap is also compared with a result derived another way, over seeded
 * random inputs on both sides of 2^63.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "indexing/conversions.hpp"

namespace {

using indexing::slotOf;
using indexing::truncateToSize;
using indexing::wrapToUint32;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMinDenormal = std::numeric_limits<double>::denorm_min();
// Besides being an ordinary value in the size table, this is the result expected for NaN, the
// infinities and magnitudes too large to convert.
constexpr std::uint64_t k2To63 = std::uint64_t{1} << 63;

// The fraction is dropped toward zero first, then the low 32 bits of the two's complement integer
// are kept: -1.5 becomes -1, hence 4294967295.
TEST(WrapToUint32, DocumentedCases) {
  const struct {
    double x;
    std::uint32_t expected;
  } cases[] = {
      {0.0, 0u},
      {-0.0, 0u},
      {kMinDenormal, 0u},
      {0.999999999999, 0u},
      {1.0, 1u},
      {1.9, 1u},
      {4294967295.0, 4294967295u},
      {4294967295.75, 4294967295u},
      {4294967296.0, 0u},  // 2^32
      {4294967297.0, 1u},
      {1099511627781.0, 5u},            // 2^40 + 5
      {-1099511627781.0, 4294967291u},  // -(2^40 + 5)
      {-0.5, 0u},                       // truncates to 0, not -1
      {-1.0, 4294967295u},
      {-1.5, 4294967295u},
      {-4294967296.0, 0u},
      {-4294967297.0, 4294967295u},
      {9007199254740993.0, 0u},        // 2^53 + 1 is no double: 2^53, low bits 0
      {9007199254740995.0, 4u},        // 2^53 + 3 rounds to 2^53 + 4
      {0x1p63 - 1024.0, 4294966272u},  // the largest double below 2^63
      {-(0x1p63 - 1024.0), 1024u},
      {0x1p63, 0u},   // outside: -2^63, low bits 0
      {-0x1p63, 0u},  // inside: -2^63 itself
      {-0x1p63 - 2048.0, 0u},
      {1e300, 0u},
      {-1e300, 0u},
      {kInf, 0u},
      {-kInf, 0u},
      {kNaN, 0u},
      {-kNaN, 0u},
  };
  for (const auto& c : cases) EXPECT_EQ(wrapToUint32(c.x), c.expected) << "x = " << c.x;
}

// An independent route to the same value: the integer part as a double, its
// exact remainder modulo 2^32, made non-negative.
std::uint32_t wrapByRemainder(double x) {
  if (std::isnan(x) || !(std::fabs(x) < 0x1p63)) return 0;
  // fmod keeps the sign of x. Truncating first matters for -0.5: it becomes -0.0 and gives 0,
  // whereas -0.5 + 2^32 would be cast to 4294967295.
  double r = std::fmod(std::trunc(x), 0x1p32);
  if (r < 0) r += 0x1p32;
  return static_cast<std::uint32_t>(r);
}

TEST(WrapToUint32, AgreesWithTheExactRemainderAcrossAllMagnitudes) {
  std::mt19937_64 rng(4102);
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-4, 66);
  for (int k = 0; k < 200000; ++k) {
    // The two draws may happen in either order, depending on the compiler. That is harmless,
    // because the expected value is computed from x itself.
    const double x = std::ldexp(mantissa(rng), exponent(rng));
    ASSERT_EQ(wrapToUint32(x), wrapByRemainder(x)) << "x = " << x;
  }
}

// Below 2^64 a non-negative value is truncated. A negative one down to -2^63 is truncated and then
// taken modulo 2^64, so -2.5 becomes -2 and then 2^64 - 2.
TEST(TruncateToSize, EveryRowOfTheRule) {
  const struct {
    double x;
    std::uint64_t expected;
  } cases[] = {
      {0.0, 0u},
      {-0.0, 0u},
      {2.9, 2u},
      {9007199254740992.0, 9007199254740992u},
      {0x1p63 - 1024.0, k2To63 - 1024u},
      {0x1p63, k2To63},
      {0x1p63 + 2048.0, k2To63 + 2048u},
      {0x1p64 - 2048.0, ~std::uint64_t{0} - 2047u},
      {0x1p64, k2To63},
      {1e300, k2To63},
      {kInf, k2To63},
      {-0.5, 0u},
      {-kMinDenormal, 0u},
      {-1.0, ~std::uint64_t{0}},
      {-2.5, ~std::uint64_t{0} - 1u},
      {-0x1p63 + 1024.0, k2To63 + 1024u},
      {-0x1p63, k2To63},
      {-kInf, k2To63},
      {kNaN, k2To63},
  };
  for (const auto& c : cases) EXPECT_EQ(truncateToSize(c.x), c.expected) << "x = " << c.x;
}

// The slot is the integer part of v - 1.0, so 2.7 gives 1. For 0.5 the difference -0.5 truncates
// to slot 0, while 0.0 gives -1 and no slot.
TEST(SlotOf, CountsTheIntegerPartOfValuesInsideTheColumn) {
  constexpr std::int32_t kNone = -1;
  const struct {
    double v;
    std::uint64_t n;
    std::int32_t expected;  // kNone: no slot
  } cases[] = {
      {1.0, 4, 0},
      {4.0, 4, 3},
      {4.99, 4, 3},
      {5.0, 4, kNone},
      {2.7, 3, 1},
      {1.99, 3, 0},
      {0.5, 3, 0},
      {0x1p-53, 3, 0},      // v - 1.0 is exactly 2^-53 - 1
      {0x1p-54, 3, kNone},  // v - 1.0 rounds to -1.0
      {0.0, 3, kNone},
      {-0.0, 3, kNone},
      {-0.5, 3, kNone},
      {-3.0, 3, kNone},
      {kNaN, 3, kNone},
      {kInf, 3, kNone},
      {-kInf, 3, kNone},
      {1.0, 0, kNone},
      {0.5, 0, kNone},
      {2147483647.0, std::uint64_t{1} << 32, 2147483646},
      {2147483648.0, std::uint64_t{1} << 32, 2147483647},
      {2147483648.5, std::uint64_t{1} << 32, 2147483647},  // 2^31 - 0.5 truncates into range
      {2147483649.0, std::uint64_t{1} << 32, kNone},       // slot 2^31 does not fit
      {1e300, ~std::uint64_t{0}, kNone},
  };
  for (const auto& c : cases) {
    // Starting from kNone means a refused value must also leave -1 here, not just return false.
    std::int32_t slot = kNone;
    const bool counted = slotOf(c.v, c.n, slot);
    EXPECT_EQ(counted, c.expected != kNone) << "v = " << c.v << ", n = " << c.n;
    EXPECT_EQ(slot, c.expected) << "v = " << c.v << ", n = " << c.n;
  }
}

}  // namespace
