/*
 * Tallies values into their slots in one pass, with slotOf rejecting whatever would index outside
 * counts.
 */
#include "count_indices.hpp"

#include "conversions.hpp"

namespace indexing {

void countIndices(const double* values, std::uint64_t valueCount, double* counts, std::uint64_t n) {
  for (std::uint64_t i = 0; i < valueCount; ++i) {
    std::int32_t slot = 0;
    if (slotOf(values[i], n, slot)) counts[slot] += 1.0;
  }
}

}  // namespace indexing
