// The four set searches against the path matrices of the same graphs, the
// oracle: pathsFrom(G, S) is the union of the rows of P named by S, pathsTo
// the union of its columns. One table over every stored kind (dense double
// with NaN and other values as edges, logical, sparse with its rows sorted,
// repeated and shuffled, edge marks with near misses, full and sparse), the
// seeded classes at sizes around the 64-node words, each also relabelled at
// random so that chains and cycles run against the storage order, and node
// sets of one, several and all nodes, with repeats, and the empty set.
// The possible paths against the plain reference search on the directed
// graph of their steps, with the avoided nodes' edges removed, plus the start
// nodes: every edge-mark graph of up to four nodes with every start and avoid
// set, and the seeded classes with circles, tails and arrowheads mixed in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "graph/detail/frontier_search.hpp"
#include "graph/detail/mark_step_views.hpp"
#include "graph/path_matrix.hpp"
#include "graph/path_matrix_bool.hpp"
#include "graph/path_matrix_csc.hpp"
#include "graph/path_matrix_marks.hpp"
#include "graph/paths_from.hpp"
#include "graph/paths_from_marks.hpp"
#include "graph/paths_to.hpp"
#include "graph/paths_to_marks.hpp"
#include "graph/possible_paths_from.hpp"
#include "graph/possible_paths_to.hpp"
#include "support/csc_pattern.hpp"
#include "support/edge_mark_graphs.hpp"
#include "support/graph_classes.hpp"
#include "support/reference/reachable_sets.hpp"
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
  // The same marks stored sparse, in every index type: the path matrix of
  // the full form.
  csc::forEachIndexType([&](auto index) {
    const auto stored = csc::marksFromDense<decltype(index)>(n, marks);
    const auto sparseMarks = stored.marks();
    expectSetsMatch({"sparse edge marks, index of " + std::to_string(sizeof index) + " bytes" +
                         (std::is_signed<decltype(index)>::value ? ", signed" : ""),
                     asBytes(p),
                     [&](const double* s, std::size_t k, std::uint8_t* o) {
                       graph::pathsFromMarks(sparseMarks, s, k, o);
                     },
                     [&](const double* s, std::size_t k, std::uint8_t* o) {
                       graph::pathsToMarks(sparseMarks, s, k, o);
                     }},
                    n, rng);
  });
}

// Calls visit(pattern, n) for each seeded class at each size, as drawn and
// relabelled at random.
template <class Visit>
void forEachSeededGraph(std::mt19937_64& rng, Visit visit) {
  for (std::size_t n : kSizes)
    for (GraphClass graphClass : kClasses) {
      const graphs::Pattern pattern = graphs::edgePattern(graphClass, n, rng);
      std::vector<std::size_t> order(n);
      std::iota(order.begin(), order.end(), std::size_t{0});
      for (bool shuffled : {false, true}) {
        SCOPED_TRACE(std::string(graphs::nameOf(graphClass)) + " n=" + std::to_string(n) +
                     (shuffled ? " relabelled" : ""));
        if (shuffled) std::shuffle(order.begin(), order.end(), rng);
        visit(relabelled(pattern, n, order), n);
      }
    }
}

TEST(PathsFromTo, EveryKindAndClassMatchesThePathMatrix) {
  std::mt19937_64 rng(20270301);
  forEachSeededGraph(rng, [&](const graphs::Pattern& pattern, std::size_t n) {
    expectEveryKindMatches(pattern, n, rng);
  });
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

// ---- The possible paths ----

// The nodes of a 1-based set, as n bytes.
std::vector<std::uint8_t> bytesOf(const std::vector<double>& set, std::size_t n) {
  std::vector<std::uint8_t> bytes(n, 0);
  for (double v : set) bytes[static_cast<std::size_t>(v) - 1] = 1;
  return bytes;
}

// The oracle: the reference descendants of the start nodes in the graph of
// possibly directed steps without the avoided nodes' edges (turned round for
// the ancestors), plus the start nodes.
std::vector<std::uint8_t> expectedPossible(const std::vector<double>& g, std::size_t n,
                                           const std::vector<double>& set, const std::vector<double>& avoid,
                                           bool from) {
  reference::Digraph steps{n, edgemarks::stepGraph(g, n, bytesOf(avoid, n), edgemarks::isPossibleStep)};
  if (!from) steps = reference::reversed(steps);
  std::vector<std::size_t> starts;
  for (double v : set) starts.push_back(static_cast<std::size_t>(v) - 1);
  std::vector<std::uint8_t> reached = reference::descendants(steps, starts);
  for (std::size_t s : starts) reached[s] = 1;
  return reached;
}

// The same stored entries with each column's rows in decreasing order.
template <class Stored>
Stored rowsReversed(const Stored& stored, std::size_t n) {
  Stored reversed = stored;
  for (std::size_t c = 0; c < n; ++c) {
    const auto begin = static_cast<std::ptrdiff_t>(stored.jc[c]),
               end = static_cast<std::ptrdiff_t>(stored.jc[c + 1]);
    std::reverse(reversed.ir.begin() + begin, reversed.ir.begin() + end);
    std::reverse(reversed.values.begin() + begin, reversed.values.begin() + end);
  }
  return reversed;
}

// Both searches on g, full and sparse (in the index types asked for),
// against the oracle; false at the first difference.
template <class... Indices>
bool possibleMatch(const std::vector<double>& g, std::size_t n, const std::vector<double>& set,
                   const std::vector<double>& avoid) {
  const graph::DenseAdjacency<double> dense{g.data(), static_cast<graph::NodeIndex>(n)};
  bool same = true;
  for (bool from : {true, false}) {
    const std::vector<std::uint8_t> expected = expectedPossible(g, n, set, avoid, from);
    const char* name = from ? "possiblePathsFrom" : "possiblePathsTo";
    // The search of this direction on one form of g, and whether it matched.
    const auto check = [&](const auto& marks, const std::string& form) {
      std::vector<std::uint8_t> got(n, 7);
      if (from)
        graph::possiblePathsFrom(marks, set.data(), set.size(), avoid.data(), avoid.size(), got.data());
      else
        graph::possiblePathsTo(marks, set.data(), set.size(), avoid.data(), avoid.size(), got.data());
      EXPECT_EQ(got, expected) << name << ", " << form;
      same = same && got == expected;
    };
    check(dense, "full");
    const auto sparseCheck = [&](auto index) {
      const auto stored = csc::marksFromDense<decltype(index)>(n, g);
      check(stored.marks(), "sparse, " + std::to_string(sizeof index) + "-byte index");
      // The same entries with each column's rows in decreasing order: read
      // exactly all the same, by look-ups and by the codes of both marks.
      check(rowsReversed(stored, n).marks(), "sparse, rows decreasing");
    };
    (sparseCheck(Indices{0}), ...);
  }
  return same;
}

// Calls visit(set, avoid) for every way to make each node of n a start node,
// an avoided node or neither.
template <class Visit>
void forEveryStartAndAvoidSet(std::size_t n, Visit visit) {
  std::size_t ways = 1;
  for (std::size_t k = 0; k < n; ++k) ways *= 3;
  for (std::size_t code = 0; code < ways; ++code) {
    std::vector<double> set, avoid;
    std::size_t rest = code;
    for (std::size_t v = 1; v <= n; ++v, rest /= 3) {
      if (rest % 3 == 1) set.push_back(static_cast<double>(v));
      if (rest % 3 == 2) avoid.push_back(static_cast<double>(v));
    }
    if (!visit(set, avoid)) return;
  }
}

// Every edge-mark graph of up to three nodes, each pair's two marks from 0,
// circle, arrowhead and tail (lone marks included); of four nodes, each pair
// of every kind of step it allows (none, with no edge or two arrowheads;
// one way, with a circle or a tail at the tail end; both ways, each end a
// circle or a tail), the marks of each kind picked at random. Every start set
// with every avoid set beside it.
TEST(PossiblePaths, EveryEdgeMarkGraphOfUpToFourNodes) {
  std::mt19937_64 rng(20270401);
  for (std::size_t n = 1; n <= 3; ++n) {
    const std::size_t pairs = n * (n - 1) / 2;
    std::size_t graphs = 1;
    for (std::size_t k = 0; k < pairs; ++k) graphs *= 16;
    for (std::size_t code = 0; code < graphs; ++code) {
      std::vector<double> g(n * n, 0.0);
      std::size_t rest = code;
      for (std::size_t c = 0; c < n; ++c) {
        g[c + n * c] = static_cast<double>(c % 4);  // never read
        for (std::size_t r = 0; r < c; ++r, rest /= 16) {
          g[r + n * c] = static_cast<double>(rest % 4);
          g[c + n * r] = static_cast<double>(rest / 4 % 4);
        }
      }
      bool same = true;
      forEveryStartAndAvoidSet(n, [&](const std::vector<double>& set, const std::vector<double>& avoid) {
        same = possibleMatch<long long, unsigned long>(g, n, set, avoid);
        return same;
      });
      ASSERT_TRUE(same) << "n=" << n << ", graph " << code;
    }
  }
  const std::size_t n = 4;
  const double noStep[][2] = {{0, 0}, {2, 2}};
  const double oneWay[][2] = {{2, 1}, {2, 3}};  // (r, c) and (c, r): r o-> c, r -> c
  const double bothWays[][2] = {{1, 1}, {1, 3}, {3, 1}, {3, 3}};
  std::uniform_int_distribution<int> two(0, 1), four(0, 3);
  for (std::size_t code = 0; code < 4096; ++code) {  // 4 kinds for each of 6 pairs
    std::vector<double> g(n * n, 0.0);
    std::size_t rest = code;
    for (std::size_t c = 0; c < n; ++c) {
      g[c + n * c] = 3.0;  // never read
      for (std::size_t r = 0; r < c; ++r, rest /= 4) {
        // Kind 0: no step; 1: r -> c only; 2: c -> r only; 3: both ways.
        const std::size_t kind = rest % 4;
        const double* ends = kind == 0   ? noStep[two(rng)]
                             : kind == 3 ? bothWays[four(rng)]
                                         : oneWay[two(rng)];
        const bool backwards = kind == 2;
        g[r + n * c] = ends[backwards ? 1 : 0];
        g[c + n * r] = ends[backwards ? 0 : 1];
      }
    }
    bool same = true;
    forEveryStartAndAvoidSet(n, [&](const std::vector<double>& set, const std::vector<double>& avoid) {
      same = possibleMatch<long long>(g, n, set, avoid);
      return same;
    });
    ASSERT_TRUE(same) << "n=4, graph " << code;
  }
}

// The seeded classes with circles, tails and arrowheads mixed in and a few
// ends near misses, at sizes around the 64-node words, each also relabelled
// at random; the node sets above, each with no avoided node, a few and many.
TEST(PossiblePaths, SeededClassesMatchTheReferenceSearch) {
  std::mt19937_64 rng(20270402);
  forEachSeededGraph(rng, [&](const graphs::Pattern& pattern, std::size_t n) {
    const std::vector<double> g = edgemarks::randomMarks(pattern, n, 0.05, rng);
    for (const std::vector<double>& set : nodeSets(n, rng))
      for (double share : {0.0, 0.05, 0.3}) {
        const std::vector<std::uint8_t> starts = bytesOf(set, n);
        std::bernoulli_distribution avoided(share);
        std::vector<double> avoid;
        for (std::size_t v = 0; v < n; ++v)
          if (starts[v] == 0 && avoided(rng)) avoid.push_back(static_cast<double>(v + 1));
        if (!avoid.empty()) avoid.push_back(avoid.front());  // a repeat counts once
        ASSERT_TRUE((possibleMatch<long, long long, unsigned long, unsigned long long>(g, n, set, avoid)))
            << set.size() << " start nodes, " << avoid.size() << " avoided";
      }
  });
}

// The sparse possible paths as the kernels run them, with the codes of both
// marks of each entry made after `budget` look-ups: at once (0) or never.
std::vector<std::uint8_t> possibleByEngine(const graph::CscMarks<std::uint64_t>& marks,
                                           const std::vector<double>& set, const std::vector<double>& avoid,
                                           bool from, std::uint64_t budget) {
  using graph::detail::PossibleStep;
  using Marks = graph::CscMarks<std::uint64_t>;
  const std::uint64_t n = marks.pattern.n;
  std::vector<std::uint8_t> out(static_cast<std::size_t>(n), 7);
  graph::detail::PairedMarks paired(n, marks.pattern.entryCount(), budget);
  graph::detail::withBlocked(n, avoid.data(), avoid.size(), [&](auto blocked) {
    using Blocked = decltype(blocked);
    if (from)
      graph::detail::searchPushing(
          n, set.data(), set.size(), out.data(),
          graph::detail::CscStepsOutOf<PossibleStep, Marks, Blocked>{marks, blocked, &paired});
    else
      graph::detail::searchPushing(
          n, set.data(), set.size(), out.data(),
          graph::detail::CscStepsInto<PossibleStep, Marks, Blocked>{marks, blocked, &paired});
  });
  graph::detail::addStartNodes(n, set.data(), set.size(), out.data());
  return out;
}

// Both ways of reading the far ends, look-ups alone and the codes made at
// once, on the seeded classes, rows increasing and reversed: the same
// answers as the reference search.
TEST(PossiblePaths, LookUpsAndCodesAgreeOnTheSeededClasses) {
  std::mt19937_64 rng(20270103);
  forEachSeededGraph(rng, [&](const graphs::Pattern& pattern, std::size_t n) {
    const std::vector<double> g = edgemarks::randomMarks(pattern, n, 0.05, rng);
    const auto stored = csc::marksFromDense<std::uint64_t>(n, g);
    const auto reversed = rowsReversed(stored, n);
    for (const std::vector<double>& set : nodeSets(n, rng)) {
      std::vector<double> avoid;
      for (std::size_t v = 1; v <= n; v += 7)
        if (std::find(set.begin(), set.end(), static_cast<double>(v)) == set.end())
          avoid.push_back(static_cast<double>(v));
      for (bool from : {true, false}) {
        const std::vector<std::uint8_t> expected = expectedPossible(g, n, set, avoid, from);
        for (const auto* m : {&stored, &reversed})
          for (std::uint64_t budget : {std::uint64_t{0}, ~std::uint64_t{0}})
            ASSERT_EQ(possibleByEngine(m->marks(), set, avoid, from, budget), expected)
                << (from ? "from" : "to") << ", " << (m == &stored ? "rows increasing" : "rows reversed")
                << ", " << (budget == 0 ? "codes at once" : "look-ups alone") << ", " << set.size()
                << " start nodes";
      }
    }
  });
}

// What a stored mark of a PAG may be turned into: the sparse search forwards
// reaches a node on the mark at the near end and checks the far end's mark
// when it expands the node, and must notice each of these wherever it lies.
enum class Fault { None, StoredZero, NegativeZero, NearMiss, Missing, Repeated };

// The stored entry k of g removed, or stored twice.
template <class Index>
void removeEntry(csc::Marks<Index>& g, std::size_t k) {
  g.ir.erase(g.ir.begin() + static_cast<std::ptrdiff_t>(k));
  g.values.erase(g.values.begin() + static_cast<std::ptrdiff_t>(k));
  for (auto& start : g.jc)
    if (static_cast<std::size_t>(start) > k) --start;
}

template <class Index>
void repeatEntry(csc::Marks<Index>& g, std::size_t k) {
  g.ir.insert(g.ir.begin() + static_cast<std::ptrdiff_t>(k), g.ir[k]);
  g.values.insert(g.values.begin() + static_cast<std::ptrdiff_t>(k), g.values[k] == 1.0 ? 2.0 : 1.0);
  for (auto& start : g.jc)
    if (static_cast<std::size_t>(start) > k) ++start;
}

// PAGs of every kind of edge (a random DAG's pairs, each pair's kind at
// random), sparse and few to complete, so that the search expands nodes in
// a queue, by sweeps, and ends with every node reached and some never
// expanded; each with one stored mark turned into a fault, or none: the
// same answers as the reference search on the matrix made full (a mark
// stored twice, which a full matrix cannot hold: as the search that looks
// every far mark up).
TEST(PossiblePaths, FarMarksCheckedWhereTheSearchExpands) {
  std::mt19937_64 rng(20270404);
  // The marks at a and at b of an edge a - b, a before b: a -> b, a o-> b,
  // a o-o b, a <-> b, a -- b, a --o b.
  const double kinds[][2] = {{3, 2}, {1, 2}, {1, 1}, {2, 2}, {3, 3}, {3, 1}};
  std::uniform_int_distribution<int> kind(0, 5);
  for (std::size_t n : {2, 5, 64, 65, 130})
    for (double density : {0.05, 0.3, 1.0})
      for (Fault fault : {Fault::None, Fault::StoredZero, Fault::NegativeZero, Fault::NearMiss,
                          Fault::Missing, Fault::Repeated})
        for (int trial = 0; trial < 8; ++trial) {
          std::vector<double> g(n * n, 0.0);
          std::bernoulli_distribution linked(density);
          for (std::size_t b = 0; b < n; ++b)
            for (std::size_t a = 0; a < b; ++a)
              if (linked(rng)) {
                const double* ends = kinds[kind(rng)];
                g[b + n * a] = ends[0];  // M(b, a): the mark at a
                g[a + n * b] = ends[1];
              }
          auto stored = csc::marksFromDense<std::uint64_t>(n, g);
          if (fault != Fault::None && !stored.ir.empty()) {
            const std::size_t k = std::uniform_int_distribution<std::size_t>(0, stored.ir.size() - 1)(rng);
            std::size_t c = 0;
            while (static_cast<std::size_t>(stored.jc[c + 1]) <= k) ++c;
            double& full = g[static_cast<std::size_t>(stored.ir[k]) + n * c];
            if (fault == Fault::StoredZero) stored.values[k] = full = 0.0;
            if (fault == Fault::NegativeZero) stored.values[k] = full = -0.0;
            if (fault == Fault::NearMiss) stored.values[k] = full = std::nextafter(full, 4.0);
            if (fault == Fault::Missing) removeEntry(stored, k), full = 0.0;
            if (fault == Fault::Repeated) repeatEntry(stored, k);
          }
          std::vector<double> set{static_cast<double>(1 + rng() % n)}, avoid;
          if (n > 2 && trial % 2 == 1) set.push_back(static_cast<double>(1 + rng() % n));
          if (n > 4 && trial % 4 == 3) {
            const auto v = static_cast<double>(1 + rng() % n);
            if (std::find(set.begin(), set.end(), v) == set.end()) avoid.push_back(v);
          }
          for (bool from : {true, false}) {
            const std::vector<std::uint8_t> expected =
                fault == Fault::Repeated
                    ? possibleByEngine(stored.marks(), set, avoid, from, ~std::uint64_t{0})
                    : expectedPossible(g, n, set, avoid, from);
            std::vector<std::uint8_t> got(n, 7);
            if (from)
              graph::possiblePathsFrom(stored.marks(), set.data(), set.size(), avoid.data(), avoid.size(),
                                       got.data());
            else
              graph::possiblePathsTo(stored.marks(), set.data(), set.size(), avoid.data(), avoid.size(),
                                     got.data());
            ASSERT_EQ(got, expected) << (from ? "from" : "to") << ", n=" << n << ", density " << density
                                     << ", fault " << static_cast<int>(fault) << ", trial " << trial;
          }
        }
}

// Chains of two million nodes stored sparse, on a small stack: o-o edges,
// which every search follows both ways, against the storage order too, and
// --> edges, which the directed searches follow.
TEST(PossiblePaths, TwoMillionNodeChainsOnASmallStack) {
  const std::size_t n = 2000000;
  // Node c's column stores rows c - 1 and c + 1: the marks at c.
  const auto chain = [&](double towardsLower, double towardsHigher) {
    csc::Marks<long long> g;
    g.n = n;
    for (std::size_t c = 0; c < n; ++c) {
      if (c > 0) g.ir.push_back(static_cast<long long>(c - 1)), g.values.push_back(towardsLower);
      if (c + 1 < n) g.ir.push_back(static_cast<long long>(c + 1)), g.values.push_back(towardsHigher);
      g.jc.push_back(static_cast<long long>(g.ir.size()));
    }
    return g;
  };
  const csc::Marks<long long> circles = chain(1.0, 1.0);
  // c - 1 --> c: the arrowhead at c, the tail at c - 1.
  const csc::Marks<long long> directed = chain(2.0, 3.0);
  const double first = 1.0, last = static_cast<double>(n), middle = static_cast<double>(n / 2);
  enum class Kernel { PossibleFrom, PossibleTo, From, To };
  struct Case {
    const char* name;
    const csc::Marks<long long>& g;
    Kernel kernel;
    double node;
    std::vector<double> avoid;
    std::size_t firstReached, lastReached;  // 0-based, inclusive
  };
  const Case cases[] = {
      {"o-o, possible descendants of the first", circles, Kernel::PossibleFrom, first, {}, 0, n - 1},
      {"o-o, possible descendants of the last", circles, Kernel::PossibleFrom, last, {}, 0, n - 1},
      {"o-o, possible ancestors of the first", circles, Kernel::PossibleTo, first, {}, 0, n - 1},
      {"o-o, possible ancestors of the last", circles, Kernel::PossibleTo, last, {}, 0, n - 1},
      {"o-o, avoiding the middle", circles, Kernel::PossibleFrom, first, {middle}, 0, n / 2 - 2},
      {"o-o, ancestors avoiding the middle", circles, Kernel::PossibleTo, last, {middle}, n / 2, n - 1},
      {"-->, possible descendants of the first", directed, Kernel::PossibleFrom, first, {}, 0, n - 1},
      {"-->, possible ancestors of the first", directed, Kernel::PossibleTo, first, {}, 0, 0},
      {"-->, descendants of the first", directed, Kernel::From, first, {}, 1, n - 1},
      {"-->, ancestors of the last", directed, Kernel::To, last, {}, 0, n - 2},
      {"o-o, no directed edge", circles, Kernel::To, last, {}, n, n},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> out(n, 7);
    const auto marks = c.g.marks();
    smallstack::run([&] {
      switch (c.kernel) {
        case Kernel::PossibleFrom:
          graph::possiblePathsFrom(marks, &c.node, 1, c.avoid.data(), c.avoid.size(), out.data());
          break;
        case Kernel::PossibleTo:
          graph::possiblePathsTo(marks, &c.node, 1, c.avoid.data(), c.avoid.size(), out.data());
          break;
        case Kernel::From:
          graph::pathsFromMarks(marks, &c.node, 1, out.data());
          break;
        case Kernel::To:
          graph::pathsToMarks(marks, &c.node, 1, out.data());
          break;
      }
    });
    std::size_t wrong = 0;
    for (std::size_t v = 0; v < n; ++v)
      wrong += out[v] != (v >= c.firstReached && v <= c.lastReached ? 1 : 0);
    EXPECT_EQ(wrong, 0u);
  }
}

}  // namespace
