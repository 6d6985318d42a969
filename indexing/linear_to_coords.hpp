// 1-based column-major linear indices to rows of 1-based subscripts, in
// unsigned 32-bit arithmetic over doubles.
#pragma once

#include <cstdint>

namespace indexing {

// Row i of out (indexCount rows, dimCount columns, column-major) holds the
// subscripts of ind[i] in an array of dimensions dims[0..dimCount-1]; every
// subscript, the last included, wraps at its own dimension. Needs, when
// indexCount is not 0, every dimension to pass everyDimensionDivides.
void linearToCoords(const double* dims, const double* ind, std::uint64_t dimCount, std::uint64_t indexCount,
                    double* out);

// True when no dimension converts to 0 under wrapToUint32, that is when each
// can serve linearToCoords as a divisor.
bool everyDimensionDivides(const double* dims, std::uint64_t dimCount);

}  // namespace indexing
