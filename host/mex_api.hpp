// The one place that includes the host's header. Array queries and data access
// come back in fixed-width types, whatever widths and signs the host uses for
// mwSize and mwIndex; only the index arrays keep the host's mwIndex, which the
// sparse kernels read in place.
#pragma once

#include <cstdint>

#include "mex.h"

namespace host {

static_assert(sizeof(mwSize) == 8 && sizeof(mwIndex) == 8,
              "the plug-ins bind the host's large-array API: 64-bit sizes and indices");

inline std::uint64_t rows(const mxArray* a) { return static_cast<std::uint64_t>(mxGetM(a)); }
inline std::uint64_t columns(const mxArray* a) { return static_cast<std::uint64_t>(mxGetN(a)); }
inline std::uint64_t elementCount(const mxArray* a) {
  return static_cast<std::uint64_t>(mxGetNumberOfElements(a));
}

// Host booleans count as true when their low byte is non-zero.
inline bool isTrue(bool b) { return (static_cast<unsigned>(b) & 0xFFu) != 0; }
inline bool isSparse(const mxArray* a) { return isTrue(mxIsSparse(a)); }
inline bool isDouble(const mxArray* a) { return isTrue(mxIsDouble(a)); }
inline bool isLogical(const mxArray* a) { return isTrue(mxIsLogical(a)); }
inline bool isComplex(const mxArray* a) { return isTrue(mxIsComplex(a)); }
inline bool isSquare(const mxArray* a) { return rows(a) == columns(a); }
inline bool isEmpty(const mxArray* a) { return elementCount(a) == 0; }
inline bool isFullDouble(const mxArray* a) { return isDouble(a) && !isSparse(a); }
inline bool isFullRealDouble(const mxArray* a) { return isFullDouble(a) && !isComplex(a); }

inline const double* doubleData(const mxArray* a) { return mxGetPr(a); }
inline double* doubleData(mxArray* a) { return mxGetPr(a); }
// Logical elements are one byte each, 0 or 1.
inline const std::uint8_t* logicalData(const mxArray* a) {
  return static_cast<const std::uint8_t*>(mxGetData(a));
}
inline std::uint8_t* logicalData(mxArray* a) { return static_cast<std::uint8_t*>(mxGetData(a)); }
// The host's index arrays, in the host's own index type (size_t on MATLAB, a
// signed 64-bit integer on Octave): the sparse kernels take that type as it is.
inline const mwIndex* columnStarts(const mxArray* a) { return mxGetJc(a); }
inline const mwIndex* rowNumbers(const mxArray* a) { return mxGetIr(a); }

// True when an m-by-n double matrix has a byte count that a signed 64-bit
// size holds. A host asked for more may compute a wrapped size and hand out a
// block too small for the elements it reports.
inline bool fitsDoubleMatrix(std::uint64_t m, std::uint64_t n) {
  constexpr std::uint64_t kMaxElements = (std::uint64_t{1} << 63) / sizeof(double) - 1;
  return m == 0 || n <= kMaxElements / m;  // m * n <= kMaxElements, without overflow
}

inline mxArray* createDoubleMatrix(std::uint64_t m, std::uint64_t n) {
  return mxCreateDoubleMatrix(static_cast<mwSize>(m), static_cast<mwSize>(n), mxREAL);
}
inline mxArray* createLogicalMatrix(std::uint64_t m, std::uint64_t n) {
  return mxCreateLogicalMatrix(static_cast<mwSize>(m), static_cast<mwSize>(n));
}

}  // namespace host
