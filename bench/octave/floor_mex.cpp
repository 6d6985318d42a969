// P = floor_mex(G): the host's own floor for a path matrix call on G. It reads
// every byte of G once (for a sparse G its column starts and rows) and
// returns an n-by-n result of the path matrix's class, logical for a logical
// G and double otherwise, that it never writes: what no plug-in call on G can
// avoid, the input read once and the result's round trip through the host.
// The result is created as the plug-ins create theirs (host/results.hpp), the
// cheapest creation measured: on Octave the host's own zeros or false from
// 2^15 elements on.
// P = floor_mex(G, true) also writes every element of the result once, as 1,
// with stores that pass the caches where the processor has them: the floor of
// a call that fills its result, which the untouched result leaves out.
#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(_M_X64)
#include <emmintrin.h>
#endif

#include "host/boundary.hpp"
#include "host/mex_api.hpp"
#include "host/results.hpp"

namespace {

// Every byte of the `bytes` at `data` read once, as fast as memory gives them:
// the OR of all their words, four 16-byte lanes apart so that the loads do
// not wait on one another. Whatever a kernel tests in each element, it cannot
// read G in less. The lanes are four variables, not an array: at -O2 gcc 12
// keeps an array of them in memory, and each load then waits on the store of
// the one before, about two thirds of the speed.
std::uint64_t readAll(const void* data, std::uint64_t bytes) {
  const auto* at = static_cast<const unsigned char*>(data);
  std::uint64_t k = 0, any = 0;
#if defined(__x86_64__) || defined(_M_X64)
  const auto load = [at](std::uint64_t offset) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + offset));
  };
  __m128i lane0 = _mm_setzero_si128(), lane1 = lane0, lane2 = lane0, lane3 = lane0;
  for (; bytes - k >= 64; k += 64) {
    lane0 = _mm_or_si128(lane0, load(k));
    lane1 = _mm_or_si128(lane1, load(k + 16));
    lane2 = _mm_or_si128(lane2, load(k + 32));
    lane3 = _mm_or_si128(lane3, load(k + 48));
  }
  const __m128i all = _mm_or_si128(_mm_or_si128(lane0, lane1), _mm_or_si128(lane2, lane3));
  std::uint64_t halves[2];
  std::memcpy(halves, &all, sizeof halves);
  any = halves[0] | halves[1];
#endif
  for (; k < bytes; ++k) any |= at[k];
  return any;
}

// Every element 1.0, streamed past the caches after the first 16-byte boundary.
void writeOnes(double* out, std::uint64_t count) {
#if defined(__x86_64__) || defined(_M_X64)
  std::uint64_t k = 0;
  if ((reinterpret_cast<std::uintptr_t>(out) & 15u) != 0 && count != 0) out[k++] = 1.0;
  const __m128d ones = _mm_set1_pd(1.0);
  for (; count - k >= 2; k += 2) _mm_stream_pd(out + k, ones);
  _mm_sfence();
  if (k < count) out[k] = 1.0;
#else
  std::fill_n(out, count, 1.0);
#endif
}

}  // namespace

void mexFunction(int /*nlhs*/, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  if (nrhs < 1) {
    plhs[0] = host::createDoubleMatrix(1, 1);
    return;
  }
  const mxArray* g = prhs[0];
  const std::uint64_t n = host::columns(g);
  volatile std::uint64_t sink = 0;
  if (host::isSparse(g)) {
    const mwIndex* jc = host::columnStarts(g);
    sink = readAll(jc, (n + 1) * sizeof(mwIndex)) |
           readAll(host::rowNumbers(g), static_cast<std::uint64_t>(jc[n]) * sizeof(mwIndex));
  } else if (host::isLogical(g)) {
    sink = readAll(host::logicalData(g), host::elementCount(g));
  } else {
    sink = readAll(host::doubleData(g), host::elementCount(g) * sizeof(double));
  }
  (void)sink;
  const bool write = nrhs > 1 && mxIsLogicalScalarTrue(prhs[1]);
  host::runGateway("floor_mex", [&] {
    if (host::isLogical(g)) {
      plhs[0] = host::createLogicalResult(n, n);
      if (write) std::memset(host::logicalData(plhs[0]), 1, n * n);
    } else {
      plhs[0] = host::createDoubleResult(n, n);
      if (write) writeOnes(host::doubleData(plhs[0]), n * n);
    }
  });
}
