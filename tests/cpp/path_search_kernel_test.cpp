// The fast search behind the dense path matrices against the plain recursive
// transcriptions of the algorithms as defined: same nodes marked in the same
// order, and the same output bit for bit, for each edge rule on seeded
// graphs of every class.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "graph/detail/path_search.hpp"
#include "graph/detail/predecessor_bits.hpp"
#include "graph/path_matrix.hpp"
#include "support/csc_pattern.hpp"
#include "support/graph_classes.hpp"
#include "support/reference/path_matrices.hpp"

namespace {

using graph::NodeIndex;
using graphs::GraphClass;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

const GraphClass kClasses[] = {GraphClass::OutDegree2, GraphClass::OutDegree8, GraphClass::Density10,
                               GraphClass::Density50,  GraphClass::Complete,   GraphClass::Chain,
                               GraphClass::Cycles};
// Around the word and block boundaries of the bits, and up to a few hundred.
const int kSizes[] = {0, 1, 2, 3, 5, 31, 63, 64, 65, 127, 128, 129, 200, 300};

// Column c dense when c % 3 == 0, else one or two edges: bit columns and list
// columns side by side in one search.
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

// Every pattern a seeded run covers: each class at each size, and the mix.
template <class Body>
void forEachGraph(std::uint64_t seed, Body body) {
  std::mt19937_64 rng(seed);
  for (int n : kSizes) {
    for (GraphClass graphClass : kClasses) {
      SCOPED_TRACE(std::string(graphs::nameOf(graphClass)) + " n=" + std::to_string(n));
      body(n, graphs::edgePattern(graphClass, static_cast<std::size_t>(n), rng), rng);
    }
    SCOPED_TRACE("mixed n=" + std::to_string(n));
    body(n, mixedPattern(static_cast<std::size_t>(n), rng), rng);
  }
}

// Edges take every kind of non-zero value, non-edges both zeros.
std::vector<double> noisyDoubles(const graphs::Pattern& pattern, std::mt19937_64& rng) {
  const double edges[] = {1.0, -3.0, 0.5, kNaN, kInf, -kInf, 1e-300};
  std::uniform_int_distribution<int> pick(0, 6);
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

// Nodes in the order they were marked, over all start columns. With equal
// outputs, equal traces mean equal traces column by column too: column s of
// the output counts the nodes marked from s.
using Trace = std::vector<NodeIndex>;

struct Recorder {
  Trace* trace;
  void operator()(NodeIndex r) const { trace->push_back(r); }
};

// The engine run column by column as writePathMatrix runs it, recording.
template <class Element>
Trace traceOfEngine(graph::PredecessorBits bits, std::vector<Element>& out) {
  graph::PathSearch search(std::move(bits));
  const NodeIndex n = search.nodeCount();
  std::vector<graph::Frame<NodeIndex>> stack(static_cast<std::size_t>(n) + 1);
  Trace trace;
  out.assign(static_cast<std::size_t>(n) * n, Element{7});
  for (NodeIndex s = 0; s < n; ++s) {
    search.clearMarks();
    search.visit(stack.data(), s, Recorder{&trace});
    search.writeMarks(out.data() + static_cast<std::size_t>(s) * n);
  }
  return trace;
}

template <class Element>
void expectSameBits(const std::vector<Element>& expected, const std::vector<Element>& actual) {
  ASSERT_EQ(expected.size(), actual.size());
  if (expected.empty()) return;
  EXPECT_EQ(std::memcmp(expected.data(), actual.data(), expected.size() * sizeof(Element)), 0);
}

TEST(PathSearch, DoublesMatchTheReferenceInOrderAndBits) {
  forEachGraph(20261223, [](int n, const graphs::Pattern& pattern, std::mt19937_64& rng) {
    const std::vector<double> g = noisyDoubles(pattern, rng);
    const graph::DenseAdjacency<double> adjacency{g.data(), n};
    std::vector<double> expected, traced, actual(static_cast<std::size_t>(n) * n, 7.0);
    Trace referenceTrace;
    expected.assign(actual.size(), 7.0);
    reference::pathMatrix(adjacency, expected.data(), Recorder{&referenceTrace});
    EXPECT_EQ(traceOfEngine(graph::predecessorBits(adjacency), traced), referenceTrace);
    expectSameBits(expected, traced);
    graph::pathMatrix(adjacency, actual.data());
    expectSameBits(expected, actual);
  });
}

TEST(PathSearch, BytesMatchTheReferenceInOrderAndBits) {
  forEachGraph(20261224, [](int n, const graphs::Pattern& pattern, std::mt19937_64& rng) {
    const std::vector<std::uint8_t> g = noisyBytes(pattern, rng);
    const graph::DenseAdjacency<std::uint8_t> adjacency{g.data(), n};
    std::vector<std::uint8_t> expected, traced, actual(static_cast<std::size_t>(n) * n, 7);
    Trace referenceTrace;
    expected.assign(actual.size(), 7);
    reference::pathMatrixBool(adjacency, expected.data(), Recorder{&referenceTrace});
    EXPECT_EQ(traceOfEngine(graph::predecessorBits(adjacency), traced), referenceTrace);
    expectSameBits(expected, traced);
    graph::PathSearch search(graph::predecessorBits(adjacency));
    graph::writePathMatrix(search, actual.data());
    expectSameBits(expected, actual);
  });
}

TEST(PathSearch, EdgeMarksMatchTheReferenceInOrderAndBits) {
  forEachGraph(20261225, [](int n, const graphs::Pattern& pattern, std::mt19937_64& rng) {
    const std::vector<double> g = noisyMarks(pattern, static_cast<std::size_t>(n), rng);
    const graph::DenseAdjacency<double> adjacency{g.data(), n};
    std::vector<double> expected, traced, actual(static_cast<std::size_t>(n) * n, 7.0);
    Trace referenceTrace;
    expected.assign(actual.size(), 7.0);
    reference::pathMatrixMarks(adjacency, expected.data(), Recorder{&referenceTrace});
    EXPECT_EQ(traceOfEngine(graph::directedPredecessorBits(adjacency), traced), referenceTrace);
    expectSameBits(expected, traced);
    graph::PathSearch search(graph::directedPredecessorBits(adjacency));
    graph::writePathMatrix(search, actual.data());
    expectSameBits(expected, actual);
  });
}

// The sparse rule: bits straight from the column starts and rows. With rows
// in order, repeated ones included, the engine marks what the stored-order
// search marks, in its order; shuffled rows are why that search stays.
TEST(PathSearch, SparseRowsInOrderMatchTheStoredOrderSearch) {
  int reordered = 0;
  forEachGraph(20271225, [&](int n, const graphs::Pattern& pattern, std::mt19937_64& rng) {
    const auto size = static_cast<std::size_t>(n);
    for (csc::RowOrder order : {csc::RowOrder::Sorted, csc::RowOrder::Repeated, csc::RowOrder::Shuffled}) {
      SCOPED_TRACE(static_cast<int>(order));
      const graphs::CscPattern structure = csc::withRowOrder(graphs::asCsc(pattern, size), order, rng);
      const csc::Adjacency adjacency{size, structure.jc.data(), structure.ir.data()};
      std::vector<double> expected(size * size, 7.0), traced;
      Trace referenceTrace;
      reference::pathMatrixCsc(adjacency, expected.data(), Recorder{&referenceTrace});
      const Trace engineTrace = traceOfEngine(graph::predecessorBits(adjacency), traced);
      expectSameBits(expected, traced);
      if (order == csc::RowOrder::Shuffled)
        reordered += engineTrace != referenceTrace;
      else
        EXPECT_EQ(engineTrace, referenceTrace);
    }
  });
  EXPECT_GT(reordered, 10);
}

// Each builder sets exactly the bits of its edge rule, and no bit past n.
TEST(PredecessorBits, EveryBuilderFollowsItsEdgeRule) {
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
    };
    for (const Built& b : built) {
      SCOPED_TRACE(b.rule);
      ASSERT_EQ(b.bits.nodeCount(), n);
      for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) ASSERT_EQ(b.bits.hasEdge(r, c), b.isEdge(r, c)) << r << " -> " << c;
        if (n % 64 != 0) {
          EXPECT_EQ(b.bits.column(c)[n / 64] >> (n % 64), 0u) << "bits past n in column " << c;
        }
      }
    }
  }
}

// The step on its own, from marks a caller already set: it marks what the
// reference step marks, in the same order, and leaves other marks alone.
TEST(PathSearch, VisitFromPresetMarksMatchesTheReferenceStep) {
  std::mt19937_64 rng(20261227);
  for (int n : {1, 7, 64, 65, 150}) {
    for (double density : {0.02, 0.1, 0.5}) {
      SCOPED_TRACE("n=" + std::to_string(n) + " density=" + std::to_string(density));
      const std::vector<double> g = noisyDoubles(graphs::randomPattern(n, density, rng), rng);
      const graph::DenseAdjacency<double> adjacency{g.data(), n};
      std::bernoulli_distribution preset(0.3);
      std::vector<double> marks(n);
      for (auto& m : marks) m = preset(rng) ? 1.0 : 0.0;
      const NodeIndex v = std::uniform_int_distribution<NodeIndex>(0, n - 1)(rng);

      std::vector<double> expected = marks;
      Trace referenceTrace;
      Recorder recorder{&referenceTrace};
      reference::pathMatrixVisit(adjacency, expected.data(), v, recorder);

      std::vector<graph::Frame<NodeIndex>> stack(n + 1);
      std::vector<double> stepped = marks;
      graph::pathMatrixVisit(adjacency, stepped.data(), stack.data(), v);
      expectSameBits(expected, stepped);

      Trace engineTrace;
      std::vector<double> searched = marks;
      graph::PathSearch search(graph::predecessorBits(adjacency));
      search.loadMarks(searched.data());
      search.visit(stack.data(), v, Recorder{&engineTrace});
      search.storeMarks(searched.data());
      EXPECT_EQ(engineTrace, referenceTrace);
      expectSameBits(expected, searched);
    }
  }
}

}  // namespace
