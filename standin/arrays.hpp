// The host side of the stand-in array library: what a test, a fuzz target or a
// benchmark uses to make, inspect and destroy host arrays, and the bookkeeping
// that the loader's contract checks read. Plug-ins never include this header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "matrix.h"

namespace standin {

enum class ClassId : int {
  Double,
  Single,
  Logical,
  Char,
  Int8,
  UInt8,
  Int16,
  UInt16,
  Int32,
  UInt32,
  Int64,
  UInt64,
};

// Raised by mexErrMsgTxt and mexErrMsgIdAndTxt, and by the array library when
// it cannot create an array (with the host's own identifier, kHostOutOfMemory).
// Deliberately not a std::exception, so a gateway cannot mistake it for one of
// its own.
class Raised {
 public:
  Raised(const char* identifier, const char* message) noexcept;
  const char* identifier() const noexcept { return identifier_; }
  const char* message() const noexcept { return message_; }

 private:
  char identifier_[128];
  char message_[512];
};

inline constexpr const char* kHostOutOfMemory = "MATLAB:nomem";

// A zero-filled dense array of any class and any number of dimensions (at least 2).
mxArray* createDense(ClassId id, const std::vector<mwSize>& dims, bool complex = false);
// A sparse double or logical m-by-n array with the given column starts and row
// numbers; the caller supplies a well-formed structure. Values are zero-filled;
// `valuesOf` reaches them.
mxArray* createSparse(mwSize m, mwSize n, const std::vector<mwIndex>& jc, const std::vector<mwIndex>& ir,
                      bool logical = false, bool complex = false);
void destroy(mxArray* array) noexcept;

ClassId classOf(const mxArray* array);
std::vector<mwSize> dimsOf(const mxArray* array);
std::size_t elementSize(ClassId id);
// Real (or only) element data; for a sparse array, one element per stored entry.
void* valuesOf(const mxArray* array);
void* imagOf(const mxArray* array);
std::size_t storedCount(const mxArray* array);

// The most bytes of element data the library gives one array; larger requests
// raise "Out of memory..." as a host would. Returns the previous limit.
std::uint64_t setArrayByteLimit(std::uint64_t bytes);

// How mexCallMATLABWithTrap answers builtin("zeros", m, n) or builtin("false",
// m, n): as the host does (Made: a zero-filled m-by-n double or logical array),
// with the host's error trapped (Fails, also what a request over the byte
// limit gets), or, as a user's own function in the host's place might, with
// an array of another kind: sparse, complex, single, m-by-(n + 1), or
// m-by-1-by-n. Any other call raises "standin:unsupportedCall".
enum class HostCallAnswer { Made, Fails, Sparse, Complex, Single, OtherSize, ThreeDimensions };
// Returns the previous answer.
HostCallAnswer setHostCallAnswer(HostCallAnswer answer);
// How many host calls plug-ins have made so far.
std::uint64_t hostCallCount();
// The call itself, for the gateway library.
mxArray* callHost(int nlhs, mxArray* plhs[], int nrhs, mxArray* prhs[], const char* name);

// Every byte a caller could observe: class, flags, dimensions, data and structure.
std::vector<std::uint8_t> snapshot(const mxArray* array);

// Bookkeeping for the contract checks. Every array gets a serial number on
// creation; `nextSerial` is the number the next one will get.
std::uint64_t nextSerial();
std::uint64_t serialOf(const mxArray* array);
std::size_t liveCount();
// Destroys every live array created at or after `serial` but `keep`; returns how many.
std::size_t destroyCreatedSince(std::uint64_t serial, const mxArray* keep = nullptr);
// Counts the live arrays created at or after `serial`.
std::size_t countCreatedSince(std::uint64_t serial);
bool isLive(const mxArray* array);

}  // namespace standin
