// The byte format that a fuzz input is read in: how bytes become the host
// arrays of one call. Read front to back; past the end every byte reads as 0,
// so any byte string is a call.
//
//   call    := header array{nrhs}
//   header  := one byte h: nrhs = h % 5 (0 to 4 inputs), nlhs = 1 - (h / 5) % 2
//   array   := class dims elements
//   class   := one byte: bits 0-3 the class (ClassId; 12 to 15 read as double),
//              0x10 sparse, 0x20 complex, 0x40 three dimensions, 0x80 square
//   dims    := three dimension bytes with 0x40, else one with 0x80, else two.
//              A byte below 0xE0 is that number, one from 0xE0 on picks
//              kBoundaryDims. Unless some dimension is 0 (the array then holds
//              nothing, however large the others), every dimension above
//              kMaxSide (kMaxSide3 for three) is taken modulo that cap plus
//              one, so no array holds more than 4096 elements.
//   dense   := one element per position, column-major, then as many imaginary
//              parts when complex. A double element is a byte: below
//              kFirstSpecial that whole number, up to kRaw a kSpecialValues
//              entry, kRaw the next 8 bytes as the value's bits, above kRaw a
//              quarter step (b - kRaw - 1) / 4 - 8. Logical elements are one
//              byte, true when odd; every other class takes its raw bytes.
//   sparse  := double, or logical when the class is logical, never 3-D; n is
//              always capped (its column starts are memory), m only when square
//              (so a sparse array may have 2^32 rows). Per column the stored
//              rows: for m <= kMaxSide an 8-byte little-endian bit mask of
//              rows, else a count byte (modulo kMaxSparseRows + 1) and as many
//              8-byte row numbers modulo m, sorted and without repeats. Then,
//              for double, one element per stored entry (and imaginary parts).
//              The structure is always well formed, as the host guarantees.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

#include "arrays.hpp"

namespace fuzzinput {

constexpr int kMaxInputs = 4;
constexpr mwSize kMaxSide = 64;
constexpr mwSize kMaxSide3 = 16;
constexpr std::size_t kMaxSparseRows = 3;

constexpr std::uint8_t kSparse = 0x10;
constexpr std::uint8_t kComplex = 0x20;
constexpr std::uint8_t kThreeDims = 0x40;
constexpr std::uint8_t kSquare = 0x80;

constexpr std::uint8_t kFirstBoundaryDim = 0xE0;
// Dimensions at the limits of node numbers, unsigned counters and doubles.
constexpr mwSize kBoundaryDims[] = {
    0,
    1,
    2,
    3,
    kMaxSide,
    kMaxSide + 1,
    0x7FFFFFFFu,
    0x80000000u,
    0x80000001u,
    0xFFFFFFFFu,
    1ull << 32,
    (1ull << 32) + 1,
    (1ull << 53) + 1,
    1ull << 62,
    0x7FFFFFFFFFFFFFFFull,
};
constexpr std::size_t kBoundaryDimCount = sizeof kBoundaryDims / sizeof kBoundaryDims[0];

constexpr std::uint8_t kFirstSpecial = 70;
constexpr double kSpecialValues[] = {
    -0.0,
    -1.0,
    -2.0,
    -3.0,
    0.5,
    -0.5,
    1.5,
    1.9,
    2.5,
    2.7,
    0.9999999999999999,
    1.0000000000000002,
    2.0000000000000004,
    2.9999999999999996,
    std::numeric_limits<double>::quiet_NaN(),
    -std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    2147483647.0,
    2147483648.0,
    2147483649.0,
    2147483648.5,
    -2147483648.0,
    -2147483649.0,
    4294967295.0,
    4294967296.0,
    4294967297.0,
    65535.0,
    65536.0,
    9007199254740992.0,  // 2^53; 2^53 + 1 rounds to it
    9007199254740994.0,
    9223372036854775808.0,   // 2^63
    -9223372036854775808.0,  // -2^63
    18446744073709551616.0,  // 2^64
    -18446744073709551616.0,
    1e300,
    -1e300,
    5e-324,
    std::numeric_limits<double>::max(),
    -std::numeric_limits<double>::max(),
};
constexpr std::size_t kSpecialCount = sizeof kSpecialValues / sizeof kSpecialValues[0];
constexpr std::uint8_t kRaw = static_cast<std::uint8_t>(kFirstSpecial + kSpecialCount);
static_assert(kRaw < 0xFF, "room for quarter steps after the raw marker");

// Writes calls in the format above; the seed corpus is made with it.
class SeedWriter {
 public:
  explicit SeedWriter(int nrhs, int nlhs = 1) {
    bytes_.push_back(static_cast<std::uint8_t>(nrhs + (nlhs == 1 ? 0 : 5)));
  }

  // A dense double array, real or complex, of two or three dimensions.
  SeedWriter& doubles(std::vector<mwSize> dims, const std::vector<double>& values,
                      const std::vector<double>& imag = {}) {
    classAndDims(standin::ClassId::Double, 0, dims, !imag.empty());
    for (double v : padded(values, dims)) element(v);
    if (!imag.empty())
      for (double v : padded(imag, dims)) element(v);
    return *this;
  }
  SeedWriter& doubles(mwSize m, mwSize n, const std::vector<double>& values = {}) {
    return doubles({m, n}, values);
  }
  SeedWriter& scalar(double v) { return doubles(1, 1, {v}); }

  SeedWriter& logicals(std::vector<mwSize> dims, const std::vector<std::uint8_t>& values = {}) {
    classAndDims(standin::ClassId::Logical, 0, dims, false);
    std::vector<std::uint8_t> all(values);
    all.resize(count(dims), 0);
    bytes_.insert(bytes_.end(), all.begin(), all.end());
    return *this;
  }

  // A zero-filled array of any class (raw bytes of zeros).
  SeedWriter& zeros(standin::ClassId id, std::vector<mwSize> dims, bool complex = false) {
    classAndDims(id, 0, dims, complex);
    const std::size_t raw = count(dims) * standin::elementSize(id) * (complex ? 2 : 1);
    bytes_.insert(bytes_.end(), raw, 0);
    return *this;
  }

  // A sparse m-by-n array storing the non-zero positions of `pattern`
  // (column-major), double entries holding `stored`.
  SeedWriter& sparse(mwSize m, mwSize n, const std::vector<std::uint8_t>& pattern, bool logical = false,
                     double stored = 1.0, bool complex = false) {
    classAndDims(logical ? standin::ClassId::Logical : standin::ClassId::Double, kSparse, {m, n}, complex);
    if (m > kMaxSide) throw std::invalid_argument("sparse seeds keep m within the side cap");
    std::size_t storedCount = 0;
    for (mwSize c = 0; c < n; ++c) {
      std::uint64_t mask = 0;
      for (mwSize r = 0; r < m; ++r)
        if (!pattern.empty() && pattern[r + m * c]) mask |= std::uint64_t{1} << r;
      for (int k = 0; k < 8; ++k) bytes_.push_back(static_cast<std::uint8_t>(mask >> (8 * k)));
      for (; mask != 0; mask &= mask - 1) ++storedCount;
    }
    if (!logical)
      for (std::size_t k = 0; k < storedCount * (complex ? 2 : 1); ++k) element(stored);
    return *this;
  }

  // A sparse n-by-n double array storing the entries of a full one (column-
  // major) that compare unequal to 0, with their values.
  SeedWriter& sparseValues(mwSize n, const std::vector<double>& full) {
    std::vector<std::uint8_t> nonZero(full.size());
    std::vector<double> stored;
    for (std::size_t k = 0; k < full.size(); ++k) nonZero[k] = full[k] != 0.0;
    sparse(n, n, nonZero, false, 0.0);
    // The values just written as 0 take their places: each stored element is
    // one byte (whole numbers below kFirstSpecial) or a raw double.
    for (std::size_t k = 0; k < full.size(); ++k)
      if (nonZero[k]) stored.push_back(full[k]);
    bytes_.resize(bytes_.size() - stored.size());
    for (double v : stored) element(v);
    return *this;
  }

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  static std::size_t count(const std::vector<mwSize>& dims) {
    std::size_t total = 1;
    for (mwSize d : dims) total *= static_cast<std::size_t>(d);
    return total;
  }
  static std::vector<double> padded(std::vector<double> values, const std::vector<mwSize>& dims) {
    values.resize(count(dims), 0.0);
    return values;
  }

  void classAndDims(standin::ClassId id, std::uint8_t flags, const std::vector<mwSize>& dims, bool complex) {
    if (dims.size() == 3) flags |= kThreeDims;
    if (dims.size() == 2 && dims[0] == dims[1]) flags |= kSquare;
    if (complex) flags |= kComplex;
    bytes_.push_back(static_cast<std::uint8_t>(static_cast<int>(id) | flags));
    if (flags & kSquare)
      dim(dims[0]);
    else
      for (mwSize d : dims) dim(d);
  }

  void dim(mwSize d) {
    if (d <= kMaxSide) {
      bytes_.push_back(static_cast<std::uint8_t>(d));
      return;
    }
    for (std::size_t k = 0; k < kBoundaryDimCount; ++k)
      if (kBoundaryDims[k] == d) {
        bytes_.push_back(static_cast<std::uint8_t>(kFirstBoundaryDim + k));
        return;
      }
    throw std::invalid_argument("dimension not expressible in a seed");
  }

  void element(double v) {
    if (v >= 0 && v < kFirstSpecial && v == std::floor(v) && !std::signbit(v)) {
      bytes_.push_back(static_cast<std::uint8_t>(v));
      return;
    }
    for (std::size_t k = 0; k < kSpecialCount; ++k)
      if (std::memcmp(&kSpecialValues[k], &v, sizeof v) == 0) {
        bytes_.push_back(static_cast<std::uint8_t>(kFirstSpecial + k));
        return;
      }
    bytes_.push_back(kRaw);
    std::uint8_t raw[8];
    std::memcpy(raw, &v, 8);
    bytes_.insert(bytes_.end(), raw, raw + 8);
  }

  std::vector<std::uint8_t> bytes_;
};

}  // namespace fuzzinput
