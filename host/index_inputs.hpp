// Checks and getters of the index conversion gateways. Each refuses, before
// any output exists, an input that the kernel would read outside of or divide
// by zero with. A call with nothing to convert reads neither dims nor subs, so
// their shapes are then free, as the documented empty cases need.
#pragma once

#include <algorithm>
#include <cstdint>

#include "boundary.hpp"
#include "indexing/linear_to_coords.hpp"
#include "messages.hpp"
#include "mex_api.hpp"

namespace host {

// A full array of class double. Complex arrays pass: their real parts are
// read, through RealParts.
inline void checkFullDouble(const mxArray* a) {
  if (!isFullDouble(a)) refuse(kNotFullDouble);
}

// The length of a vector input: the larger of its row and column counts.
inline std::uint64_t getVectorLength(const mxArray* a) { return std::max(rows(a), columns(a)); }

// dims holds the dimCount dimensions that the kernel reads as soon as it has
// anything to convert; an empty 0-by-k or k-by-0 dims holds fewer.
inline void checkDims(const mxArray* dims, std::uint64_t dimCount, std::uint64_t toConvert) {
  if (toConvert > 0 && elementCount(dims) < dimCount) refuse(kDimsTooShort);
}

// subs has a column for every dimension, read in each of its rows.
inline void checkSubscriptColumns(const mxArray* subs, std::uint64_t dimCount) {
  if (rows(subs) > 0 && columns(subs) < dimCount) refuse(kTooFewSubscriptColumns);
}

// ind holds the indexCount indices that the kernel reads.
inline void checkIndices(const mxArray* ind, std::uint64_t indexCount) {
  if (elementCount(ind) < indexCount) refuse(kIndTooShort);
}

// Every dimension is a divisor once there is an index to convert.
inline void checkDivisors(const double* dims, std::uint64_t dimCount, std::uint64_t indexCount) {
  if (indexCount > 0 && !indexing::everyDimensionDivides(dims, dimCount)) refuse(kZeroDimension);
}

}  // namespace host
