// The stand-in array library (libmx). Arrays live in memory from malloc, not
// from operator new, so that tests which make operator new fail on purpose see
// only the plug-in's own allocations.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "arrays.hpp"

namespace standin {
namespace {

// Capacity of the dims array inside each header. createDenseFrom refuses any other count than 2 to
// 8 before it copies sizes, so dims is never overrun.
constexpr std::size_t kMaxDims = 8;

}  // namespace
}  // namespace standin

// One array: header, sizes and separately allocated parts. A dense array leaves ir and jc null,
// and a real one leaves imag null. prev and next chain the live arrays together, which is how
// leaks are counted and swept by serial.
struct mxArray_tag {
  standin::ClassId id;
  bool sparse;
  bool complex;
  std::size_t dimCount;
  mwSize dims[standin::kMaxDims];
  void* real;
  void* imag;
  mwIndex* ir;
  mwIndex* jc;
  std::size_t stored;  // sparse: capacity of ir and of the value arrays
  std::uint64_t serial;
  mxArray_tag* prev;
  mxArray_tag* next;
};

namespace standin {
namespace {

// The library refuses larger arrays the way a host refuses what it cannot hold.
std::uint64_t maxBytes = std::uint64_t{1} << 36;

// Head of the list of live arrays, newest first. An array joins it only once all its parts exist,
// so a refused creation never shows up in the counts.
mxArray_tag* liveHead = nullptr;
std::size_t live = 0;
// The serial the next array will get. It only grows, so a value taken from nextSerial() before a
// call separates older arrays from those the call creates.
std::uint64_t serialCounter = 1;

[[noreturn]] void refuse() { throw Raised(kHostOutOfMemory, "Out of memory. The array is too large."); }

// bytes = a * b, or refusal when the product overflows or exceeds the limit.
std::uint64_t checkedBytes(std::uint64_t a, std::uint64_t b) {
  // Dividing first keeps the test itself from overflowing: with a limit of 2^36 and b = 8, any a
  // above 2^33 is refused before the product is formed.
  if (b != 0 && a > maxBytes / b) refuse();
  std::uint64_t bytes = a * b;
  if (bytes > maxBytes) refuse();
  return bytes;
}

// Asks for at least one byte, because calloc may return null for a size of zero and that would be
// mistaken for exhaustion. Empty arrays therefore have a non-null data pointer too.
void* zeroed(std::uint64_t bytes) {
  void* p = std::calloc(std::max<std::uint64_t>(bytes, 1), 1);
  if (p == nullptr) refuse();
  return p;
}

// calloc leaves every pointer null, so freeParts can run on a half-built header: free ignores
// null.
mxArray_tag* newHeader() {
  auto* a = static_cast<mxArray_tag*>(std::calloc(1, sizeof(mxArray_tag)));
  if (a == nullptr) refuse();
  return a;
}

void link(mxArray_tag* a) {
  a->serial = serialCounter++;
  a->next = liveHead;
  if (liveHead != nullptr) liveHead->prev = a;
  liveHead = a;
  ++live;
}

// Releases the memory without touching the list or the live count. Use it alone only on a header
// that was never linked; a linked one must go through destroy.
void freeParts(mxArray_tag* a) {
  std::free(a->real);
  std::free(a->imag);
  std::free(a->ir);
  std::free(a->jc);
  std::free(a);
}

// Counts every position, for a sparse array also those not stored. Sizes 2, 3 and 4 give 24, and
// one zero size gives 0.
std::uint64_t elementCount(const mxArray_tag* a) {
  std::uint64_t count = 1;
  for (std::size_t k = 0; k < a->dimCount; ++k) count *= a->dims[k];
  return count;
}

template <class T>
void append(std::vector<std::uint8_t>& out, const T& value) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(&value);
  out.insert(out.end(), p, p + sizeof(T));
}

// The null test lets snapshot pass imag of a real array and add nothing for it.
void appendBytes(std::vector<std::uint8_t>& out, const void* p, std::uint64_t bytes) {
  if (p == nullptr || bytes == 0) return;
  const auto* b = static_cast<const std::uint8_t*>(p);
  out.insert(out.end(), b, b + bytes);
}

}  // namespace

// strncpy writes no terminator when the text fills the space it is given, hence the explicit last
// byte. Longer text is cut, and null becomes empty text.
Raised::Raised(const char* identifier, const char* message) noexcept {
  std::strncpy(identifier_, identifier != nullptr ? identifier : "", sizeof identifier_ - 1);
  identifier_[sizeof identifier_ - 1] = '\0';
  std::strncpy(message_, message != nullptr ? message : "", sizeof message_ - 1);
  message_[sizeof message_ - 1] = '\0';
}

std::size_t elementSize(ClassId id) {
  switch (id) {
    case ClassId::Double:
    case ClassId::Int64:
    case ClassId::UInt64:
      return 8;
    case ClassId::Single:
    case ClassId::Int32:
    case ClassId::UInt32:
      return 4;
    case ClassId::Char:
    case ClassId::Int16:
    case ClassId::UInt16:
      return 2;
    case ClassId::Logical:
    case ClassId::Int8:
    case ClassId::UInt8:
      return 1;
  }
  return 1;
}

namespace {

// Takes a plain pointer so that the host API functions can pass sizes from the stack and stay
// clear of operator new. Elements start as zero.
mxArray* createDenseFrom(ClassId id, const mwSize* dims, std::size_t dimCount, bool complex) {
  if (dimCount < 2 || dimCount > kMaxDims) refuse();
  mxArray_tag* a = newHeader();
  a->id = id;
  a->complex = complex;
  a->dimCount = dimCount;
  // An array with a zero dimension holds nothing, however large the others.
  const bool empty = std::find(dims, dims + dimCount, mwSize{0}) != dims + dimCount;
  std::uint64_t count = empty ? 0 : 1;
  for (std::size_t k = 0; k < dimCount; ++k) {
    a->dims[k] = dims[k];
    if (empty) continue;
    // The division is defined because empty arrays skip it. With a limit of 2^36 and sizes 2^20 by
    // 2^20, count is 2^20 at the second step, which exceeds 2^36 / 2^20 = 2^16, so the array is
    // refused. The header is freed by hand because this check lies outside the try block.
    if (count > maxBytes / dims[k]) {
      freeParts(a);
      refuse();
    }
    count *= dims[k];
  }
  // If imag is refused after real was allocated, both real and the header must be released. The
  // header is not linked yet, so freeParts is the right call, not destroy.
  try {
    const std::uint64_t bytes = checkedBytes(count, elementSize(id));
    a->real = zeroed(bytes);
    if (complex) a->imag = zeroed(bytes);
  } catch (...) {
    freeParts(a);
    throw;
  }
  link(a);
  return a;
}

}  // namespace

mxArray* createDense(ClassId id, const std::vector<mwSize>& dims, bool complex) {
  return createDenseFrom(id, dims.data(), dims.size(), complex);
}

// Builds the pattern from jc and ir but leaves every stored value zero; a caller sets them through
// valuesOf.
mxArray* createSparse(mwSize m, mwSize n, const std::vector<mwIndex>& jc, const std::vector<mwIndex>& ir,
                      bool logical, bool complex) {
  mxArray_tag* a = newHeader();
  a->id = logical ? ClassId::Logical : ClassId::Double;
  a->sparse = true;
  a->complex = complex;
  a->dimCount = 2;
  a->dims[0] = m;
  a->dims[1] = n;
  // At least one slot, so a matrix without entries still has ir and value arrays.
  a->stored = std::max<std::size_t>(ir.size(), 1);
  try {
    a->jc = static_cast<mwIndex*>(zeroed(checkedBytes(n + 1, sizeof(mwIndex))));
    a->ir = static_cast<mwIndex*>(zeroed(checkedBytes(a->stored, sizeof(mwIndex))));
    a->real = zeroed(checkedBytes(a->stored, elementSize(a->id)));
    if (complex) a->imag = zeroed(checkedBytes(a->stored, elementSize(a->id)));
  } catch (...) {
    freeParts(a);
    throw;
  }
  // Never copies more than the n + 1 starts allocated. If jc is shorter, the remaining starts stay
  // zero from calloc.
  std::copy_n(jc.begin(), std::min<std::size_t>(jc.size(), n + 1), a->jc);
  std::copy(ir.begin(), ir.end(), a->ir);
  link(a);
  return a;
}

// Accepts null. Any other pointer must be a linked array, since its neighbours and the live count
// are updated before the memory goes.
void destroy(mxArray* array) noexcept {
  if (array == nullptr) return;
  if (array->prev != nullptr) array->prev->next = array->next;
  if (array->next != nullptr) array->next->prev = array->prev;
  if (liveHead == array) liveHead = array->next;
  --live;
  freeParts(array);
}

ClassId classOf(const mxArray* array) { return array->id; }

std::vector<mwSize> dimsOf(const mxArray* array) {
  return std::vector<mwSize>(array->dims, array->dims + array->dimCount);
}

void* valuesOf(const mxArray* array) { return array->real; }
void* imagOf(const mxArray* array) { return array->imag; }
// The last column start is the number of entries: for n = 2 and jc = {0, 1, 3} it is 3. Dense
// arrays report 0.
std::size_t storedCount(const mxArray* array) {
  return array->sparse ? static_cast<std::size_t>(array->jc[array->dims[1]]) : 0;
}

// Flattens contents to bytes so that two moments can be compared with ==. Fields go in one by one,
// which keeps struct padding out, and serial, links and addresses are left out. Sparse parts are
// taken to their full capacity, so a write past the last used entry shows as well.
std::vector<std::uint8_t> snapshot(const mxArray* a) {
  std::vector<std::uint8_t> out;
  append(out, a->id);
  append(out, a->sparse);
  append(out, a->complex);
  append(out, a->dimCount);
  appendBytes(out, a->dims, sizeof(mwSize) * a->dimCount);
  const std::size_t size = elementSize(a->id);
  if (a->sparse) {
    appendBytes(out, a->jc, sizeof(mwIndex) * (a->dims[1] + 1));
    appendBytes(out, a->ir, sizeof(mwIndex) * a->stored);
    appendBytes(out, a->real, size * a->stored);
    appendBytes(out, a->imag, size * a->stored);
  } else {
    appendBytes(out, a->real, size * elementCount(a));
    appendBytes(out, a->imag, size * elementCount(a));
  }
  return out;
}

namespace {

HostCallAnswer hostAnswer = HostCallAnswer::Made;
std::uint64_t hostCalls = 0;

[[noreturn]] void unsupported(const char* what) { throw Raised("standin:unsupportedCall", what); }

std::string textOf(const mxArray* a) {
  if (a == nullptr || a->id != ClassId::Char || a->sparse) unsupported("builtin's first input is not text");
  const auto* chars = static_cast<const std::uint16_t*>(a->real);
  std::string text;
  for (std::uint64_t k = 0; k < elementCount(a); ++k) text.push_back(static_cast<char>(chars[k]));
  return text;
}

mwSize sizeOf(const mxArray* a) {
  if (a == nullptr || a->id != ClassId::Double || a->sparse || a->complex || elementCount(a) != 1)
    unsupported("a size is not a real double scalar");
  const double value = *static_cast<const double*>(a->real);
  // The negated range test also rejects NaN, and it must come before the cast, which is undefined
  // for values out of range. A value such as 2.5 casts to 2, differs and is refused.
  if (!(value >= 0 && value < 0x1p63) || value != static_cast<double>(static_cast<mwSize>(value)))
    unsupported("a size is not a whole number");
  return static_cast<mwSize>(value);
}

// What the host's answer holds: an array, or the message of its error.
mxArray* answer(ClassId id, mwSize m, mwSize n) {
  const mwSize dims[2] = {m, n};
  switch (hostAnswer) {
    case HostCallAnswer::Made:
    case HostCallAnswer::Fails:
      return createDenseFrom(id, dims, 2, false);
    case HostCallAnswer::Sparse:
      // All n + 1 column starts are zero and no rows are given: a sparse matrix without entries.
      return createSparse(m, n, std::vector<mwIndex>(n + 1, 0), {}, id == ClassId::Logical);
    case HostCallAnswer::Complex:
      return createDenseFrom(ClassId::Double, dims, 2, true);
    case HostCallAnswer::Single:
      return createDenseFrom(ClassId::Single, dims, 2, false);
    case HostCallAnswer::OtherSize: {
      const mwSize wider[2] = {m, n + 1};
      return createDenseFrom(id, wider, 2, false);
    }
    case HostCallAnswer::ThreeDimensions: {
      // For m = 3 and n = 4 this is 3-by-1-by-4. mxGetM and mxGetN still report 3 and 4, so only
      // the number of dimensions gives it away.
      const mwSize three[3] = {m, 1, n};
      return createDenseFrom(id, three, 3, false);
    }
  }
  return nullptr;
}

}  // namespace

HostCallAnswer setHostCallAnswer(HostCallAnswer answer) {
  const HostCallAnswer previous = hostAnswer;
  hostAnswer = answer;
  return previous;
}

std::uint64_t hostCallCount() { return hostCalls; }

mxArray* callHost(int nlhs, mxArray* plhs[], int nrhs, mxArray* prhs[], const char* name) {
  ++hostCalls;
  if (name == nullptr || std::strcmp(name, "builtin") != 0 || nlhs != 1 || nrhs != 3)
    unsupported("the stand-in answers builtin(name, m, n) with one output alone");
  const std::string function = textOf(prhs[0]);
  if (function != "zeros" && function != "false") unsupported("the stand-in makes zeros and false alone");
  const mwSize m = sizeOf(prhs[1]), n = sizeOf(prhs[2]);
  const ClassId id = function == "zeros" ? ClassId::Double : ClassId::Logical;
  try {
    // Thrown inside the try block so that a forced failure takes the same path as an array that is
    // really too large.
    if (hostAnswer == HostCallAnswer::Fails) refuse();
    plhs[0] = answer(id, m, n);
    return nullptr;
  } catch (const Raised& raised) {
    return mxCreateString(raised.message());  // the host's exception, which the caller destroys
  }
}

// Affects later creations only, and returns the old limit so that a caller can restore it.
std::uint64_t setArrayByteLimit(std::uint64_t bytes) {
  const std::uint64_t previous = maxBytes;
  maxBytes = bytes;
  return previous;
}

std::uint64_t nextSerial() { return serialCounter; }
std::uint64_t serialOf(const mxArray* array) { return array->serial; }
std::size_t liveCount() { return live; }

// Compares addresses along the list and never reads through the argument, so it can be asked about
// an array already destroyed.
bool isLive(const mxArray* array) {
  for (const mxArray_tag* a = liveHead; a != nullptr; a = a->next)
    if (a == array) return true;
  return false;
}

// Sees live arrays only: one created and destroyed since the mark is not counted.
std::size_t countCreatedSince(std::uint64_t serial) {
  std::size_t count = 0;
  for (const mxArray_tag* a = liveHead; a != nullptr; a = a->next)
    if (a->serial >= serial) ++count;
  return count;
}

std::size_t destroyCreatedSince(std::uint64_t serial, const mxArray* keep) {
  std::size_t count = 0;
  for (mxArray_tag* a = liveHead; a != nullptr;) {
    // Read before destroy frees the node that holds it.
    mxArray_tag* next = a->next;
    if (a->serial >= serial && a != keep) {
      destroy(a);
      ++count;
    }
    a = next;
  }
  return count;
}

}  // namespace standin

// ---- The host API that plug-ins call ----

extern "C" {

mwSize mxGetM(const mxArray* a) { return a->dims[0]; }

// Folds all dimensions after the first into one: a 2-by-3-by-4 array has 12 columns.
mwSize mxGetN(const mxArray* a) {
  mwSize n = 1;
  for (std::size_t k = 1; k < a->dimCount; ++k) n *= a->dims[k];
  return n;
}

mwSize mxGetNumberOfElements(const mxArray* a) { return standin::elementCount(a); }
mwSize mxGetNumberOfDimensions_730(const mxArray* a) { return a->dimCount; }
// Points into the header itself, so it is valid only until the array is destroyed.
const mwSize* mxGetDimensions_730(const mxArray* a) { return a->dims; }

const char* mxGetClassName(const mxArray* a) {
  static const char* const kNames[] = {"double", "single", "logical", "char",   "int8",  "uint8",
                                       "int16",  "uint16", "int32",   "uint32", "int64", "uint64"};
  // The class id is the index, so the order of kNames must follow the numeric values of ClassId.
  return kNames[static_cast<int>(a->id)];
}
bool mxIsSparse(const mxArray* a) { return a->sparse; }
bool mxIsDouble(const mxArray* a) { return a->id == standin::ClassId::Double; }
bool mxIsLogical(const mxArray* a) { return a->id == standin::ClassId::Logical; }
bool mxIsComplex(const mxArray* a) { return a->complex; }
// As in the host's separate-complex API, the real data of any numeric class.
double* mxGetPr(const mxArray* a) { return static_cast<double*>(a->real); }
void* mxGetData(const mxArray* a) { return a->real; }
mwIndex* mxGetIr_730(const mxArray* a) { return a->ir; }
mwIndex* mxGetJc_730(const mxArray* a) { return a->jc; }

mxArray* mxCreateDoubleMatrix_730(mwSize m, mwSize n, mxComplexity complexity) {
  const mwSize dims[2] = {m, n};
  return standin::createDenseFrom(standin::ClassId::Double, dims, 2, complexity == mxCOMPLEX);
}

mxArray* mxCreateLogicalMatrix_730(mwSize m, mwSize n) {
  const mwSize dims[2] = {m, n};
  return standin::createDenseFrom(standin::ClassId::Logical, dims, 2, false);
}

mxArray* mxCreateDoubleScalar(double value) {
  mxArray* a = mxCreateDoubleMatrix_730(1, 1, mxREAL);
  *static_cast<double*>(a->real) = value;
  return a;
}

// A 1-by-k char array of 16-bit characters, as the host keeps text.
mxArray* mxCreateString(const char* text) {
  const std::size_t length = std::strlen(text);
  const mwSize dims[2] = {1, length};
  mxArray* a = standin::createDenseFrom(standin::ClassId::Char, dims, 2, false);
  auto* chars = static_cast<std::uint16_t*>(a->real);
  // Going through unsigned char keeps bytes above 127 from being sign-extended: 0xE9 is stored as
  // 233, not 65513. The terminator is not stored, so empty text gives a 1-by-0 array.
  for (std::size_t k = 0; k < length; ++k) chars[k] = static_cast<unsigned char>(text[k]);
  return a;
}

void mxDestroyArray(mxArray* array) { standin::destroy(array); }

}  // extern "C"
