/*
 * Compares the byte-matrix path kernel with a reference closure, over all graphs of up to four
 * nodes and over seeded random larger ones. Both sides read the same column-major matrix, in which
 * a non-zero byte at row r, column c is an edge from r to c. Chains and cycles of 6000 nodes then
 * run on a small stack, where recursion per node would run out of room.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "graph/path_matrix_bool.hpp"
#include "support/reference_closure.hpp"
#include "support/small_stack.hpp"
#include "support/vector_paths.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes runPathMatrixBool(const Bytes& g, int n) {
  Bytes out(static_cast<std::size_t>(n) * n, 0xAB);  // every byte must be overwritten
  graph::pathMatrixBool({g.data(), n}, out.data());
  return out;
}

// Stops at the first difference and reports it as row and column. The fatal assertion returns from
// this helper alone, so the calling test goes on with its next graph.
void expectMatchesOracle(const Bytes& g, int n) {
  const auto expected = oracle::closure(n, [&](std::size_t r, std::size_t c) {
    return g[r + n * c] != 0;
  });
  const auto actual = runPathMatrixBool(g, n);
  for (std::size_t k = 0; k < expected.size(); ++k)
    ASSERT_EQ(actual[k], expected[k]) << "n=" << n << " at " << k % n << "," << k / n;
}

TEST(PathMatrixBool, EveryGraphUpToFourNodes) {
  // Any non-zero byte is an edge; the output still holds only 0 and 1.
  const std::uint8_t edgeBytes[] = {1, 2, 0x80, 0xFF};
  for (int n = 0; n <= 4; ++n) {
    // One bit per matrix element: four nodes give 2^16 = 65536 graphs, and n = 0 gives the single
    // empty one.
    const unsigned graphs = 1u << (n * n);
    for (unsigned bits = 0; bits < graphs; ++bits) {
      Bytes g(static_cast<std::size_t>(n) * n);
      // For n = 2 and bits = 5, elements 0 and 2 are edges and take edgeBytes[1] = 2 and
      // edgeBytes[3] = 0xFF.
      for (int k = 0; k < n * n; ++k) g[k] = (bits >> k) & 1u ? edgeBytes[(bits + k) % 4] : 0;
      expectMatchesOracle(g, n);
    }
  }
}

TEST(PathMatrixBool, SeededRandomGraphsMatchTheOracle) {
  std::mt19937_64 rng(20261223);
  for (int n : {5, 17, 64, 65, 130}) {
    for (double density : {0.01, 0.05, 0.2, 0.6}) {
      const Bytes g = oracle::randomPattern(n, density, rng);
      expectMatchesOracle(g, n);
    }
  }
}

TEST(PathMatrixBool, DeepGraphsNeedNoCallStack) {
  // 0 -> 1 -> ... -> n-1, and closed into a cycle: the search nests n levels
  // deep, and the cycle puts every node on its stack at once.
  const int n = 6000;
  const auto size = static_cast<std::size_t>(n);
  vectors::onEveryPath([&](const char* path) {
    for (bool closed : {false, true}) {
      SCOPED_TRACE(std::string(closed ? "cycle, " : "chain, ") + path);
      Bytes g(size * size, 0);
      for (std::size_t r = 0; r + 1 < size; ++r) g[r + size * (r + 1)] = 1;
      // Row n-1 of column 0, the edge from the last node back to the first.
      if (closed) g[size - 1] = 1;
      Bytes out(size * size, 7);
      smallstack::run([&] {
        graph::pathMatrixBool({g.data(), n}, out.data());
      });
      // On the chain r reaches s when r < s, so the diagonal stays 0; on the cycle all pairs are
      // connected, including a node with itself.
      for (std::size_t s = 0; s < size; ++s)
        for (std::size_t r = 0; r < size; ++r)
          ASSERT_EQ(out[r + size * s], closed || r < s ? 1 : 0) << r << "," << s;
    }
  });
}

}  // namespace
