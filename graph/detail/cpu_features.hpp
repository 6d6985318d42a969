// What the processor says of itself through x86's cpuid, asked once: whether
// the kernels may use AVX2.
#pragma once

#include <atomic>
#include <cstdint>

#include "graph/detail/simd.hpp"

// Microsoft's compiler has its own cpuid and xgetbv; gcc and clang, clang-cl
// too, take <cpuid.h> and the instruction itself.
#if GRAPHMEX_AVX2()
#if defined(_MSC_VER) && !defined(__clang__)
#include <immintrin.h>
#include <intrin.h>
#else
#include <cpuid.h>
#endif
#endif

namespace graph {
namespace detail {

#if GRAPHMEX_AVX2()
struct CpuidRegisters {
  std::uint32_t a, b, c, d;
};

inline CpuidRegisters cpuid(std::uint32_t leaf, std::uint32_t subleaf) {
#if defined(_MSC_VER) && !defined(__clang__)
  int r[4];
  __cpuidex(r, static_cast<int>(leaf), static_cast<int>(subleaf));
  return {static_cast<std::uint32_t>(r[0]), static_cast<std::uint32_t>(r[1]),
          static_cast<std::uint32_t>(r[2]), static_cast<std::uint32_t>(r[3])};
#else
  unsigned a = 0, b = 0, c = 0, d = 0;
  __cpuid_count(leaf, subleaf, a, b, c, d);
  return {a, b, c, d};
#endif
}

inline std::uint64_t enabledRegisterStates() {
#if defined(_MSC_VER) && !defined(__clang__)
  return _xgetbv(0);
#else
  std::uint32_t low = 0, high = 0;
  __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
  return (std::uint64_t{high} << 32) | low;
#endif
}

// AVX2 needs the processor's word for it and the system's: that it saves the
// 256-bit registers (XCR0 bits 1 and 2), which OSXSAVE says may be asked.
inline bool askAvx2() {
  if (cpuid(0, 0).a < 7) return false;
  const CpuidRegisters features = cpuid(1, 0);
  const bool osxsave = (features.c >> 27) & 1u, avx = (features.c >> 28) & 1u;
  if (!osxsave || !avx || (enabledRegisterStates() & 6u) != 6u) return false;
  return ((cpuid(7, 0).b >> 5) & 1u) != 0;
}
#endif

// The AVX2 paths are taken where the processor and system have AVX2, unless
// turned off here: the tests turn them off to check the SSE2 paths on the
// same machine, the only reason for this switch.
inline std::atomic<bool>& wideVectorsAllowed() {
  static std::atomic<bool> allowed{true};
  return allowed;
}

inline bool useWideVectors() {
#if GRAPHMEX_AVX2()
  static const bool avx2 = askAvx2();
  return avx2 && wideVectorsAllowed().load(std::memory_order_relaxed);
#else
  return false;
#endif
}

}  // namespace detail
}  // namespace graph
