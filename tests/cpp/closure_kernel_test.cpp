// The closure behind the four path matrices against the plain recursive
// transcriptions of the algorithms as defined, bit for bit, on every vector
// path: for each edge rule, on seeded graphs of every class and on every
// graph of up to four nodes; the sparse kind in sorted, repeated and shuffled
// rows, through the closure and through the lists it falls back to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "graph/detail/path_matrix_csc_engines.hpp"
#include "graph/detail/predecessor_bits.hpp"
#include "graph/path_matrix.hpp"
#include "graph/path_matrix_bool.hpp"
#include "graph/path_matrix_csc.hpp"
#include "graph/path_matrix_marks.hpp"
#include "support/csc_pattern.hpp"
#include "support/graph_classes.hpp"
#include "support/reference/path_matrices.hpp"
#include "support/vector_paths.hpp"

namespace {

using graph::NodeIndex;
using graphs::GraphClass;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kDenormal = std::numeric_limits<double>::denorm_min();

// Whether the packed bits hold the edge r -> v: bit r of column v.
bool hasEdge(const graph::PredecessorBits& bits, NodeIndex r, NodeIndex v) {
  return ((bits.column(v)[r / 64] >> (r % 64)) & 1u) != 0;
}

// Around the word and block boundaries of the bits, and up to a few hundred.
const int kSizes[] = {0, 1, 2, 3, 5, 31, 63, 64, 65, 127, 128, 129, 200, 300};

// Column c dense when c % 3 == 0, else one or two edges: dense and nearly
// empty columns side by side in one search.
graphs::Pattern mixedPattern(std::size_t n, std::mt19937_64& rng) {
  graphs::Pattern pattern = graphs::randomPattern(n, 0.4, rng);
  std::uniform_int_distribution<std::size_t> row(0, n == 0 ? 0 : n - 1);
  for (std::size_t c = 0; c < n; ++c)
    if (c % 3 != 0) {
      std::fill_n(pattern.begin() + static_cast<std::ptrdiff_t>(n * c), n, 0);
      pattern[row(rng) + n * c] = 1;
      pattern[row(rng) + n * c] = 1;
    }
  return pattern;
}

// Every pattern a seeded run covers: each class at each size, and the mix,
// on every vector path.
template <class Body>
void forEachGraph(std::uint64_t seed, Body body) {
  vectors::onEveryPath([&](const char* path) {
    SCOPED_TRACE(path);
    std::mt19937_64 rng(seed);
    for (int n : kSizes) {
      for (GraphClass graphClass : graphs::kEveryClass) {
        SCOPED_TRACE(std::string(graphs::nameOf(graphClass)) + " n=" + std::to_string(n));
        body(n, graphs::edgePattern(graphClass, static_cast<std::size_t>(n), rng), rng);
      }
      SCOPED_TRACE("mixed n=" + std::to_string(n));
      body(n, mixedPattern(static_cast<std::size_t>(n), rng), rng);
    }
  });
}

// Edges take every kind of non-zero value, non-edges both zeros.
std::vector<double> noisyDoubles(const graphs::Pattern& pattern, std::mt19937_64& rng) {
  const double edges[] = {1.0, -3.0, 0.5, kNaN, kInf, -kInf, 1e-300, kDenormal};
  std::uniform_int_distribution<int> pick(0, 7);
  std::vector<double> g(pattern.size());
  for (std::size_t k = 0; k < g.size(); ++k) g[k] = pattern[k] ? edges[pick(rng)] : (k % 2 ? -0.0 : 0.0);
  return g;
}

std::vector<std::uint8_t> noisyBytes(const graphs::Pattern& pattern, std::mt19937_64& rng) {
  const std::uint8_t edges[] = {1, 1, 2, 255};
  std::uniform_int_distribution<int> pick(0, 3);
  std::vector<std::uint8_t> g(pattern.size());
  for (std::size_t k = 0; k < g.size(); ++k) g[k] = pattern[k] ? edges[pick(rng)] : 0;
  return g;
}

// Directed edges from the pattern, and near misses around them: circles,
// lone heads and tails, NaN, values a rounding error off 2 or 3, and marks on
// the diagonal.
std::vector<double> noisyMarks(const graphs::Pattern& pattern, std::size_t n, std::mt19937_64& rng) {
  std::vector<double> g = graphs::asEdgeMarks(pattern, n, rng);
  const double noise[] = {1.0, 2.0, 3.0, kNaN, std::nextafter(2.0, 3.0), std::nextafter(3.0, 2.0)};
  std::uniform_int_distribution<int> pick(0, 5);
  std::bernoulli_distribution touched(0.05);
  for (auto& entry : g)
    if (touched(rng)) entry = noise[pick(rng)];
  return g;
}

template <class Element>
void expectSameBits(const std::vector<Element>& expected, const std::vector<Element>& actual) {
  ASSERT_EQ(expected.size(), actual.size());
  if (expected.empty()) return;
  EXPECT_EQ(std::memcmp(expected.data(), actual.data(), expected.size() * sizeof(Element)), 0);
}

// The reference and the kernel, each into a result filled with 7 beforehand,
// so that an element left unwritten shows.
template <class Element, class Adjacency, class Reference, class Kernel>
void expectKernelMatches(const Adjacency& adjacency, std::size_t n, Reference reference, Kernel kernel) {
  std::vector<Element> expected(n * n, Element{7}), actual(n * n, Element{7});
  reference(adjacency, expected.data());
  kernel(adjacency, actual.data());
  expectSameBits(expected, actual);
}

void expectDoublesMatch(const std::vector<double>& g, int n) {
  expectKernelMatches<double>(
      graph::DenseAdjacency<double>{g.data(), n}, static_cast<std::size_t>(n),
      [](const auto& a, double* out) {
        reference::pathMatrix(a, out);
      },
      graph::pathMatrix);
}

void expectBytesMatch(const std::vector<std::uint8_t>& g, int n) {
  expectKernelMatches<std::uint8_t>(
      graph::DenseAdjacency<std::uint8_t>{g.data(), n}, static_cast<std::size_t>(n),
      [](const auto& a, std::uint8_t* out) {
        reference::pathMatrixBool(a, out);
      },
      graph::pathMatrixBool);
}

void expectMarksMatch(const std::vector<double>& g, int n) {
  expectKernelMatches<double>(
      graph::DenseAdjacency<double>{g.data(), n}, static_cast<std::size_t>(n),
      [](const auto& a, double* out) {
        reference::pathMatrixMarks(a, out);
      },
      graph::pathMatrixMarks);
}

// The kernel and both of its searches, in each row order.
void expectSparseMatches(const graphs::Pattern& pattern, std::size_t n, std::mt19937_64& rng) {
  using Kernel = void (*)(const csc::Adjacency&, double*);
  const std::pair<Kernel, const char*> kernels[] = {
      {graph::pathMatrixCsc, "kernel"},
      {[](const csc::Adjacency& a, double* out) {
         ASSERT_TRUE(graph::detail::pathMatrixCscByClosure(a, out));
       },
       "closure"},
      {graph::detail::pathMatrixCscByLists, "lists"}};
  for (csc::RowOrder order : {csc::RowOrder::Sorted, csc::RowOrder::Repeated, csc::RowOrder::Shuffled}) {
    SCOPED_TRACE("row order " + std::to_string(static_cast<int>(order)));
    const graphs::CscPattern structure = csc::withRowOrder(graphs::asCsc(pattern, n), order, rng);
    const csc::Adjacency adjacency{n, structure.jc.data(), structure.ir.data()};
    for (const auto& [kernel, name] : kernels) {
      SCOPED_TRACE(name);
      expectKernelMatches<double>(
          adjacency, n,
          [](const auto& a, double* out) {
            reference::pathMatrixCsc(a, out);
          },
          kernel);
    }
  }
}

TEST(Closure, DoublesMatchTheReference) {
  forEachGraph(20261223, [](int n, const graphs::Pattern& pattern, std::mt19937_64& rng) {
    expectDoublesMatch(noisyDoubles(pattern, rng), n);
  });
}

TEST(Closure, BytesMatchTheReference) {
  forEachGraph(20261224, [](int n, const graphs::Pattern& pattern, std::mt19937_64& rng) {
    expectBytesMatch(noisyBytes(pattern, rng), n);
  });
}

TEST(Closure, EdgeMarksMatchTheReference) {
  forEachGraph(20261225, [](int n, const graphs::Pattern& pattern, std::mt19937_64& rng) {
    expectMarksMatch(noisyMarks(pattern, static_cast<std::size_t>(n), rng), n);
  });
}

TEST(Closure, SparseRowsInEveryOrderMatchTheReference) {
  forEachGraph(20271225, [](int n, const graphs::Pattern& pattern, std::mt19937_64& rng) {
    expectSparseMatches(pattern, static_cast<std::size_t>(n), rng);
  });
}

// Past 4096 nodes it takes more than one word to tell which words of a
// column hold predecessors. Cycles of 1 to 12 nodes through random nodes,
// joined by so few edges that each node reaches a handful, and every 300th
// node reached from about 40 % of the nodes but reaching none: components
// spread over both halves of the columns, dense columns beside nearly empty
// ones, and a reference that stays quick.
TEST(Closure, GraphsOfMoreThan4096NodesMatchTheReference) {
  const std::size_t n = 4200;
  vectors::onEveryPath([n](const char* path) {
    SCOPED_TRACE(path);
    std::mt19937_64 rng(20261229);
    graphs::Pattern pattern = graphs::randomPattern(n, 0.1 / static_cast<double>(n), rng);
    const std::vector<std::size_t> order = graphs::shuffledNodes(n, rng);
    std::uniform_int_distribution<std::size_t> length(1, 12);
    for (std::size_t first = 0; first < n;) {
      const std::size_t last = std::min(n, first + length(rng));
      for (std::size_t k = first; k < last; ++k)
        pattern[order[k] + n * order[k + 1 < last ? k + 1 : first]] = 1;
      first = last;
    }
    std::bernoulli_distribution edge(0.4);
    for (std::size_t c = 150; c < n; c += 300)
      for (std::size_t k = 0; k < n; ++k) {
        pattern[k + n * c] = edge(rng) ? 1 : 0;
        pattern[c + n * k] = 0;
      }
    expectBytesMatch(noisyBytes(pattern, rng), static_cast<int>(n));
  });
}

// A component whose second member's predecessors fill a whole word, in a
// column that holds nothing else: the members after it still bring their
// predecessors, here node 200, which only member 5 has. The component is 0,
// 1, 5 and 64 to 127; the search enters 0, 1, 64 and 5 first.
TEST(Closure, GatheringGoesOnPastAWordFullOfPredecessors) {
  const std::size_t n = 300;
  graphs::Pattern pattern(n * n);
  const auto edge = [&](std::size_t from, std::size_t to) {
    pattern[from + n * to] = 1;
  };
  for (std::size_t r = 64; r < 128; ++r) {
    edge(r, 1);
    edge(0, r);
  }
  edge(1, 0);
  edge(0, 5);
  edge(5, 64);
  edge(200, 5);
  vectors::onEveryPath([&](const char* path) {
    SCOPED_TRACE(path);
    std::mt19937_64 rng(20261230);
    expectDoublesMatch(noisyDoubles(pattern, rng), static_cast<int>(n));
    expectBytesMatch(noisyBytes(pattern, rng), static_cast<int>(n));
    expectMarksMatch(noisyMarks(pattern, n, rng), static_cast<int>(n));
    expectSparseMatches(pattern, n, rng);
  });
}

// All 2^(n*n) patterns of n <= 4 nodes, each in every input form: 66,067
// graphs a form.
TEST(Closure, EveryGraphUpToFourNodesMatchesTheReference) {
  vectors::onEveryPath([](const char* path) {
    SCOPED_TRACE(path);
    std::mt19937_64 rng(20261228);
    for (int n = 0; n <= 4; ++n) {
      const auto size = static_cast<std::size_t>(n);
      for (std::uint32_t bits = 0; bits < (1u << (n * n)); ++bits) {
        graphs::Pattern pattern(size * size);
        for (std::size_t k = 0; k < pattern.size(); ++k) pattern[k] = (bits >> k) & 1u;
        expectDoublesMatch(noisyDoubles(pattern, rng), n);
        expectBytesMatch(noisyBytes(pattern, rng), n);
        expectMarksMatch(noisyMarks(pattern, size, rng), n);
        expectSparseMatches(pattern, size, rng);
        if (::testing::Test::HasFailure()) FAIL() << "n=" << n << " pattern " << bits;
      }
    }
  });
}

// Each builder sets exactly the bits of its edge rule, and no bit past n.
TEST(PredecessorBits, EveryBuilderFollowsItsEdgeRule) {
  vectors::onEveryPath([](const char* path) {
    SCOPED_TRACE(path);
    std::mt19937_64 rng(20261226);
    for (int n : kSizes) {
      SCOPED_TRACE("n=" + std::to_string(n));
      const graphs::Pattern pattern = graphs::randomPattern(static_cast<std::size_t>(n), 0.3, rng);
      const std::vector<double> doubles = noisyDoubles(pattern, rng);
      const std::vector<std::uint8_t> bytes = noisyBytes(pattern, rng);
      const std::vector<double> marks = noisyMarks(pattern, static_cast<std::size_t>(n), rng);
      const auto at = [n](const auto& g, int r, int c) {
        return g[r + static_cast<std::size_t>(n) * c];
      };
      const auto sparse = [&](csc::RowOrder order) {
        const graphs::CscPattern structure =
            csc::withRowOrder(graphs::asCsc(pattern, static_cast<std::size_t>(n)), order, rng);
        return graph::predecessorBits(
            csc::Adjacency{static_cast<std::uint64_t>(n), structure.jc.data(), structure.ir.data()});
      };
      const auto stored = [&](int r, int c) {
        return at(pattern, r, c) != 0;
      };
      struct Built {
        const char* rule;
        graph::PredecessorBits bits;
        std::function<bool(int, int)> isEdge;
      };
      Built built[] = {
          {"doubles", graph::predecessorBits({doubles.data(), n}),
           [&](int r, int c) {
             return at(doubles, r, c) != 0.0;
           }},
          {"bytes", graph::predecessorBits({bytes.data(), n}),
           [&](int r, int c) {
             return at(bytes, r, c) != 0;
           }},
          {"edge marks", graph::directedPredecessorBits({marks.data(), n}),
           [&](int r, int c) {
             return at(marks, r, c) == 2.0 && at(marks, c, r) == 3.0;
           }},
          {"sparse, sorted rows", sparse(csc::RowOrder::Sorted), stored},
          {"sparse, repeated rows", sparse(csc::RowOrder::Repeated), stored},
          {"sparse, shuffled rows", sparse(csc::RowOrder::Shuffled), stored},
      };
      for (const Built& b : built) {
        SCOPED_TRACE(b.rule);
        ASSERT_EQ(b.bits.nodeCount(), n);
        for (int c = 0; c < n; ++c) {
          for (int r = 0; r < n; ++r) ASSERT_EQ(hasEdge(b.bits, r, c), b.isEdge(r, c)) << r << " -> " << c;
          if (n % 64 != 0) {
            EXPECT_EQ(b.bits.column(c)[n / 64] >> (n % 64), 0u) << "bits past n in column " << c;
          }
        }
      }
    }
  });
}

}  // namespace
