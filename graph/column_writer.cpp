#include "column_writer.hpp"

#include <array>
#include <cstring>

#include "bit_words.hpp"

namespace graph {
namespace {

// Every group of Width bits spelled out as Width elements, so that a column is
// written with a few wide copies per word instead of one store per bit.
template <class Element, int Width>
struct Spelled {
  std::array<std::array<Element, Width>, (1 << Width)> of{};
  constexpr Spelled() {
    for (int bits = 0; bits < (1 << Width); ++bits)
      for (int b = 0; b < Width; ++b) of[bits][b] = static_cast<Element>((bits >> b) & 1);
  }
};

template <class Element, int Width>
void write(const std::uint64_t* bits, NodeIndex n, Element* out) {
  static constexpr Spelled<Element, Width> spelled;
  constexpr std::uint64_t group = (1u << Width) - 1;
  const std::int64_t fullWords = n / kWordBits;
  for (std::int64_t w = 0; w < fullWords; ++w, out += kWordBits) {
    const std::uint64_t word = bits[w];
    for (int b = 0; b < kWordBits; b += Width)
      std::memcpy(out + b, spelled.of[(word >> b) & group].data(), sizeof(Element) * Width);
  }
  for (int b = 0; b < n % kWordBits; ++b) out[b] = static_cast<Element>((bits[fullWords] >> b) & 1u);
}

}  // namespace

void writeColumn(const std::uint64_t* bits, NodeIndex n, double* out) { write<double, 4>(bits, n, out); }

void writeColumn(const std::uint64_t* bits, NodeIndex n, std::uint8_t* out) {
  write<std::uint8_t, 8>(bits, n, out);
}

}  // namespace graph
