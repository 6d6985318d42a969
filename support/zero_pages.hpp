// Zero-filled memory whose pages take no room until written: arrays of
// billions of entries, nearly all of them 0, for the tests of counts past
// 2^31. data() is nullptr when the system cannot map that much.
#pragma once

#include "standin/windows_api.hpp"

#if !defined(_WIN32)
#include <sys/mman.h>
#endif

#include <cstddef>

namespace zeropages {

class Mapping {
 public:
  explicit Mapping(std::size_t bytes) : bytes_(bytes) {
#if defined(_WIN32)
    // Committed pages are zero-filled when first touched; the commitment needs
    // room in the page file, which a small machine may not have.
    data_ = VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
#else
    void* mapping =
        mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapping == MAP_FAILED) return;
    madvise(mapping, bytes, MADV_HUGEPAGE);  // fewer, larger zero pages where the system allows
    data_ = mapping;
#endif
  }
  ~Mapping() {
    if (data_ == nullptr) return;
#if defined(_WIN32)
    VirtualFree(data_, 0, MEM_RELEASE);
#else
    munmap(data_, bytes_);
#endif
  }
  Mapping(const Mapping&) = delete;
  Mapping& operator=(const Mapping&) = delete;

  void* data() const { return data_; }

 private:
  std::size_t bytes_;
  void* data_ = nullptr;
};

}  // namespace zeropages
