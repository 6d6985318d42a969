// The four separation plug-ins through the stand-in: one table over them for
// what their gateways share (the input count, the graphs and node sets they
// refuse, the order of the checks, the result they create), the messages
// that name what they received, the documented cases in every stored form,
// and seeded graphs against the moralization criterion.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "host/messages.hpp"
#include "support/graph_classes.hpp"
#include "support/host_fixtures.hpp"
#include "support/reference/separation.hpp"

namespace {

using namespace fixtures;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Plugin {
  const char* name;
  bool marks;  // takes edge marks, else a directed graph
  bool withY;  // X, Y, Z (a logical scalar), else X, Z (a column)
  host::Message inputCount, graphClass;
};

const std::vector<Plugin>& plugins() {
  static const std::vector<Plugin> table = {
      {"dSeparated_mex", false, true, host::kFourInputs, host::kGraphMatrix},
      {"dConnected_mex", false, false, host::kThreeInputs, host::kGraphMatrix},
      {"mSeparated_mex", true, true, host::kFourInputs, host::kMarkMatrix},
      {"mConnected_mex", true, false, host::kThreeInputs, host::kMarkMatrix},
  };
  return table;
}

// 1 -> 3 <- 2, 3 -> 4 as a 0/1 pattern, and as edge marks 1 <-> 2 <- 3 <- 4.
const std::vector<std::uint8_t> kDag = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0};
const std::vector<double> kMarks = {0, 2, 0, 0, 2, 0, 2, 0, 0, 3, 0, 2, 0, 0, 3, 0};

ArrayPtr graphOf(const Plugin& p) {
  return p.marks ? doubles(4, 4, kMarks) : doubles(4, 4, {kDag.begin(), kDag.end()});
}

ArrayPtr row(const std::vector<double>& values) { return doubles(1, values.size(), values); }
ArrayPtr none() { return doubles(0, 0); }

// The call raised `message`: its identifier, and its fixed sentence followed
// by what the call received.
// The fixed sentence of a node-set refusal names the set refused: X, Y or Z
// where the set queries' texts say nodes.
void expectRefused(const std::string& name, const std::vector<const mxArray*>& inputs,
                   const host::Message& message, const std::string& set = "") {
  std::string sentence = message.text;
  if (!set.empty()) sentence.replace(sentence.find("nodes"), 5, set);
  standin::CallResult result = call(name, inputs);
  EXPECT_TRUE(result.raised) << name << " should raise \"" << sentence << "\"";
  EXPECT_EQ(result.message.compare(0, sentence.size() + 1, sentence + " "), 0) << result.message;
  EXPECT_EQ(result.identifier, std::string("graphmex:") + name + ":" + message.id);
}

// A fixed sentence followed by what the call received.
std::string saying(const host::Message& message, const std::string& detail) {
  return std::string(message.text) + " " + detail;
}

// The plug-in's inputs for X, Y and Z (Y left out where it takes none).
std::vector<const mxArray*> question(const Plugin& p, const ArrayPtr& g, const ArrayPtr& x, const ArrayPtr& y,
                                     const ArrayPtr& z) {
  if (p.withY) return args(g, x, y, z);
  return args(g, x, z);
}

// The call's logical result, checked for its class and shape.
std::vector<std::uint8_t> logicalResult(const std::string& name, const std::vector<const mxArray*>& inputs,
                                        mwSize rows) {
  standin::CallResult result = call(name, inputs);
  EXPECT_FALSE(result.raised) << result.message;
  if (!result.output) return {};
  EXPECT_EQ(standin::classOf(result.output.get()), ClassId::Logical);
  EXPECT_FALSE(mxIsSparse(result.output.get()));
  EXPECT_EQ(standin::dimsOf(result.output.get()), (std::vector<mwSize>{rows, 1}));
  return valuesOfLogical(result.output.get());
}

TEST(SeparationMex, InputCount) {
  for (const Plugin& p : plugins()) {
    SCOPED_TRACE(p.name);
    ArrayPtr g = graphOf(p), one = row({1});
    expectRaises(p.name, {}, p.inputCount);
    expectRaises(p.name, args(g, one), p.inputCount);
    expectRaises(p.name, args(g, one, one, one, one), p.inputCount);
    if (p.withY)
      expectRaises(p.name, args(g, one, one), p.inputCount);
    else
      expectRaises(p.name, args(g, one, one, one), p.inputCount);
  }
}

TEST(SeparationMex, RefusesGraphsOfOtherClassesBeforeTheSets) {
  for (const Plugin& p : plugins()) {
    SCOPED_TRACE(p.name);
    std::vector<ArrayPtr> refused;
    refused.push_back(doubles(2, 3));
    refused.push_back(dense(ClassId::Double, {2, 2}, true));
    refused.push_back(dense(ClassId::Single, {2, 2}));
    refused.push_back(dense(ClassId::Int32, {2, 2}));
    refused.push_back(dense(ClassId::Char, {3, 3}));
    refused.push_back(dense(ClassId::Double, {2, 2, 2}));
    refused.push_back(sparse(2, 2, {0, 1, 0, 0}, false, 2.0, true));
    refused.push_back(sparse(2, 3, {0, 1, 0, 0, 0, 0}));
    if (p.marks) {
      refused.push_back(logicals(2, 2));
      refused.push_back(sparse(2, 2, {0, 1, 1, 0}, true));
    }
    ArrayPtr bad = row({kNaN});
    for (const ArrayPtr& g : refused) expectRefused(p.name, question(p, g, bad, bad, bad), p.graphClass);
  }
}

TEST(SeparationMex, RefusesNodeSetsInTheOrderGiven) {
  for (const Plugin& p : plugins()) {
    SCOPED_TRACE(p.name);
    ArrayPtr g = graphOf(p), one = row({1}), two = row({2});
    const struct {
      ArrayPtr set;
      host::Message message;
    } bad[] = {
        {row({0}), host::kNodeOutOfRange},
        {row({5}), host::kNodeOutOfRange},
        {row({1.5}), host::kNodeNotWhole},
        {row({kNaN}), host::kNodeNotWhole},
        {row({kInf}), host::kNodeOutOfRange},
        {row({-1}), host::kNodeOutOfRange},
        {doubles(2, 2, {1, 2, 3, 4}), host::kNodesNotVector},
        {dense(ClassId::Int32, {1, 1}), host::kNodesNotDouble},
        {dense(ClassId::Double, {1, 1}, true), host::kNodesNotDouble},
        {sparse(1, 1, {1}), host::kNodesNotDouble},
        {logicals(1, 3), host::kMaskLength},
    };
    for (const auto& b : bad) {
      // In each place; an earlier bad set is named before a later one, and
      // before any shared node.
      expectRefused(p.name, question(p, g, b.set, two, one), b.message, "X");
      if (p.withY) expectRefused(p.name, question(p, g, one, b.set, one), b.message, "Y");
      expectRefused(p.name, question(p, g, one, one, b.set), b.message, "Z");
    }
  }
}

TEST(SeparationMex, NamesTheNodeTwoSetsShare) {
  for (const Plugin& p : plugins()) {
    SCOPED_TRACE(p.name);
    ArrayPtr g = graphOf(p);
    if (p.withY) {
      expectRaises(p.name, args(g, row({4, 1}), row({1, 2}), none()), "setsOverlap",
                   saying(host::kSetsOverlap, "Node 1 is in both X and Y (X(2) and Y(1))."));
      expectRaises(p.name, args(g, row({1}), row({2}), row({3, 2})), "setsOverlap",
                   saying(host::kSetsOverlap, "Node 2 is in both Y and Z (Y(1) and Z(2))."));
      expectRaises(p.name, args(g, row({3, 1}), row({2}), row({4, 4, 1})), "setsOverlap",
                   saying(host::kSetsOverlap, "Node 1 is in both X and Z (X(2) and Z(3))."));
    } else {
      expectRaises(p.name, args(g, row({1, 3}), row({3})), "setsOverlap",
                   saying(host::kSetsOverlap, "Node 3 is in both X and Z (X(2) and Z(1))."));
    }
    // A mask's element is the node it marks, not its place among the marked.
    expectRaises(p.name, question(p, g, logicals(1, 4, {0, 1, 0, 1}), none(), row({4})), "setsOverlap",
                 saying(host::kSetsOverlap, "Node 4 is in both X and Z (X(4) and Z(1))."));
    // Repeats within one set are no overlap.
    EXPECT_FALSE(call(p.name, question(p, g, row({1, 1}), row({2, 2}), row({3, 3}))).raised);
  }
}

// A node past the graph's last is told with the graph named as the help names
// it: G for a directed graph, M for edge marks.
TEST(SeparationMex, NamesTheGraphOfANodeOutsideIt) {
  for (const Plugin& p : plugins()) {
    SCOPED_TRACE(p.name);
    std::string sentence = host::kNodeOutOfRange.text;
    sentence.replace(sentence.find("nodes"), 5, "Z");
    expectRaises(p.name, question(p, graphOf(p), row({1}), row({2}), row({3, 5})), "nodeOutOfRange",
                 sentence + " Z(2) is 5 and " + (p.marks ? "M" : "G") + " has 4 nodes.");
  }
}

// Each fault of an edge-mark matrix, dense and sparse alike, named in full;
// the sets are checked first.
TEST(SeparationMex, NamesTheFaultyEdgeMark) {
  struct Case {
    std::vector<double> m;  // 2-by-2
    const char* id;
    std::string message;
  };
  const Case cases[] = {
      {{0, 1, 1, 0}, "circleMark", saying(host::kCircleMark, "M(2,1) is 1.")},
      {{0, 3, kNaN, 0}, "notEdgeMark", saying(host::kNotEdgeMark, "M(1,2) is NaN.")},
      {{0, -kInf, 2, 0}, "notEdgeMark", saying(host::kNotEdgeMark, "M(2,1) is -Inf.")},
      {{0, 2.5, 3, 0}, "notEdgeMark", saying(host::kNotEdgeMark, "M(2,1) is 2.5.")},
      {{0, 0.1, 3, 0}, "notEdgeMark", saying(host::kNotEdgeMark, "M(2,1) is 0.1.")},
      {{0, std::nextafter(2.0, 3.0), 3, 0},
       "notEdgeMark",
       saying(host::kNotEdgeMark, "M(2,1) is 2.0000000000000004.")},
      {{0, 0, 2, 0}, "unmirroredMark", saying(host::kUnmirroredMark, "M(1,2) is 2 but M(2,1) is 0.")},
      {{0, 3, 0, 0}, "unmirroredMark", saying(host::kUnmirroredMark, "M(2,1) is 3 but M(1,2) is 0.")},
      {{0, 0, 0, 2}, "diagonalMark", saying(host::kDiagonalMark, "M(2,2) is 2.")},
      // A value fault is named before an earlier mark without its mirror.
      {{0, 3, 0, 4}, "diagonalMark", saying(host::kDiagonalMark, "M(2,2) is 4.")},
  };
  for (const Plugin& p : plugins()) {
    if (!p.marks) continue;
    SCOPED_TRACE(p.name);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.message);
      std::vector<std::uint8_t> pattern;
      for (double v : c.m) pattern.push_back(v != 0.0);
      ArrayPtr full = doubles(2, 2, c.m);
      ArrayPtr stored = sparse(2, 2, pattern);
      for (std::size_t k = 0, s = 0; k < c.m.size(); ++k)
        if (pattern[k]) static_cast<double*>(standin::valuesOf(stored.get()))[s++] = c.m[k];
      for (const ArrayPtr* form : {&full, &stored}) {
        const ArrayPtr& m = *form;
        expectRaises(p.name, question(p, m, row({1}), row({2}), none()), c.id, c.message);
        expectRefused(p.name, question(p, m, row({3}), row({2}), none()), host::kNodeOutOfRange, "X");
        expectRaises(p.name, question(p, m, row({1}), row({1}), row({1})), "setsOverlap",
                     p.withY ? saying(host::kSetsOverlap, "Node 1 is in both X and Y (X(1) and Y(1)).")
                             : saying(host::kSetsOverlap, "Node 1 is in both X and Z (X(1) and Z(1))."));
      }
    }
  }
}

// The help's examples, every stored form of each graph.
TEST(SeparationMex, DocumentedCasesInEveryForm) {
  std::vector<double> dagValues(kDag.begin(), kDag.end());
  dagValues[8] = kNaN;  // any non-zero entry is an edge
  std::vector<ArrayPtr> dags;
  dags.push_back(doubles(4, 4, dagValues));
  dags.push_back(logicals(4, 4, kDag));
  dags.push_back(sparse(4, 4, kDag));
  dags.push_back(sparse(4, 4, kDag, true));
  dags.push_back(sparse(4, 4, kDag, false, 0.0));
  std::vector<std::uint8_t> markPattern;
  for (double v : kMarks) markPattern.push_back(v != 0.0);
  ArrayPtr sparseMarks = sparse(4, 4, markPattern);
  for (std::size_t k = 0, s = 0; k < kMarks.size(); ++k)
    if (markPattern[k]) static_cast<double*>(standin::valuesOf(sparseMarks.get()))[s++] = kMarks[k];
  std::vector<ArrayPtr> marks;
  marks.push_back(doubles(4, 4, kMarks));
  marks.push_back(std::move(sparseMarks));
  struct Case {
    bool marks;
    std::vector<double> x, y, z;
    bool separated;
  };
  const Case cases[] = {
      {false, {1}, {2}, {}, true},  {false, {1}, {2}, {3}, false},  {false, {1}, {2}, {4}, false},
      {false, {1}, {4}, {3}, true}, {false, {1}, {4}, {}, false},   {false, {}, {2}, {}, true},
      {false, {1}, {}, {}, true},   {true, {1}, {3}, {}, true},     {true, {1}, {3}, {2}, false},
      {true, {1}, {4}, {2}, false}, {true, {1}, {4}, {2, 3}, true}, {true, {2, 2}, {4}, {}, false},
  };
  for (const Case& c : cases) {
    for (const ArrayPtr& g : c.marks ? marks : dags) {
      const Plugin& separated = plugins()[c.marks ? 2 : 0];
      const Plugin& connected = plugins()[c.marks ? 3 : 1];
      ArrayPtr x = row(c.x), y = row(c.y), z = row(c.z);
      EXPECT_EQ(logicalResult(separated.name, args(g, x, y, z), 1), (std::vector<std::uint8_t>{c.separated}));
      const std::vector<std::uint8_t> r = logicalResult(connected.name, args(g, x, z), 4);
      bool any = false;
      for (double v : c.y) any = any || r[static_cast<std::size_t>(v) - 1];
      EXPECT_EQ(!any, c.separated);
      for (double v : c.x) EXPECT_EQ(r[static_cast<std::size_t>(v) - 1], 0);
      for (double v : c.z) EXPECT_EQ(r[static_cast<std::size_t>(v) - 1], 0);
    }
  }
  // No nodes at all.
  for (const Plugin& p : plugins())
    EXPECT_EQ(logicalResult(p.name, question(p, none(), none(), none(), none()), p.withY ? 1 : 0).size(),
              p.withY ? 1u : 0u);
}

// Seeded graphs of every class, through each plug-in, against the
// moralization criterion.
TEST(SeparationMex, SeededGraphsMatchMoralization) {
  std::mt19937_64 rng(270);
  for (graphs::GraphClass graphClass : graphs::kEveryClass) {
    const std::size_t n = 24;
    SCOPED_TRACE(graphs::nameOf(graphClass));
    const graphs::Pattern p = graphs::edgePattern(graphClass, n, rng);
    std::vector<double> m = graphs::asEdgeMarks(p, n, rng);
    for (std::size_t k = 0; k < 8; ++k) {
      const std::size_t r = rng() % n, c = rng() % n;
      if (r != c && m[r + n * c] == 0.0) m[r + n * c] = m[c + n * r] = k % 2 ? 2.0 : 3.0;
    }
    std::vector<std::uint8_t> markPattern;
    for (double v : m) markPattern.push_back(v != 0.0);
    ArrayPtr sparseMarks = sparse(n, n, markPattern);
    for (std::size_t k = 0, s = 0; k < m.size(); ++k)
      if (markPattern[k]) static_cast<double*>(standin::valuesOf(sparseMarks.get()))[s++] = m[k];
    const reference::MixedGraph digraph = reference::fromDigraph(n, p), mixed = reference::fromMarks(n, m);
    std::vector<ArrayPtr> dags, markForms;
    dags.push_back(doubles(n, n, graphs::asDoubles(p)));
    dags.push_back(logicals(n, n, p));
    dags.push_back(sparse(n, n, p));
    markForms.push_back(doubles(n, n, m));
    markForms.push_back(std::move(sparseMarks));
    for (int trial = 0; trial < 4; ++trial) {
      const std::vector<std::size_t> order = graphs::shuffledNodes(n, rng);
      const reference::Nodes x = {order[0]}, y = {order[1], order[2]}, z = {order[3], order[4], order[5]};
      const auto oneBased = [](const reference::Nodes& s) {
        std::vector<double> out;
        for (std::size_t v : s) out.push_back(static_cast<double>(v + 1));
        return row(out);
      };
      ArrayPtr ax = oneBased(x), ay = oneBased(y), az = oneBased(z);
      for (const bool marked : {false, true}) {
        const reference::MixedGraph& g = marked ? mixed : digraph;
        std::vector<std::uint8_t> expected(n, 0);
        for (std::size_t v = 0; v < n; ++v)
          if (v != x[0] && v != z[0] && v != z[1] && v != z[2])
            expected[v] = !reference::separatedByMoralization(g, x, {v}, z);
        const std::uint8_t separated = reference::separatedByMoralization(g, x, y, z);
        for (const ArrayPtr& form : marked ? markForms : dags) {
          EXPECT_EQ(logicalResult(plugins()[marked ? 2 : 0].name, args(form, ax, ay, az), 1),
                    (std::vector<std::uint8_t>{separated}));
          EXPECT_EQ(logicalResult(plugins()[marked ? 3 : 1].name, args(form, ax, az), n), expected);
        }
      }
    }
  }
}

}  // namespace
