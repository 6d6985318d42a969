/*
 * Decodes a byte string into the input arrays and output count of one call. decode() reads a
 * header byte and then has readArray build each input, with one Reader shared by all of them. The
 * order of the reads is therefore the format itself: moving one shifts the meaning of the bytes
 * after it. Running out of bytes does not stop the decoding, since the Reader supplies zeros and
 * just remembers that it did.
 */
#include "input_decoder.hpp"

#include <algorithm>
#include <cstring>

#include "input_format.hpp"

namespace fuzzinput {
namespace {

using standin::ClassId;

// A forward cursor over bytes it does not own; the buffer must outlive it.
class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), left_(size) {}

  std::uint8_t byte() {
    if (left_ == 0) {
      overran_ = true;
      return 0;
    }
    --left_;
    return *data_++;
  }
  std::uint64_t u64() {
    std::uint64_t v = 0;
    // Assembling the value by shifts makes the first byte the lowest on every platform.
    for (int k = 0; k < 8; ++k) v |= std::uint64_t{byte()} << (8 * k);
    return v;
  }
  double f64() {
    const std::uint64_t bits = u64();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }
  bool readExactly() const { return left_ == 0 && !overran_; }

 private:
  const std::uint8_t* data_;
  std::size_t left_;
  bool overran_ = false;
};

mwSize readDim(Reader& in) {
  const std::uint8_t b = in.byte();
  if (b < kFirstBoundaryDim) return b;
  // Bytes 0xE0 to 0xFF outnumber the 15 entries, so the choice wraps: 0xEF picks entry 0 again.
  return kBoundaryDims[(b - kFirstBoundaryDim) % kBoundaryDimCount];
}

// With cap 64, 64 stays, 65 becomes 0 and 66 becomes 1, so capping can produce an empty array.
mwSize capped(mwSize d, mwSize cap) { return d > cap ? d % (cap + 1) : d; }

double readDouble(Reader& in) {
  const std::uint8_t b = in.byte();
  if (b < kFirstSpecial) return b;
  if (b < kRaw) return kSpecialValues[b - kFirstSpecial];
  if (b == kRaw) return in.f64();
  // The first byte after kRaw gives -8, and each further one adds 0.25.
  return (b - kRaw - 1) / 4.0 - 8.0;
}

void readElements(Reader& in, ClassId id, void* data, std::size_t count) {
  if (id == ClassId::Double) {
    auto* d = static_cast<double*>(data);
    for (std::size_t k = 0; k < count; ++k) d[k] = readDouble(in);
  } else if (id == ClassId::Logical) {
    auto* b = static_cast<std::uint8_t*>(data);
    for (std::size_t k = 0; k < count; ++k) b[k] = in.byte() & 1u;  // the host stores 0 and 1
  } else {
    auto* b = static_cast<std::uint8_t*>(data);
    for (std::size_t k = 0; k < count * standin::elementSize(id); ++k) b[k] = in.byte();
  }
}

standin::ArrayPtr readSparse(Reader& in, std::uint8_t flags, ClassId id, mwSize m, mwSize n) {
  const bool logical = id == ClassId::Logical;
  const bool complex = (flags & kComplex) && !logical;
  std::vector<mwIndex> jc{0}, ir;
  for (mwSize c = 0; c < n; ++c) {
    if (m <= kMaxSide) {
      // The mask has a bit for each of up to 64 rows, so the shift stays below 64. Walking r
      // upwards yields the rows sorted and distinct.
      const std::uint64_t mask = in.u64();
      for (mwSize r = 0; r < m; ++r)
        if ((mask >> r) & 1u) ir.push_back(r);
    } else {
      std::vector<mwIndex> rows(in.byte() % (kMaxSparseRows + 1));
      // m exceeds kMaxSide on this branch, so the remainder is never taken by zero.
      for (mwIndex& r : rows) r = in.u64() % m;
      std::sort(rows.begin(), rows.end());
      rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
      ir.insert(ir.end(), rows.begin(), rows.end());
    }
    jc.push_back(ir.size());
  }
  standin::ArrayPtr a(standin::createSparse(m, n, jc, ir, logical, complex));
  if (logical) {
    // Logical entries are set to true without reading any bytes.
    std::fill_n(static_cast<std::uint8_t*>(standin::valuesOf(a.get())), ir.size(), 1);
  } else {
    readElements(in, ClassId::Double, standin::valuesOf(a.get()), ir.size());
    if (complex) readElements(in, ClassId::Double, standin::imagOf(a.get()), ir.size());
  }
  return a;
}

standin::ArrayPtr readArray(Reader& in) {
  const std::uint8_t flags = in.byte();
  const int classBits = flags & 0x0F;
  const ClassId id =
      classBits <= static_cast<int>(ClassId::UInt64) ? static_cast<ClassId>(classBits) : ClassId::Double;
  const bool sparse = flags & kSparse;
  std::vector<mwSize> dims;
  if ((flags & kThreeDims) && !sparse) {
    // Braced initialisers are evaluated left to right, which keeps the dimension bytes in order.
    dims = {readDim(in), readDim(in), readDim(in)};
  } else if (flags & kSquare) {
    const mwSize m = readDim(in);
    dims = {m, m};
  } else {
    dims = {readDim(in), readDim(in)};
  }
  if (sparse) {
    // Only the columns take memory: m may stay huge unless the array is square.
    const mwSize n = capped(dims[1], kMaxSide);
    const mwSize m = (flags & kSquare) ? n : dims[0];
    return readSparse(in, flags, id == ClassId::Logical ? ClassId::Logical : ClassId::Double, m, n);
  }
  const mwSize cap = dims.size() == 3 ? kMaxSide3 : kMaxSide;
  if (std::find(dims.begin(), dims.end(), mwSize{0}) == dims.end())
    for (mwSize& d : dims) d = capped(d, cap);

  // Logical and char arrays are never complex in a host.
  const bool complex = (flags & kComplex) && id != ClassId::Logical && id != ClassId::Char;
  standin::ArrayPtr a(standin::createDense(id, dims, complex));
  const std::size_t count = static_cast<std::size_t>(mxGetNumberOfElements(a.get()));
  readElements(in, id, standin::valuesOf(a.get()), count);
  if (complex) readElements(in, id, standin::imagOf(a.get()), count);
  return a;
}

}  // namespace

// The pointers are borrowed and hold while this Call keeps its arrays.
std::vector<const mxArray*> Call::pointers() const {
  std::vector<const mxArray*> all;
  for (const standin::ArrayPtr& a : inputs) all.push_back(a.get());
  return all;
}

Call decode(const std::uint8_t* data, std::size_t size) {
  Reader in(data, size);
  const std::uint8_t header = in.byte();
  Call call;
  // A header of 7 means 7 % 5 = 2 inputs and, as 7 / 5 is odd, no outputs.
  call.nlhs = 1 - (header / 5) % 2;
  const int nrhs = header % (kMaxInputs + 1);
  for (int k = 0; k < nrhs; ++k) call.inputs.push_back(readArray(in));
  // Must follow the last array, since it reports on the bytes read so far.
  call.readExactly = in.readExactly();
  return call;
}

}  // namespace fuzzinput
