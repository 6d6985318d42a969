// Creating a gateway's result, zero-filled, m-by-n, double or logical.
//
// Octave copies every element of a result that a plug-in created into an array
// of its own after the call, and faults in a fresh block for the copy; an
// array that Octave made itself it returns as it is. So on Octave a result of
// kHostMadeElements elements or more is asked of the host, builtin('zeros', m,
// n) or builtin('false', m, n) through mexCallMATLABWithTrap, and the kernel
// writes into that array's data; smaller results, and every result on MATLAB
// (docs/platforms.md), come from the plain creation functions. `builtin`
// passes over a user's own zeros.m or false.m, whose answer could share its
// data with a variable of the user's; whatever answers is still checked (real,
// full, two dimensions, the class and size asked for) and otherwise dropped
// for the plain creation.
//
// Both creations fill the result with zeros, and the kernels that rely on it
// keep it: count adds into its column (and creates it plainly, needing the
// array library alone). The path matrices, the set searches and the index
// conversions write every element of their results.
#pragma once

#include <cstdint>

#include "boundary.hpp"
#include "messages.hpp"
#include "mex_api.hpp"

// The hosts whose call returns the arrays they make as they are: Octave, and
// the stand-in host, which plays it in the tests.
#if defined(HAVE_OCTAVE) || defined(STANDIN_HOST)
#define GRAPHMEX_HOST_MADE_RESULTS 1
#else
#define GRAPHMEX_HOST_MADE_RESULTS 0
#endif

namespace host {

// 2^15 elements: 256 KB of doubles, 32 KB of logicals. Measured in Octave
// 7.3, the host's array pays from there on for both classes and costs about
// 2 µs more a call below (docs/performance.md).
inline constexpr std::uint64_t kHostMadeElements = std::uint64_t{1} << 15;

enum class ResultClass { Double, Logical };

#if GRAPHMEX_HOST_MADE_RESULTS

namespace detail {

// Destroys the arrays a host call took and gave back, however the call ends.
class CallArrays {
 public:
  CallArrays() = default;
  CallArrays(const CallArrays&) = delete;
  CallArrays& operator=(const CallArrays&) = delete;
  ~CallArrays() {
    for (mxArray* a : arrays_) mxDestroyArray(a);  // null is allowed
  }
  mxArray*& operator[](int k) { return arrays_[k]; }
  mxArray** data() { return arrays_; }

 private:
  mxArray* arrays_[3] = {nullptr, nullptr, nullptr};
};

inline bool isResultOf(const mxArray* a, ResultClass resultClass, std::uint64_t m, std::uint64_t n) {
  const bool rightClass = resultClass == ResultClass::Double ? isDouble(a) : isLogical(a);
  return rightClass && !isSparse(a) && !isComplex(a) && mxGetNumberOfDimensions(a) == 2 && rows(a) == m &&
         columns(a) == n && mxGetData(a) != nullptr;
}

// The host's zeros or false of m-by-n, or null when what answered is not
// that; a failed call (out of memory) ends the call with kNoRoomForResult.
inline mxArray* hostMadeResult(ResultClass resultClass, std::uint64_t m, std::uint64_t n) {
  CallArrays in;
  in[0] = mxCreateString(resultClass == ResultClass::Double ? "zeros" : "false");
  in[1] = mxCreateDoubleScalar(static_cast<double>(m));
  in[2] = mxCreateDoubleScalar(static_cast<double>(n));
  CallArrays out;
  CallArrays error;
  error[0] = mexCallMATLABWithTrap(1, out.data(), 3, in.data(), "builtin");
  if (error[0] != nullptr) refuse(kNoRoomForResult);
  if (out[0] == nullptr || !isResultOf(out[0], resultClass, m, n)) return nullptr;
  mxArray* result = out[0];
  out[0] = nullptr;
  return result;
}

}  // namespace detail

#endif

inline mxArray* createResult(ResultClass resultClass, std::uint64_t m, std::uint64_t n) {
#if GRAPHMEX_HOST_MADE_RESULTS
  if (m != 0 && n >= kHostMadeElements / m + (kHostMadeElements % m != 0))  // m * n >= the cut-over
    if (mxArray* a = detail::hostMadeResult(resultClass, m, n)) return a;
#endif
  return resultClass == ResultClass::Double ? createDoubleMatrix(m, n) : createLogicalMatrix(m, n);
}

inline mxArray* createDoubleResult(std::uint64_t m, std::uint64_t n) {
  return createResult(ResultClass::Double, m, n);
}
inline mxArray* createLogicalResult(std::uint64_t m, std::uint64_t n) {
  return createResult(ResultClass::Logical, m, n);
}

}  // namespace host
