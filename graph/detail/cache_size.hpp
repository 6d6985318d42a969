// The size of the processor's largest cache, as x86's cpuid describes it: the
// caches of deterministic parameters (leaf 4 on Intel, leaf 0x8000001D on AMD
// and Hygon), each ways * partitions * line * sets bytes, else AMD's older
// leaf 0x80000006. 0 where the processor does not say, or is not x86.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "graph/detail/simd.hpp"

#if GRAPHMEX_SSE2()
#if defined(_MSC_VER)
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
#if defined(_MSC_VER)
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
#endif

inline std::size_t largestCacheBytes() {
#if GRAPHMEX_SSE2()
  static const std::size_t bytes = askLargestCacheBytes();
  return bytes;
#else
  return 0;
#endif
}

}  // namespace detail
}  // namespace graph
