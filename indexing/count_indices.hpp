// Occurrence counts of the slots 1..n over a vector of 1-based values.
#pragma once

#include <cstdint>

namespace indexing {

// Adds 1.0 to counts[slotOf(v)] for each of the valueCount values, in storage
// order. counts holds n zero-filled elements and is not cleared here; a value
// without a slot in 0..n-1 is skipped.
void countIndices(const double* values, std::uint64_t valueCount, double* counts, std::uint64_t n);

}  // namespace indexing
