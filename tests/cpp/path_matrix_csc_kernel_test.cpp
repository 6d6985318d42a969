#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "graph/detail/path_matrix_csc_engines.hpp"
#include "graph/path_matrix.hpp"
#include "graph/path_matrix_csc.hpp"
#include "support/csc_pattern.hpp"
#include "support/graph_classes.hpp"
#include "support/reference/path_matrices.hpp"
#include "support/reference_closure.hpp"
#include "support/small_stack.hpp"

namespace {

template <class Index = std::uint64_t>
std::vector<double> runPathMatrixCsc(const csc::Pattern& g) {
  // -1 everywhere shows any output element the kernel failed to write.
  std::vector<double> out(g.n * g.n, -1.0);
  graph::pathMatrixCsc(csc::retyped<Index>(g.n, g).adjacency(), out.data());
  return out;
}

template <class Index = std::uint64_t>
void expectMatchesOracle(const csc::Pattern& g) {
  const std::size_t n = g.n;
  const auto expected = oracle::closure(n, [&](std::size_t r, std::size_t c) {
    return g.stored(r, c);
  });
  const auto actual = runPathMatrixCsc<Index>(g);
  for (std::size_t k = 0; k < expected.size(); ++k)
    ASSERT_EQ(actual[k], expected[k] ? 1.0 : 0.0) << "n=" << n << " at " << k % n << "," << k / n;
}

TEST(PathMatrixCsc, EveryGraphUpToFourNodes) {
  for (std::size_t n = 0; n <= 4; ++n) {
    const unsigned graphs = 1u << (n * n);
    for (unsigned bits = 0; bits < graphs; ++bits) {
      std::vector<std::uint8_t> pattern;
      for (std::size_t k = 0; k < n * n; ++k) pattern.push_back((bits >> k) & 1u);
      expectMatchesOracle(csc::fromDense(n, pattern));
    }
  }
}

// In every index type a host may use, read in place; the fewest entries take
// the lists, the others the packed search.
TEST(PathMatrixCsc, SeededRandomPatternsMatchTheOracleInEveryIndexType) {
  std::mt19937_64 rng(20261223);
  for (std::size_t n : {1, 2, 5, 17, 64, 65, 130, 300}) {
    for (double density : {0.003, 0.01, 0.05, 0.2, 0.6, 1.0}) {
      SCOPED_TRACE(density);
      const csc::Pattern g = csc::fromDense(n, oracle::randomPattern(n, density, rng));
      csc::forEachIndexType([&](auto index) {
        expectMatchesOracle<decltype(index)>(g);
      });
    }
  }
}

// On rows in order, the sparse path matrix is the dense one of the same graph.
TEST(PathMatrixCsc, SortedRowsGiveTheDensePathMatrix) {
  std::mt19937_64 rng(20271224);
  for (std::size_t n : {5, 64, 129, 300})
    for (double density : {0.002, 0.01, 0.05, 0.3}) {
      SCOPED_TRACE("n=" + std::to_string(n) + " density " + std::to_string(density));
      const graphs::Pattern pattern = graphs::randomPattern(n, density, rng);
      const graphs::CscPattern structure = graphs::asCsc(pattern, n);
      std::vector<double> dense(pattern.begin(), pattern.end());
      std::vector<double> expected(n * n, -1.0), actual(n * n, -1.0);
      graph::pathMatrix({dense.data(), static_cast<graph::NodeIndex>(n)}, expected.data());
      graph::pathMatrixCsc(csc::Adjacency{n, structure.jc.data(), structure.ir.data()}, actual.data());
      ASSERT_EQ(std::memcmp(expected.data(), actual.data(), n * n * sizeof(double)), 0);
    }
}

TEST(PathMatrixCsc, NoNodesReadsNothing) {
  // With n = 0 neither the column starts nor the output may be touched.
  graph::pathMatrixCsc(csc::Adjacency{0, nullptr, nullptr}, nullptr);
}

// The kernel and the lists it falls back to, on a small stack: a chain nests
// n levels deep; a cycle puts every node on the closure's stack at once, and
// brings each list search back to its start after every other node, n + 1
// frames.
TEST(PathMatrixCsc, DeepGraphsOnASmallStack) {
  using Kernel = void (*)(const graph::CscAdjacency<std::uint64_t>&, double*);
  const std::pair<Kernel, const char*> kernels[] = {{graph::pathMatrixCsc, "kernel"},
                                                    {graph::detail::pathMatrixCscByLists, "lists"}};
  const std::size_t n = 2000;
  for (bool closed : {false, true})
    for (const auto& [kernel, name] : kernels) {
      SCOPED_TRACE(std::string(closed ? "cycle, " : "chain, ") + name);
      const csc::Pattern g = csc::chain(n, closed);
      std::vector<double> out(n * n, -1.0);
      smallstack::run([&] {
        kernel(g.adjacency(), out.data());
      });
      for (std::size_t s = 0; s < n; ++s)
        for (std::size_t r = 0; r < n; ++r)
          ASSERT_EQ(out[r + n * s], closed || r < s ? 1.0 : 0.0) << r << "," << s;
    }
}

}  // namespace
