/*
 * Replaces the global new and delete with versions that track the live bytes and their highest
 * total. Both go through one pair of functions, take and give, which must agree on the header in
 * front of each block. Memory that a library gets straight from malloc is not counted.
 */
#include "heap_meter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
namespace {

// Constant-initialized, so allocations made by other files' static initializers are already
// counted correctly.
std::atomic<std::size_t> inUse{0};
std::atomic<std::size_t> peak{0};

// Each block carries its size in front, so that delete can count it off.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* take(std::size_t size) {
  void* block = std::malloc(size + kHeader);
  if (block == nullptr) return nullptr;
  *static_cast<std::size_t*>(block) = size;
  // Counts the bytes asked for, without the header.
  const std::size_t now = inUse.fetch_add(size) + size;
  std::size_t seen = peak.load();
  // A failed exchange reloads seen, so the loop ends once this total is stored or another thread
  // has stored one at least as high.
  while (now > seen && !peak.compare_exchange_weak(seen, now)) {
  }
  return static_cast<char*>(block) + kHeader;
}

void give(void* data) {
  if (data == nullptr) return;
  void* block = static_cast<char*>(data) - kHeader;
  inUse.fetch_sub(*static_cast<std::size_t*>(block));
  std::free(block);
}

}  // namespace

std::size_t heapInUse() { return inUse.load(); }
std::size_t heapPeak() { return peak.load(); }
void resetHeapPeak() { peak.store(inUse.load()); }

}  // namespace bench

void* operator new(std::size_t size) {
  if (void* data = bench::take(size)) return data;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* data = bench::take(size)) return data;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return bench::take(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return bench::take(size); }
void operator delete(void* data) noexcept { bench::give(data); }
void operator delete[](void* data) noexcept { bench::give(data); }
// The size argument is not needed, since the header holds it.
void operator delete(void* data, std::size_t) noexcept { bench::give(data); }
void operator delete[](void* data, std::size_t) noexcept { bench::give(data); }
void operator delete(void* data, const std::nothrow_t&) noexcept { bench::give(data); }
void operator delete[](void* data, const std::nothrow_t&) noexcept { bench::give(data); }
