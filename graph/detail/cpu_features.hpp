// What the processor says of itself through x86's cpuid, asked once: the
// size of its largest cache, and whether the kernels may use AVX2.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "graph/detail/simd.hpp"

// Microsoft's compiler has its own cpuid and xgetbv; gcc and clang, clang-cl
// too, take <cpuid.h> and the instruction itself.
#if GRAPHMEX_SSE2()
#if defined(_MSC_VER) && !defined(__clang__)
#include <immintrin.h>
#include <intrin.h>
#else
#include <cpuid.h>
#endif
#endif

namespace graph {
namespace detail {

#if GRAPHMEX_SSE2()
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

// The caches of deterministic parameters (leaf 4 on Intel, leaf 0x8000001D on
// AMD and Hygon), each ways * partitions * line * sets bytes, else AMD's
// older leaf 0x80000006; 0 where the processor does not say.
inline std::size_t askLargestCacheBytes() {
  const CpuidRegisters vendor = cpuid(0, 0);
  char name[12];
  std::memcpy(name, &vendor.b, 4);
  std::memcpy(name + 4, &vendor.d, 4);
  std::memcpy(name + 8, &vendor.c, 4);
  const bool amd = std::memcmp(name, "AuthenticAMD", 12) == 0 || std::memcmp(name, "HygonGenuine", 12) == 0;
  const std::uint32_t highest = amd ? cpuid(0x80000000u, 0).a : vendor.a;
  const std::uint32_t leaf = amd ? 0x8000001Du : 4u;
  std::uint64_t largest = 0;
  if (highest >= leaf) {
    // Sub-leaves list one cache each until one of type 0; 64 is past any.
    for (std::uint32_t k = 0; k < 64; ++k) {
      const CpuidRegisters cache = cpuid(leaf, k);
      if ((cache.a & 31u) == 0) break;
      const std::uint64_t bytes = (std::uint64_t{cache.b >> 22} + 1) * (((cache.b >> 12) & 1023u) + 1) *
                                  ((cache.b & 4095u) + 1) * (std::uint64_t{cache.c} + 1);
      if (bytes > largest) largest = bytes;
    }
  }
  if (largest == 0 && amd && highest >= 0x80000006u)
    largest = std::uint64_t{cpuid(0x80000006u, 0).d >> 18} * (512u << 10);
  // No processor has a cache of a gigabyte: a larger answer is not believed.
  return largest < (std::uint64_t{1} << 30) ? static_cast<std::size_t>(largest) : 0;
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

// The largest cache in bytes; 0 where the processor does not say, or is not
// x86.
inline std::size_t largestCacheBytes() {
#if GRAPHMEX_SSE2()
  static const std::size_t bytes = askLargestCacheBytes();
  return bytes;
#else
  return 0;
#endif
}

// The AVX2 paths are taken where the processor and system have AVX2, unless
// turned off: the tests turn them off to check the SSE2 paths on the same
// machine.
inline std::atomic<bool>& wideVectorsAllowed() {
  static std::atomic<bool> allowed{true};
  return allowed;
}

inline bool useWideVectors() {
#if GRAPHMEX_SSE2()
  static const bool avx2 = askAvx2();
  return avx2 && wideVectorsAllowed().load(std::memory_order_relaxed);
#else
  return false;
#endif
}

}  // namespace detail
}  // namespace graph
