// Columns of a path matrix written from bits: out[r] = bit r of the bits, as
// 1.0 or 0.0, or as the bytes 1 and 0, for the rows 0 ... rows-1.
#pragma once

#include <cstdint>

#include "graph/adjacency.hpp"

namespace graph {
namespace detail {

template <class Element>
using ColumnWriter = void (*)(const std::uint64_t* bits, NodeIndex rows, Element* out);

// The writer for this processor: AVX2 stores where useWideVectors() says so,
// else SSE2 (plain loops off x86). A streaming writer stores past the
// caches; endStreaming() then orders its stores before any that follow.
template <class Element>
ColumnWriter<Element> columnWriter(bool streaming);

void endStreaming();

}  // namespace detail
}  // namespace graph
