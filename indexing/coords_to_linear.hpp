// Rows of 1-based subscripts to 1-based column-major linear indices, in
// unsigned 32-bit arithmetic over doubles.
#pragma once

#include <cstdint>

namespace indexing {

// out[i] is the linear index of row i of subs (rowCount rows, column-major,
// at least dimCount columns) in an array of dimensions dims[0..dimCount-1].
// Each step rounds every double operation and wraps modulo 2^32 as
// wrapToUint32 does, so results beyond 2^32 wrap and subscripts outside their
// dimension simply enter the formula.
void coordsToLinear(const double* dims, const double* subs, std::uint64_t dimCount, std::uint64_t rowCount,
                    double* out);

}  // namespace indexing
