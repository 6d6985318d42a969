// The four set searches against the path matrices of the same graphs, the
// oracle: pathsFrom(G, S) is the union of the rows of P named by S, pathsTo
// the union of its columns. One table over every stored kind (dense double
// with NaN and other values as edges, logical, sparse with its rows sorted,
// repeated and shuffled, edge marks with near misses), the seeded classes at
// sizes around the 64-node words, each also relabelled at random so that
// chains and cycles run against the storage order, and node sets of one,
// several and all nodes, with repeats, and the empty set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "graph/path_matrix.hpp"
#include "graph/path_matrix_bool.hpp"
#include "graph/path_matrix_csc.hpp"
#include "graph/path_matrix_marks.hpp"
#include "graph/paths_from.hpp"
#include "graph/paths_from_marks.hpp"
#include "graph/paths_to.hpp"
#include "graph/paths_to_marks.hpp"
#include "support/csc_pattern.hpp"
#include "support/graph_classes.hpp"
#include "support/small_stack.hpp"
#include "support/zero_pages.hpp"

namespace {

using graphs::GraphClass;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const GraphClass kClasses[] = {GraphClass::OutDegree2, GraphClass::OutDegree8, GraphClass::Density10,
                               GraphClass::Density50,  GraphClass::Complete,   GraphClass::Chain,
                               GraphClass::Cycles};
const std::size_t kSizes[] = {0, 1, 2, 3, 7, 63, 64, 65, 130, 300};

// One stored form of a graph: its path matrix by the plug-in kernel of its
// kind (1 at r + n*s when r reaches s), and the two set searches.
using Search = std::function<void(const double* nodes, std::size_t count, std::uint8_t* out)>;
struct Stored {
  std::string kind;
  std::vector<std::uint8_t> reach;
  Search from, to;
};

std::vector<std::uint8_t> asBytes(const std::vector<double>& p) {
  return std::vector<std::uint8_t>(p.begin(), p.end());
}

// The graph with node k renamed order[k].
graphs::Pattern relabelled(const graphs::Pattern& pattern, std::size_t n,
                           const std::vector<std::size_t>& order) {
  graphs::Pattern out(n * n, 0);
  for (std::size_t c = 0; c < n; ++c)
    for (std::size_t r = 0; r < n; ++r) out[order[r] + n * order[c]] = pattern[r + n * c];
  return out;
}

// The node sets asked of an n-node graph, 1-based: each of a few single
// nodes, a few several, all, all twice and backwards, one with repeats, none.
std::vector<std::vector<double>> nodeSets(std::size_t n, std::mt19937_64& rng) {
  std::vector<std::vector<double>> sets{{}};
  if (n == 0) return sets;
  std::uniform_int_distribution<std::size_t> node(1, n);
  for (std::size_t k = 0; k < std::min<std::size_t>(n, 6); ++k)
    sets.push_back({static_cast<double>(node(rng))});
  sets.push_back({static_cast<double>(n)});
  for (std::size_t size : {2, 5, 20}) {
    std::vector<double> several;
    for (std::size_t k = 0; k < size; ++k) several.push_back(static_cast<double>(node(rng)));
    sets.push_back(several);
  }
  std::vector<double> all(n);
  std::iota(all.begin(), all.end(), 1.0);
  sets.push_back(all);
  std::vector<double> twice(all.rbegin(), all.rend());
  twice.insert(twice.end(), all.begin(), all.end());
  sets.push_back(twice);
  const double one = static_cast<double>(node(rng));
  sets.push_back({one, one, one});
  return sets;
}

void expectSetsMatch(const Stored& g, std::size_t n, std::mt19937_64& rng) {
  SCOPED_TRACE(g.kind);
  for (const std::vector<double>& set : nodeSets(n, rng)) {
    std::vector<std::uint8_t> from(n, 0), to(n, 0);
    for (double v : set) {
      const auto s = static_cast<std::size_t>(v) - 1;
      for (std::size_t t = 0; t < n; ++t) {
        from[t] |= g.reach[s + n * t];
        to[t] |= g.reach[t + n * s];
      }
    }
    // 7 everywhere shows any byte the kernel failed to write.
    std::vector<std::uint8_t> gotFrom(n, 7), gotTo(n, 7);
    g.from(set.data(), set.size(), gotFrom.data());
    g.to(set.data(), set.size(), gotTo.data());
    ASSERT_EQ(gotFrom, from) << "pathsFrom, " << set.size() << " nodes, first " << (set.empty() ? 0 : set[0]);
    ASSERT_EQ(gotTo, to) << "pathsTo, " << set.size() << " nodes, first " << (set.empty() ? 0 : set[0]);
  }
}

// Every stored form of one pattern; the stored matrices live in `keep`.
void expectEveryKindMatches(const graphs::Pattern& pattern, std::size_t n, std::mt19937_64& rng) {
  const auto nodes = static_cast<graph::NodeIndex>(n);
  std::vector<double> p(n * n);

  // Dense double: an edge is any entry unequal to 0, NaN and -1 included.
  std::vector<double> g = graphs::asDoubles(pattern);
  std::uniform_int_distribution<int> pick(0, 3);
  const double edgeValues[] = {1.0, kNaN, -1.0, 0.5};
  for (double& e : g)
    if (e != 0.0) e = edgeValues[pick(rng)];
  const graph::DenseAdjacency<double> dense{g.data(), nodes};
  graph::pathMatrix(dense, p.data());
  expectSetsMatch({"dense double", asBytes(p),
                   [&](const double* s, std::size_t k, std::uint8_t* o) {
                     graph::pathsFrom(dense, s, k, o);
                   },
                   [&](const double* s, std::size_t k, std::uint8_t* o) {
                     graph::pathsTo(dense, s, k, o);
                   }},
                  n, rng);

  const graph::DenseAdjacency<std::uint8_t> logical{pattern.data(), nodes};
  std::vector<std::uint8_t> pb(n * n);
  graph::pathMatrixBool(logical, pb.data());
  expectSetsMatch({"dense logical", pb,
                   [&](const double* s, std::size_t k, std::uint8_t* o) {
                     graph::pathsFrom(logical, s, k, o);
                   },
                   [&](const double* s, std::size_t k, std::uint8_t* o) {
                     graph::pathsTo(logical, s, k, o);
                   }},
                  n, rng);

  const csc::Pattern sorted = csc::fromDense(n, pattern);
  for (csc::RowOrder order : {csc::RowOrder::Sorted, csc::RowOrder::Repeated, csc::RowOrder::Shuffled}) {
    csc::Pattern stored = csc::withRowOrder(sorted, order, rng);
    stored.n = n;
    const csc::Adjacency sparse = stored.adjacency();
    graph::pathMatrixCsc(sparse, p.data());
    expectSetsMatch({"sparse, row order " + std::to_string(static_cast<int>(order)), asBytes(p),
                     [&](const double* s, std::size_t k, std::uint8_t* o) {
                       graph::pathsFrom(sparse, s, k, o);
                     },
                     [&](const double* s, std::size_t k, std::uint8_t* o) {
                       graph::pathsTo(sparse, s, k, o);
                     }},
                    n, rng);
    // The same structure in a signed index type, as Octave hands it over.
    const auto signedStructure = csc::retyped<long long>(n, stored);
    const auto signedSparse = signedStructure.adjacency();
    expectSetsMatch({"sparse, signed index, row order " + std::to_string(static_cast<int>(order)), asBytes(p),
                     [&](const double* s, std::size_t k, std::uint8_t* o) {
                       graph::pathsFrom(signedSparse, s, k, o);
                     },
                     [&](const double* s, std::size_t k, std::uint8_t* o) {
                       graph::pathsTo(signedSparse, s, k, o);
                     }},
                    n, rng);
  }

  // Edge marks, with near misses where the pattern has no edge: lone heads
  // and tails, NaN, values a rounding error off.
  std::vector<double> marks = graphs::asEdgeMarks(pattern, n, rng);
  const double noise[] = {1.0, 2.0, 3.0, kNaN, std::nextafter(2.0, 3.0), std::nextafter(3.0, 2.0)};
  std::uniform_int_distribution<int> pickNoise(0, 5);
  std::bernoulli_distribution touched(0.05);
  for (double& e : marks)
    if (e == 0.0 && touched(rng)) e = noise[pickNoise(rng)];
  const graph::DenseAdjacency<double> marked{marks.data(), nodes};
  graph::pathMatrixMarks(marked, p.data());
  expectSetsMatch({"edge marks", asBytes(p),
                   [&](const double* s, std::size_t k, std::uint8_t* o) {
                     graph::pathsFromMarks(marked, s, k, o);
                   },
                   [&](const double* s, std::size_t k, std::uint8_t* o) {
                     graph::pathsToMarks(marked, s, k, o);
                   }},
                  n, rng);
}

TEST(PathsFromTo, EveryKindAndClassMatchesThePathMatrix) {
  std::mt19937_64 rng(20270301);
  for (std::size_t n : kSizes)
    for (GraphClass graphClass : kClasses) {
      const graphs::Pattern pattern = graphs::edgePattern(graphClass, n, rng);
      std::vector<std::size_t> order(n);
      std::iota(order.begin(), order.end(), std::size_t{0});
      for (bool shuffled : {false, true}) {
        SCOPED_TRACE(std::string(graphs::nameOf(graphClass)) + " n=" + std::to_string(n) +
                     (shuffled ? " relabelled" : ""));
        if (shuffled) std::shuffle(order.begin(), order.end(), rng);
        expectEveryKindMatches(relabelled(pattern, n, order), n, rng);
      }
    }
}

// The sparse searches on a chain of two million nodes, both ways round: the
// chain in storage order, and backwards, which sweeps cannot follow, so that
// each search goes over to its other direction; and on a small stack.
TEST(PathsFromTo, TwoMillionNodeChainsOnASmallStack) {
  const std::size_t n = 2000000;
  const csc::Pattern forward = csc::chain(n);
  csc::Pattern backward;  // n-1 -> n-2 -> ... -> 0: column c stores row c + 1
  backward.n = n;
  for (std::size_t c = 0; c < n; ++c) {
    if (c + 1 < n) backward.ir.push_back(c + 1);
    backward.jc.push_back(backward.ir.size());
  }
  const double first = 1.0, last = static_cast<double>(n);
  struct Case {
    const char* name;
    const csc::Pattern& g;
    bool from;
    double node;
    std::size_t firstReached, lastReached;  // the reached nodes, 0-based, inclusive
  };
  const Case cases[] = {
      {"descendants of the first", forward, true, first, 1, n - 1},
      {"ancestors of the last", forward, false, last, 0, n - 2},
      {"descendants of the last, backwards", backward, true, last, 0, n - 2},
      {"ancestors of the first, backwards", backward, false, first, 1, n - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> out(n, 7);
    smallstack::run([&] {
      if (c.from)
        graph::pathsFrom(c.g.adjacency(), &c.node, 1, out.data());
      else
        graph::pathsTo(c.g.adjacency(), &c.node, 1, out.data());
    });
    std::size_t wrong = 0;
    for (std::size_t v = 0; v < n; ++v)
      wrong += out[v] != (v >= c.firstReached && v <= c.lastReached ? 1 : 0);
    EXPECT_EQ(wrong, 0u);
  }
}

// The most nodes a sparse graph may have, 2^31, one more than a node number
// holds: the count of nodes must stay 64-bit through the search. The column
// starts sit in untouched pages, which read as 0 without taking memory (16
// GiB of them); only the last two columns hold entries: 0 -> n-2 -> n-1 and
// a self-loop at n-1, the last node. The result takes 2 GiB.
TEST(PathsFromTo, SparseGraphOfTwoToThe31Nodes) {
  const std::uint64_t n = std::uint64_t{1} << 31;
  const zeropages::Mapping starts((n + 1) * sizeof(std::uint64_t)), result(n);
  if (starts.data() == nullptr || result.data() == nullptr)
    GTEST_SKIP() << "no room for 18 GiB of address space";
  auto* jc = static_cast<std::uint64_t*>(starts.data());
  jc[n - 1] = 1;
  jc[n] = 3;
  const std::uint64_t ir[] = {0, n - 2, n - 1};
  const graph::CscAdjacency<std::uint64_t> g{n, jc, ir};
  auto* out = static_cast<std::uint8_t*>(result.data());
  struct Case {
    const char* name;
    bool from;
    double node;
    std::vector<std::uint64_t> reached;  // 0-based
  };
  const Case cases[] = {
      {"descendants of the first node", true, 1.0, {n - 2, n - 1}},
      {"ancestors of the last node", false, static_cast<double>(n), {0, n - 2, n - 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    out[0] = 7;
    if (c.from)
      graph::pathsFrom(g, &c.node, 1, out);
    else
      graph::pathsTo(g, &c.node, 1, out);
    std::uint64_t ones = 0, others = 0;
    for (std::uint64_t v = 0; v < n; ++v) {
      ones += out[v] == 1;
      others += out[v] > 1;
    }
    EXPECT_EQ(ones, c.reached.size());
    EXPECT_EQ(others, 0u);
    for (std::uint64_t v : c.reached) EXPECT_EQ(out[v], 1) << "node " << v;
  }
}

TEST(PathsFromTo, CycleAndSelfLoopRule) {
  // 1 -> 2 -> 3 -> 2, and a self-loop at 4; 0-based below.
  std::vector<std::uint8_t> pattern(16, 0);
  pattern[0 + 4 * 1] = pattern[1 + 4 * 2] = pattern[2 + 4 * 1] = pattern[3 + 4 * 3] = 1;
  const graph::DenseAdjacency<std::uint8_t> g{pattern.data(), 4};
  struct Case {
    std::vector<double> nodes;
    std::vector<std::uint8_t> from, to;
  };
  const Case cases[] = {
      {{1}, {0, 1, 1, 0}, {0, 0, 0, 0}},     // node 1 lies on no cycle
      {{2}, {0, 1, 1, 0}, {1, 1, 1, 0}},     // node 2 does
      {{1, 2}, {0, 1, 1, 0}, {1, 1, 1, 0}},  // 1 reaches 2, so 2 is in; nothing reaches 1
      {{4}, {0, 0, 0, 1}, {0, 0, 0, 1}},     // the self-loop
      {{4, 4}, {0, 0, 0, 1}, {0, 0, 0, 1}}, {{}, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> from(4, 7), to(4, 7);
    graph::pathsFrom(g, c.nodes.data(), c.nodes.size(), from.data());
    graph::pathsTo(g, c.nodes.data(), c.nodes.size(), to.data());
    EXPECT_EQ(from, c.from);
    EXPECT_EQ(to, c.to);
  }
}

}  // namespace
