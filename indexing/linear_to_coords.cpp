#include "linear_to_coords.hpp"

#include "conversions.hpp"

namespace indexing {

void linearToCoords(const double* dims, const double* ind, std::uint64_t dimCount, std::uint64_t indexCount,
                    double* out) {
  for (std::uint64_t i = 0; i < indexCount; ++i) {
    // The 0-based index not yet turned into subscripts; 0 wraps to 2^32 - 1.
    std::uint32_t rest = wrapToUint32(ind[i]) - 1u;
    for (std::uint64_t j = 0; j < dimCount; ++j) {
      // The remainder takes the truncated dimension, the quotient its own
      // double value: the two differ for a fractional dimension.
      const std::uint32_t d = wrapToUint32(dims[j]);
      out[i + j * indexCount] = static_cast<double>(rest % d + 1u);
      rest = wrapToUint32(static_cast<double>(rest) / dims[j]);
    }
  }
}

bool everyDimensionDivides(const double* dims, std::uint64_t dimCount) {
  for (std::uint64_t j = 0; j < dimCount; ++j)
    if (wrapToUint32(dims[j]) == 0) return false;
  return true;
}

}  // namespace indexing
