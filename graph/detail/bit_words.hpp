// Sets of nodes as 64-bit words: node r is bit r % 64 of word r / 64.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif

namespace graph {

constexpr int kWordBits = 64;

// Words that hold one bit for each of n nodes.
constexpr std::size_t wordsFor(std::int64_t n) {
  return static_cast<std::size_t>((n + kWordBits - 1) / kWordBits);
}

constexpr std::uint64_t bitOf(std::int64_t r) { return std::uint64_t{1} << (r % kWordBits); }

// The position of the lowest set bit; word must not be 0.
inline int lowestBit(std::uint64_t word) {
#if defined(__GNUC__) || defined(__clang__)
  return __builtin_ctzll(word);
#elif defined(_MSC_VER)
  unsigned long index;
  _BitScanForward64(&index, word);
  return static_cast<int>(index);
#else
  int index = 0;
  while (!(word & 1u)) {
    word >>= 1;
    ++index;
  }
  return index;
#endif
}

// The position of the highest set bit; word must not be 0.
inline int highestBit(std::uint64_t word) {
#if defined(__GNUC__) || defined(__clang__)
  return 63 - __builtin_clzll(word);
#elif defined(_MSC_VER)
  unsigned long index;
  _BitScanReverse64(&index, word);
  return static_cast<int>(index);
#else
  int index = 63;
  while (!(word >> 63)) {
    word <<= 1;
    --index;
  }
  return index;
#endif
}

// The set bits of a word: the processor's count where the compiler may use
// it, else shifts and masks inline rather than the builtin's library call.
inline int bitCount(std::uint64_t word) {
#if defined(__POPCNT__) || defined(__aarch64__)
  return __builtin_popcountll(word);
#else
  word -= (word >> 1) & 0x5555555555555555ull;
  word = (word & 0x3333333333333333ull) + ((word >> 2) & 0x3333333333333333ull);
  word = (word + (word >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<int>((word * 0x0101010101010101ull) >> 56);
#endif
}

// Bits at and above position `from` (0..63) of a word.
constexpr std::uint64_t bitsFrom(int from) { return ~std::uint64_t{0} << from; }

// Nodes of an n-node graph in word w: 64, or fewer in the last word.
inline int rowsInWord(std::uint64_t n, std::size_t w) {
  const std::uint64_t rest = n - static_cast<std::uint64_t>(w) * kWordBits;
  return rest >= kWordBits ? kWordBits : static_cast<int>(rest);
}

// The set of the first `count` nodes, in wordsFor(count) words.
inline void fillFirst(std::uint64_t* set, std::size_t count) {
  const std::size_t words = wordsFor(static_cast<std::int64_t>(count));
  std::fill_n(set, words, ~std::uint64_t{0});
  if (count % kWordBits != 0) set[words - 1] = ~bitsFrom(static_cast<int>(count % kWordBits));
}

}  // namespace graph
