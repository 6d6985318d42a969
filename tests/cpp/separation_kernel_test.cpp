// The four separation kernels against the two plain formulations of
// support/reference/separation.hpp: Lauritzen's moralization criterion and
// the definition by paths. Every DAG of up to five nodes, every directed
// graph (cycles, edges both ways, self-loops) and every mixed graph of up to
// four nodes, with every small X and every Z beside it, and every Y; seeded
// graphs of the test classes in every stored form; the mark checks; a chain
// of two million nodes on a small stack.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "graph/m_separation.hpp"
#include "graph/separation.hpp"
#include "graph/separation_sets.hpp"
#include "support/csc_pattern.hpp"
#include "support/graph_classes.hpp"
#include "support/reference/separation.hpp"
#include "support/small_stack.hpp"

namespace {

using reference::MixedGraph;
using reference::Nodes;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::vector<double> oneBased(const Nodes& nodes) {
  std::vector<double> out;
  for (std::size_t v : nodes) out.push_back(static_cast<double>(v + 1));
  return out;
}

graph::NodeList listOf(const std::vector<double>& nodes) { return {nodes.data(), nodes.size()}; }

// One stored form of a graph, through its kernels: connected(X, Z) and
// separated(X, Y, Z), on 1-based lists.
struct Form {
  std::string name;
  std::function<std::vector<std::uint8_t>(graph::NodeList, graph::NodeList)> connected;
  std::function<bool(graph::NodeList, graph::NodeList, graph::NodeList)> separated;
};

// A sparse edge-mark matrix as a host stores it: the non-zero entries,
// rows increasing in each column.
struct SparseMarkMatrix {
  std::uint64_t n = 0;
  std::vector<std::uint64_t> jc{0}, ir;
  std::vector<double> values;
  graph::CscMarks<std::uint64_t> marks() const { return {{n, jc.data(), ir.data()}, values.data()}; }
};

SparseMarkMatrix sparseMarks(std::size_t n, const std::vector<double>& m) {
  SparseMarkMatrix s;
  s.n = n;
  for (std::size_t c = 0; c < n; ++c) {
    for (std::size_t r = 0; r < n; ++r)
      if (m[r + n * c] != 0.0) s.ir.push_back(r), s.values.push_back(m[r + n * c]);
    s.jc.push_back(s.ir.size());
  }
  return s;
}

// Dense double (edges of several values, NaN among them), dense logical and
// sparse forms of a directed graph; the objects live as long as the forms.
struct DigraphForms {
  std::vector<double> dense;
  std::vector<std::uint8_t> bytes;
  csc::Pattern sparse;
  std::vector<Form> forms;

  DigraphForms(std::size_t n, const graphs::Pattern& pattern) : bytes(pattern) {
    const double values[] = {1.0, kNaN, -2.5, 1e300};
    for (std::size_t k = 0; k < pattern.size(); ++k) dense.push_back(pattern[k] ? values[k % 4] : 0.0);
    sparse = csc::fromDense(n, pattern);
    const graph::DenseAdjacency<double> d{dense.data(), static_cast<graph::NodeIndex>(n)};
    const graph::DenseAdjacency<std::uint8_t> b{bytes.data(), static_cast<graph::NodeIndex>(n)};
    const csc::Adjacency s = sparse.adjacency();
    forms.push_back({"dense double",
                     [=](graph::NodeList x, graph::NodeList z) {
                       std::vector<std::uint8_t> out(n, 9);
                       graph::dConnected(d, x, z, out.data());
                       return out;
                     },
                     [=](graph::NodeList x, graph::NodeList y, graph::NodeList z) {
                       return graph::dSeparated(d, x, y, z);
                     }});
    forms.push_back({"dense logical",
                     [=](graph::NodeList x, graph::NodeList z) {
                       std::vector<std::uint8_t> out(n, 9);
                       graph::dConnected(b, x, z, out.data());
                       return out;
                     },
                     [=](graph::NodeList x, graph::NodeList y, graph::NodeList z) {
                       return graph::dSeparated(b, x, y, z);
                     }});
    forms.push_back({"sparse",
                     [=](graph::NodeList x, graph::NodeList z) {
                       std::vector<std::uint8_t> out(n, 9);
                       graph::dConnected(s, x, z, out.data());
                       return out;
                     },
                     [=](graph::NodeList x, graph::NodeList y, graph::NodeList z) {
                       return graph::dSeparated(s, x, y, z);
                     }});
  }
  DigraphForms(const DigraphForms&) = delete;
};

struct MarkForms {
  std::vector<double> dense;
  graph::DenseMarks checked;
  SparseMarkMatrix sparseMatrix;
  graph::SparseMarks<std::uint64_t> sparse;
  std::vector<Form> forms;

  MarkForms(std::size_t n, const std::vector<double>& m)
      : dense(m),
        checked({dense.data(), static_cast<graph::NodeIndex>(n)}),
        sparseMatrix(sparseMarks(n, m)),
        sparse(sparseMatrix.marks()) {
    const graph::DenseMarks* d = &checked;
    EXPECT_EQ(checked.defect().kind, graph::MarkDefect::Kind::None);
    EXPECT_EQ(sparse.defect().kind, graph::MarkDefect::Kind::None);
    const graph::SparseMarks<std::uint64_t>* s = &sparse;
    forms.push_back({"dense marks",
                     [=](graph::NodeList x, graph::NodeList z) {
                       std::vector<std::uint8_t> out(n, 9);
                       d->connected(x, z, out.data());
                       return out;
                     },
                     [=](graph::NodeList x, graph::NodeList y, graph::NodeList z) {
                       return d->separated(x, y, z);
                     }});
    forms.push_back({"sparse marks",
                     [=](graph::NodeList x, graph::NodeList z) {
                       std::vector<std::uint8_t> out(n, 9);
                       s->connected(x, z, out.data());
                       return out;
                     },
                     [=](graph::NodeList x, graph::NodeList y, graph::NodeList z) {
                       return s->separated(x, y, z);
                     }});
  }
  MarkForms(const MarkForms&) = delete;
};

using Oracle = std::function<bool(const Nodes&, const Nodes&, const Nodes&)>;

// Holds every form to the oracle for X and Z: connected node by node, and
// separated for each Y of one node, for all nodes outside X and Z at once,
// and for the empty Y. Returns the number of disagreements.
std::size_t disagreements(const std::vector<Form>& forms, std::size_t n, const Nodes& x, const Nodes& z,
                          const Oracle& separated) {
  std::vector<bool> inXZ(n, false);
  for (std::size_t v : x) inXZ[v] = true;
  for (std::size_t v : z) inXZ[v] = true;
  std::vector<std::uint8_t> expected(n, 0);
  Nodes rest;
  for (std::size_t v = 0; v < n; ++v)
    if (!inXZ[v]) {
      rest.push_back(v);
      expected[v] = separated(x, {v}, z) ? 0 : 1;
    }
  bool anyConnected = false;
  for (std::uint8_t e : expected) anyConnected = anyConnected || e != 0;
  const std::vector<double> x1 = oneBased(x), z1 = oneBased(z), rest1 = oneBased(rest);
  std::size_t wrong = 0;
  for (const Form& form : forms) {
    const std::vector<std::uint8_t> got = form.connected(listOf(x1), listOf(z1));
    if (got != expected) {
      ++wrong;
      std::string text;
      for (std::size_t v = 0; v < n; ++v)
        text += std::to_string(got[v]) + "/" + std::to_string(expected[v]) + " ";
      ADD_FAILURE() << form.name << ": connected differs (got/expected) " << text << " X " << x1.size()
                    << " Z " << z1.size() << " " << (z1.empty() ? 0.0 : z1[0]);
    }
    for (std::size_t v : rest) {
      const std::vector<double> y1 = {static_cast<double>(v + 1)};
      wrong += form.separated(listOf(x1), listOf(y1), listOf(z1)) != (expected[v] == 0);
    }
    wrong += form.separated(listOf(x1), listOf(rest1), listOf(z1)) != !anyConnected;
    wrong += !form.separated(listOf(x1), graph::NodeList{nullptr, 0}, listOf(z1));
  }
  return wrong;
}

// Calls visit(x, z) for X = {0} and X = {0, 1} (n > 1), with every Z among
// the other nodes: in a sweep over every labelled graph, every node takes
// each part.
template <class Visit>
void forSmallSets(std::size_t n, Visit visit) {
  for (std::size_t xSize = 1; xSize <= 2 && xSize <= n; ++xSize) {
    Nodes x;
    for (std::size_t v = 0; v < xSize; ++v) x.push_back(v);
    const std::size_t others = n - xSize;
    for (std::size_t mask = 0; mask < (std::size_t{1} << others); ++mask) {
      Nodes z;
      for (std::size_t k = 0; k < others; ++k)
        if (mask >> k & 1) z.push_back(xSize + k);
      visit(x, z);
    }
  }
}

bool acyclic(std::size_t n, const graphs::Pattern& p) {
  // Repeatedly remove a node with no edge in from a remaining node.
  std::vector<bool> gone(n, false);
  for (std::size_t removed = 0; removed < n; ++removed) {
    std::size_t source = n;
    for (std::size_t c = 0; c < n && source == n; ++c) {
      if (gone[c]) continue;
      bool in = false;
      for (std::size_t r = 0; r < n; ++r) in = in || (!gone[r] && p[r + n * c]);
      if (!in) source = c;
    }
    if (source == n) return false;
    gone[source] = true;
  }
  return true;
}

// Calls visit(pattern) for every directed graph on n nodes with at most one
// edge between two nodes, or, with `bothWays`, every one with edges both
// ways too; the diagonal holds self-loops at random.
template <class Visit>
void forEveryDigraph(std::size_t n, bool bothWays, std::mt19937_64* selfLoops, Visit visit) {
  std::vector<std::size_t> pairs;
  for (std::size_t c = 0; c < n; ++c)
    for (std::size_t r = 0; r < c; ++r) pairs.push_back(r + n * c);
  const std::size_t choices = bothWays ? 4 : 3;
  std::vector<std::size_t> digits(pairs.size(), 0);
  graphs::Pattern p(n * n, 0);
  for (;;) {
    for (std::size_t k = 0; k < pairs.size(); ++k) {
      const std::size_t r = pairs[k] % n, c = pairs[k] / n;
      p[r + n * c] = digits[k] == 1 || digits[k] == 3;
      p[c + n * r] = digits[k] == 2 || digits[k] == 3;
    }
    for (std::size_t v = 0; v < n && selfLoops; ++v) p[v + n * v] = (*selfLoops)() % 4 == 0;
    visit(p);
    std::size_t d = 0;
    while (d < pairs.size() && ++digits[d] == choices) digits[d++] = 0;
    if (d == pairs.size()) return;
  }
}

TEST(Separation, EveryDagOfUpToFiveNodesMatchesMoralization) {
  for (std::size_t n = 1; n <= 5; ++n) {
    std::size_t dags = 0, wrong = 0;
    forEveryDigraph(n, false, nullptr, [&](const graphs::Pattern& p) {
      if (!acyclic(n, p)) return;
      ++dags;
      const MixedGraph g = reference::fromDigraph(n, p);
      DigraphForms stored(n, p);
      forSmallSets(n, [&](const Nodes& x, const Nodes& z) {
        wrong += disagreements(stored.forms, n, x, z, [&](const Nodes& a, const Nodes& b, const Nodes& c) {
          return reference::separatedByMoralization(g, a, b, c);
        });
      });
    });
    EXPECT_EQ(wrong, 0u) << n << " nodes";
    const std::size_t labelledDags[] = {0, 1, 3, 25, 543, 29281};
    EXPECT_EQ(dags, labelledDags[n]);
  }
}

// Directed cycles, edges both ways and self-loops: the criterion as it
// stands, by both formulations, which agree.
TEST(Separation, EveryDirectedGraphOfUpToFourNodesMatchesBothFormulations) {
  std::mt19937_64 rng(28);
  for (std::size_t n = 1; n <= 4; ++n) {
    std::size_t wrong = 0, formulations = 0;
    forEveryDigraph(n, true, &rng, [&](const graphs::Pattern& p) {
      const MixedGraph g = reference::fromDigraph(n, p);
      DigraphForms stored(n, p);
      forSmallSets(n, [&](const Nodes& x, const Nodes& z) {
        wrong += disagreements(stored.forms, n, x, z, [&](const Nodes& a, const Nodes& b, const Nodes& c) {
          const bool byPaths = reference::separatedByPaths(g, a, b, c);
          formulations += byPaths != reference::separatedByMoralization(g, a, b, c);
          return byPaths;
        });
      });
    });
    EXPECT_EQ(wrong, 0u) << n << " nodes";
    EXPECT_EQ(formulations, 0u) << n << " nodes";
  }
}

// Every mixed graph of up to four nodes: each pair unlinked, directed either
// way, bidirected or undirected. Held to moralization of the canonical DAG;
// where no end of an undirected edge bears an arrowhead (MAGs and ADMGs among
// them) the definition by paths agrees.
TEST(Separation, EveryMixedGraphOfUpToFourNodesMatchesMoralization) {
  for (std::size_t n = 1; n <= 4; ++n) {
    std::vector<std::size_t> pairs;
    for (std::size_t c = 0; c < n; ++c)
      for (std::size_t r = 0; r < c; ++r) pairs.push_back(r + n * c);
    const double ends[5][2] = {{0, 0}, {2, 3}, {3, 2}, {2, 2}, {3, 3}};  // (r, c) and (c, r)
    std::vector<std::size_t> digits(pairs.size(), 0);
    std::size_t wrong = 0, graphsSeen = 0, textbook = 0;
    for (;;) {
      std::vector<double> m(n * n, 0.0);
      for (std::size_t k = 0; k < pairs.size(); ++k) {
        const std::size_t r = pairs[k] % n, c = pairs[k] / n;
        m[r + n * c] = ends[digits[k]][0];
        m[c + n * r] = ends[digits[k]][1];
      }
      ++graphsSeen;
      const MixedGraph g = reference::fromMarks(n, m);
      bool headAtUndirectedEnd = false;
      for (std::size_t v = 0; v < n; ++v) {
        bool undirected = false, head = false;
        for (std::size_t u = 0; u < n; ++u) {
          undirected = undirected || (m[u + n * v] == 3.0 && m[v + n * u] == 3.0);
          head = head || m[u + n * v] == 2.0;
        }
        headAtUndirectedEnd = headAtUndirectedEnd || (undirected && head);
      }
      textbook += !headAtUndirectedEnd;
      MarkForms stored(n, m);
      std::string shown;
      for (double e : m) shown += std::to_string(static_cast<int>(e));
      SCOPED_TRACE(shown);
      forSmallSets(n, [&](const Nodes& x, const Nodes& z) {
        wrong += disagreements(stored.forms, n, x, z, [&](const Nodes& a, const Nodes& b, const Nodes& c) {
          const bool moralized = reference::separatedByMoralization(g, a, b, c);
          if (!headAtUndirectedEnd && moralized != reference::separatedByPaths(g, a, b, c)) {
            ADD_FAILURE() << "the formulations differ";
          }
          return moralized;
        });
      });
      std::size_t d = 0;
      while (d < pairs.size() && ++digits[d] == 5) digits[d++] = 0;
      if (d == pairs.size()) break;
    }
    EXPECT_EQ(wrong, 0u) << n << " nodes";
    std::size_t expectedGraphs = 1;
    for (std::size_t k = 0; k < pairs.size(); ++k) expectedGraphs *= 5;
    EXPECT_EQ(graphsSeen, expectedGraphs);
    EXPECT_GT(textbook, 0u);
  }
}

// Random X of one to three nodes and Z of zero to a quarter of the graph.
void drawSets(std::size_t n, std::mt19937_64& rng, Nodes& x, Nodes& z) {
  const std::vector<std::size_t> order = graphs::shuffledNodes(n, rng);
  const std::size_t xSize = 1 + rng() % std::min<std::size_t>(3, n);
  const std::size_t zSize = std::min(n - xSize, static_cast<std::size_t>(rng() % (n / 4 + 1)));
  x.assign(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(xSize));
  z.assign(order.begin() + static_cast<std::ptrdiff_t>(xSize),
           order.begin() + static_cast<std::ptrdiff_t>(xSize + zSize));
}

TEST(Separation, SeededGraphsOfEveryClassMatchMoralization) {
  std::mt19937_64 rng(29);
  const std::size_t sizes[] = {2, 7, 30, 65};
  for (graphs::GraphClass graphClass : graphs::kEveryClass) {
    for (std::size_t n : sizes) {
      SCOPED_TRACE(std::string(graphs::nameOf(graphClass)) + " " + std::to_string(n));
      const graphs::Pattern p = graphs::edgePattern(graphClass, n, rng);
      const MixedGraph g = reference::fromDigraph(n, p);
      DigraphForms stored(n, p);
      // The same graph as edge marks (one direction kept where both are
      // drawn), with bidirected and undirected edges added.
      std::vector<double> m = graphs::asEdgeMarks(p, n, rng);
      for (std::size_t k = 0; k < n / 3; ++k) {
        const std::size_t r = rng() % n, c = rng() % n;
        if (r != c && m[r + n * c] == 0.0) m[r + n * c] = m[c + n * r] = k % 2 ? 2.0 : 3.0;
      }
      const MixedGraph mixed = reference::fromMarks(n, m);
      MarkForms marked(n, m);
      std::size_t wrong = 0;
      for (int trial = 0; trial < 6; ++trial) {
        Nodes x, z;
        drawSets(n, rng, x, z);
        wrong += disagreements(stored.forms, n, x, z, [&](const Nodes& a, const Nodes& b, const Nodes& c) {
          return reference::separatedByMoralization(g, a, b, c);
        });
        wrong += disagreements(marked.forms, n, x, z, [&](const Nodes& a, const Nodes& b, const Nodes& c) {
          return reference::separatedByMoralization(mixed, a, b, c);
        });
      }
      EXPECT_EQ(wrong, 0u);
    }
  }
}

// The textbook cases, 0-based: chain 0 -> 1 -> 2, fork 0 <- 1 -> 2, collider
// 0 -> 1 <- 2 with its descendant 1 -> 3.
TEST(Separation, TextbookCases) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::size_t, std::size_t>> edges;
    Nodes z;
    bool separated;  // 0 and 2
  };
  const Case cases[] = {
      {"chain", {{0, 1}, {1, 2}}, {}, false},
      {"chain given the middle", {{0, 1}, {1, 2}}, {1}, true},
      {"fork", {{1, 0}, {1, 2}}, {}, false},
      {"fork given the middle", {{1, 0}, {1, 2}}, {1}, true},
      {"collider", {{0, 1}, {2, 1}, {1, 3}}, {}, true},
      {"collider given itself", {{0, 1}, {2, 1}, {1, 3}}, {1}, false},
      {"collider given its descendant", {{0, 1}, {2, 1}, {1, 3}}, {3}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    graphs::Pattern p(16, 0);
    for (const auto& e : c.edges) p[e.first + 4 * e.second] = 1;
    DigraphForms stored(4, p);
    const std::vector<double> x = {1}, y = {3}, z = oneBased(c.z);
    for (const Form& form : stored.forms)
      EXPECT_EQ(form.separated(listOf(x), listOf(y), listOf(z)), c.separated);
  }
}

TEST(Separation, EmptyXOrYIsSeparatedFromAnything) {
  graphs::Pattern p = {0, 1, 0, 0};  // 0 -> 1
  DigraphForms stored(2, p);
  const std::vector<double> one = {1}, two = {2}, none;
  for (const Form& form : stored.forms) {
    EXPECT_TRUE(form.separated(listOf(none), listOf(two), listOf(none)));
    EXPECT_TRUE(form.separated(listOf(one), listOf(none), listOf(none)));
    EXPECT_FALSE(form.separated(listOf(one), listOf(two), listOf(none)));
    EXPECT_EQ(form.connected(listOf(none), listOf(none)), (std::vector<std::uint8_t>{0, 0}));
  }
}

// Each defect, dense and sparse, as the first one met; and mixed graphs that
// have none.
TEST(Separation, MarkDefects) {
  using Kind = graph::MarkDefect::Kind;
  struct Case {
    std::vector<double> m;  // 3-by-3, column-major
    Kind kind;
    std::uint64_t row, column;
    double value;
  };
  const Case cases[] = {
      {{0, 3, 0, 2, 0, 0, 0, 0, 0}, Kind::None, 0, 0, 0},
      {{0, 2, 2, 2, 0, 3, 3, 2, 0}, Kind::None, 0, 0, 0},
      {{1, 0, 0, 0, 0, 0, 0, 0, 0}, Kind::Diagonal, 0, 0, 1},
      {{0, 0, 0, 0, kNaN, 0, 0, 0, 0}, Kind::Diagonal, 1, 1, kNaN},
      {{0, 1, 0, 3, 0, 0, 0, 0, 0}, Kind::Circle, 1, 0, 1},
      {{0, 2, 0, 4, 0, 0, 0, 0, 0}, Kind::NotMark, 0, 1, 4},
      {{0, 2, 0, kNaN, 0, 0, 0, 0, 0}, Kind::NotMark, 0, 1, kNaN},
      {{0, 2, 0, 2.5, 0, 0, 0, 0, 0}, Kind::NotMark, 0, 1, 2.5},
      {{0, -2, 0, 3, 0, 0, 0, 0, 0}, Kind::NotMark, 1, 0, -2},
      {{0, 0, 0, 0, 0, 0, 0, 3, 0}, Kind::Unmirrored, 1, 2, 3},
      {{0, 0, 2, 0, 0, 0, 0, 0, 0}, Kind::Unmirrored, 2, 0, 2},
  };
  for (const Case& c : cases) {
    const graph::MarkDefect dense = graph::findMarkDefect({c.m.data(), 3});
    const SparseMarkMatrix stored = sparseMarks(3, c.m);
    const graph::SparseMarks<std::uint64_t> sparse(stored.marks());
    for (const graph::MarkDefect& d : {dense, sparse.defect()}) {
      EXPECT_EQ(d.kind, c.kind);
      if (c.kind == Kind::None) continue;
      EXPECT_EQ(d.row, c.row);
      EXPECT_EQ(d.column, c.column);
      if (c.value == c.value) {
        EXPECT_EQ(d.value, c.value);
      }
    }
  }
  // A sparse matrix's stored zeros are no edges; its mirror fault is found
  // from either side.
  SparseMarkMatrix s;
  s.n = 2;
  s.jc = {0, 2, 3};
  s.ir = {0, 1, 0};
  s.values = {0.0, 0.0, 2.0};  // (1,1) and (2,1) stored zeros, (1,2) a mark
  EXPECT_EQ(graph::SparseMarks<std::uint64_t>(s.marks()).defect().kind, Kind::Unmirrored);
  s.values = {0.0, 0.0, 0.0};
  EXPECT_EQ(graph::SparseMarks<std::uint64_t>(s.marks()).defect().kind, Kind::None);
  // A symmetric pattern whose mark (2,1) has a stored zero for its mirror:
  // unmirrored, but a value fault anywhere is named first.
  s.n = 3;
  s.jc = {0, 1, 2, 3};
  s.ir = {1, 0, 2};
  s.values = {2.0, 0.0, 0.0};
  const graph::MarkDefect unmirrored = graph::SparseMarks<std::uint64_t>(s.marks()).defect();
  EXPECT_EQ(unmirrored.kind, Kind::Unmirrored);
  EXPECT_EQ(unmirrored.row, 1u);
  EXPECT_EQ(unmirrored.column, 0u);
  s.values = {2.0, 0.0, 3.0};
  const graph::MarkDefect diagonal = graph::SparseMarks<std::uint64_t>(s.marks()).defect();
  EXPECT_EQ(diagonal.kind, Kind::Diagonal);
  EXPECT_EQ(diagonal.row, 2u);
  EXPECT_EQ(diagonal.column, 2u);
}

// A sparse edge-mark matrix is read in any row order: the check that
// follows the rows in increasing order, as hosts store them, hands a matrix
// out of order to the one by rows, and both name the fault the dense check
// names. Seeded mixed graphs, some with a fault put in.
TEST(Separation, SparseMarksInAnyRowOrder) {
  std::mt19937_64 rng(31);
  const double faults[] = {1.0, 4.0, kNaN, 0.0};
  std::size_t faulty = 0;
  for (int trial = 0; trial < 200; ++trial) {
    const std::size_t n = 2 + rng() % 12;
    const graphs::Pattern p = graphs::randomPattern(n, 0.3, rng);
    std::vector<double> m = graphs::asEdgeMarks(p, n, rng);
    for (std::size_t k = 0; k < n; ++k) {
      const std::size_t r = rng() % n, c = rng() % n;
      if (r != c && m[r + n * c] == 0.0) m[r + n * c] = m[c + n * r] = k % 2 ? 2.0 : 3.0;
    }
    if (trial % 2) {
      // A fault: a bad value, or a mark that loses its mirror.
      const std::size_t r = rng() % n, c = rng() % n;
      m[r + n * c] = r == c && trial % 4 == 1 ? 2.0 : faults[rng() % 4];
      if (m[r + n * c] == 0.0) m[c + n * r] = 3.0;
    }
    const graph::MarkDefect dense = graph::findMarkDefect({m.data(), static_cast<graph::NodeIndex>(n)});
    const SparseMarkMatrix sorted = sparseMarks(n, m);
    SparseMarkMatrix shuffled = sorted;
    for (std::size_t c = 0; c < n; ++c) {
      std::vector<std::size_t> order;
      for (std::uint64_t k = sorted.jc[c]; k < sorted.jc[c + 1]; ++k) order.push_back(k);
      std::shuffle(order.begin(), order.end(), rng);
      for (std::size_t j = 0; j < order.size(); ++j) {
        shuffled.ir[sorted.jc[c] + j] = sorted.ir[order[j]];
        shuffled.values[sorted.jc[c] + j] = sorted.values[order[j]];
      }
    }
    const graph::SparseMarks<std::uint64_t> a(sorted.marks()), b(shuffled.marks());
    for (const graph::MarkDefect& d : {a.defect(), b.defect()}) {
      EXPECT_EQ(d.kind, dense.kind);
      EXPECT_EQ(d.row, dense.row);
      EXPECT_EQ(d.column, dense.column);
    }
    faulty += dense.kind != graph::MarkDefect::Kind::None;
    if (dense.kind != graph::MarkDefect::Kind::None) continue;
    const std::vector<double> x = {1}, z = {static_cast<double>(n)};
    std::vector<std::uint8_t> fromDense(n), fromSorted(n), fromShuffled(n);
    graph::DenseMarks({m.data(), static_cast<graph::NodeIndex>(n)})
        .connected(listOf(x), listOf(z), fromDense.data());
    a.connected(listOf(x), listOf(z), fromSorted.data());
    b.connected(listOf(x), listOf(z), fromShuffled.data());
    EXPECT_EQ(fromSorted, fromDense);
    EXPECT_EQ(fromShuffled, fromDense);
  }
  EXPECT_GT(faulty, 50u);
}

TEST(Separation, SharedNodeNamesBothSetsAndPositions) {
  const std::vector<double> x = {1, 2}, y = {3}, z = {4, 2};
  const graph::NodeList sets[] = {listOf(x), listOf(y), listOf(z)};
  const graph::SharedNode shared = graph::findSharedNode(4, sets, 3);
  EXPECT_TRUE(shared.found);
  EXPECT_EQ(shared.node, 2u);
  EXPECT_EQ(shared.firstSet, 0u);
  EXPECT_EQ(shared.firstPosition, 1u);
  EXPECT_EQ(shared.secondSet, 2u);
  EXPECT_EQ(shared.secondPosition, 1u);
  const std::vector<double> repeats = {2, 2};
  const graph::NodeList disjoint[] = {listOf(repeats), listOf(y)};
  EXPECT_FALSE(graph::findSharedNode(4, disjoint, 2).found);
}

// Seeded sets of every total size from a few nodes (looked up in the earlier
// sets) to many (an owner byte per node), against the definition: the first
// element, in order, that an earlier set holds, and that set's first place
// of it.
TEST(Separation, SharedNodeOfSeededSetsOfEverySize) {
  std::mt19937_64 rng(31);
  for (std::size_t total = 0; total <= 3 * graph::kFewSetNodes; ++total) {
    for (int trial = 0; trial < 20; ++trial) {
      const std::uint64_t n = 2 + rng() % (4 * total + 2);
      std::vector<std::vector<double>> drawn(3);
      for (std::size_t k = 0; k < total; ++k) drawn[rng() % 3].push_back(static_cast<double>(1 + rng() % n));
      const graph::NodeList sets[] = {listOf(drawn[0]), listOf(drawn[1]), listOf(drawn[2])};
      graph::SharedNode expected{false, 0, 0, 0, 0, 0};
      for (std::size_t s = 1; s < 3 && !expected.found; ++s)
        for (std::size_t k = 0; k < drawn[s].size() && !expected.found; ++k)
          for (std::size_t e = 0; e < s && !expected.found; ++e)
            for (std::size_t j = 0; j < drawn[e].size() && !expected.found; ++j)
              if (drawn[e][j] == drawn[s][k])
                expected = {true, static_cast<std::uint64_t>(drawn[s][k]), e, j, s, k};
      const graph::SharedNode got = graph::findSharedNode(n, sets, 3);
      SCOPED_TRACE("total " + std::to_string(total) + " trial " + std::to_string(trial));
      ASSERT_EQ(got.found, expected.found);
      if (!expected.found) continue;
      EXPECT_EQ(got.node, expected.node);
      EXPECT_EQ(got.firstSet, expected.firstSet);
      EXPECT_EQ(got.firstPosition, expected.firstPosition);
      EXPECT_EQ(got.secondSet, expected.secondSet);
      EXPECT_EQ(got.secondPosition, expected.secondPosition);
    }
  }
}

// A chain of two million nodes, 0 -> 1 -> ... -> n-1, and the same with the
// last edge turned round to make a collider at n-2; on a small stack.
TEST(Separation, TwoMillionNodeChainsOnASmallStack) {
  const std::size_t n = 2000000;
  const csc::Pattern chain = csc::chain(n);
  std::vector<double> marksValues;
  SparseMarkMatrix marks;
  marks.n = n;
  for (std::size_t c = 0; c < n; ++c) {
    if (c > 0) marks.ir.push_back(c - 1), marks.values.push_back(2.0);
    if (c + 1 < n) marks.ir.push_back(c + 1), marks.values.push_back(3.0);
    marks.jc.push_back(marks.ir.size());
  }
  const std::vector<double> first = {1}, last = {static_cast<double>(n)}, middle = {1000}, none;
  smallstack::run([&] {
    std::vector<std::uint8_t> out(n, 9);
    graph::dConnected(chain.adjacency(), listOf(first), listOf(none), out.data());
    std::size_t reached = 0;
    for (std::uint8_t v : out) reached += v;
    EXPECT_EQ(reached, n - 1);
    EXPECT_FALSE(graph::dSeparated(chain.adjacency(), listOf(last), listOf(first), listOf(none)));
    EXPECT_TRUE(graph::dSeparated(chain.adjacency(), listOf(last), listOf(first), listOf(middle)));
    const graph::SparseMarks<std::uint64_t> sparse(marks.marks());
    EXPECT_EQ(sparse.defect().kind, graph::MarkDefect::Kind::None);
    sparse.connected(listOf(last), listOf(none), out.data());
    reached = 0;
    for (std::uint8_t v : out) reached += v;
    EXPECT_EQ(reached, n - 1);
    EXPECT_TRUE(sparse.separated(listOf(first), listOf(last), listOf(middle)));
  });
}

}  // namespace
