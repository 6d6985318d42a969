// Scratch memory of the graph kernels: taken once per call, freed on every way
// out. A failed allocation throws std::bad_alloc, which the gateway reports.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace graph {

template <class T>
class Scratch {
 public:
  explicit Scratch(std::size_t count) : data_(new T[count == 0 ? 1 : count]) {}
  T* get() const { return data_.get(); }
  T& operator[](std::size_t k) const { return data_[k]; }
  void clear(std::size_t count) const { std::memset(data_.get(), 0, count * sizeof(T)); }

 private:
  std::unique_ptr<T[]> data_;
};

}  // namespace graph
