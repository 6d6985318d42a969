// The one place that includes the host's header. Array queries and data access
// come back in fixed-width types, whatever widths and signs the host uses for
// mwSize and mwIndex; only the index arrays keep the host's mwIndex, which the
// sparse kernels read in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "mex.h"

// The complex API the build selects: separate real and imaginary blocks
// (mex -R2017b, what build_mex and the CMake build ask for, and Octave's
// default), or interleaved pairs (mex -R2018a, or MX_HAS_INTERLEAVED_COMPLEX
// set to 1, which Octave's mex.h honours too). Octave's header always defines
// the macro, as 0 or 1; MATLAB's defines it for -R2018a only.
#if defined(MX_HAS_INTERLEAVED_COMPLEX) && MX_HAS_INTERLEAVED_COMPLEX
#define GRAPHMEX_INTERLEAVED_COMPLEX 1
#else
#define GRAPHMEX_INTERLEAVED_COMPLEX 0
#endif

namespace host {

static_assert(sizeof(mwSize) == 8 && sizeof(mwIndex) == 8,
              "the plug-ins bind the host's large-array API: 64-bit sizes and indices");

inline std::uint64_t rows(const mxArray* a) { return static_cast<std::uint64_t>(mxGetM(a)); }
inline std::uint64_t columns(const mxArray* a) { return static_cast<std::uint64_t>(mxGetN(a)); }
inline std::uint64_t elementCount(const mxArray* a) {
  return static_cast<std::uint64_t>(mxGetNumberOfElements(a));
}
// Every dimension, for the messages that say a size and for telling a
// vector from an N-d array (mxGetN folds the trailing dimensions together).
inline std::uint64_t dimensionCount(const mxArray* a) {
  return static_cast<std::uint64_t>(mxGetNumberOfDimensions(a));
}
inline std::uint64_t dimension(const mxArray* a, std::uint64_t k) {
  return static_cast<std::uint64_t>(mxGetDimensions(a)[k]);
}
inline const char* className(const mxArray* a) { return mxGetClassName(a); }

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

// The elements of a real double array. Under the interleaved API mxGetPr of
// a complex array ends the MEX file; complex input is read through realPart
// and RealParts alone.
#if GRAPHMEX_INTERLEAVED_COMPLEX
inline const double* doubleData(const mxArray* a) { return mxGetDoubles(a); }
inline double* doubleData(mxArray* a) { return mxGetDoubles(a); }
#else
inline const double* doubleData(const mxArray* a) { return mxGetPr(a); }
inline double* doubleData(mxArray* a) { return mxGetPr(a); }
#endif

// The real part of element k of a full double array, real or complex: the
// separate API keeps the real parts in the block mxGetPr gives, the
// interleaved one beside each imaginary part (mxGetComplexDoubles).
inline double realPart(const mxArray* a, std::uint64_t k) {
#if GRAPHMEX_INTERLEAVED_COMPLEX
  if (isComplex(a)) return mxGetComplexDoubles(a)[k].real;
#endif
  return doubleData(a)[k];
}

// The real parts of a full double array, real or complex, in element order,
// for a kernel that reads them as one block: the array's own block where it
// holds them so, else (a complex array under the interleaved API) a copy made
// here, so built before the call's output is created.
class RealParts {
 public:
  explicit RealParts(const mxArray* a) {
#if GRAPHMEX_INTERLEAVED_COMPLEX
    if (isComplex(a)) {
      copy_.resize(static_cast<std::size_t>(elementCount(a)));
      for (std::size_t k = 0; k < copy_.size(); ++k) copy_[k] = realPart(a, k);
      data_ = copy_.data();
      return;
    }
#endif
    data_ = doubleData(a);
  }
  const double* get() const { return data_; }

 private:
  const double* data_ = nullptr;
  std::vector<double> copy_;
};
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
