#include "coords_to_linear.hpp"

#include "conversions.hpp"

// Every operation rounds on its own: a fused multiply-add would change
// results beyond 2^53. The build also passes -ffp-contract=off, which GCC needs
// since it ignores the standard pragma.
#if defined(__clang__)
#pragma STDC FP_CONTRACT OFF
#elif defined(_MSC_VER)
#pragma fp_contract(off)
#endif

namespace indexing {

void coordsToLinear(const double* dims, const double* subs, std::uint64_t dimCount, std::uint64_t rowCount,
                    double* out) {
  for (std::uint64_t i = 0; i < rowCount; ++i) {
    std::uint32_t index = 1;
    std::uint32_t stride = 1;  // the product of the dimensions passed so far
    for (std::uint64_t j = 0; j < dimCount; ++j) {
      const double subscript = subs[i + j * rowCount];
      const double offset = (subscript - 1.0) * static_cast<double>(stride);
      const std::uint32_t next = wrapToUint32(offset + static_cast<double>(index));
      stride = wrapToUint32(static_cast<double>(stride) * dims[j]);
      index = next;
    }
    out[i] = static_cast<double>(index);
  }
}

}  // namespace indexing
