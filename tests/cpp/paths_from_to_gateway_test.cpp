// The four set searches through the stand-in: one table over them for what
// their gateways share (the input count, the graphs and node sets they
// refuse, the result they create), their documented cases in every stored
// form, and their results against the path-matrix plug-in of each kind on
// seeded graphs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "host/messages.hpp"
#include "support/graph_classes.hpp"
#include "support/host_fixtures.hpp"
#include "support/query_fixtures.hpp"

namespace {

using namespace fixtures;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// 1 -> 2 -> 3 in each stored form a plug-in takes, with the path-matrix
// plug-in of that form.
struct Form {
  const char* name;
  const char* pathMatrix;
  std::function<ArrayPtr(mwSize, const std::vector<std::uint8_t>&, std::mt19937_64&)> make;
};

ArrayPtr denseWithValues(mwSize n, const std::vector<std::uint8_t>& pattern, std::mt19937_64& rng) {
  // Any entry unequal to 0 is an edge, NaN and -1 included.
  const double values[] = {1.0, kNaN, -1.0, 0.25};
  std::uniform_int_distribution<int> pick(0, 3);
  std::vector<double> g(pattern.size());
  for (std::size_t k = 0; k < g.size(); ++k) g[k] = pattern[k] ? values[pick(rng)] : 0.0;
  return doubles(n, n, g);
}

const std::vector<Form>& graphForms() {
  static const std::vector<Form> forms = {
      {"dense double", "pathMatrix_mex", denseWithValues},
      {"dense logical", "pathMatrixBool_mex",
       [](mwSize n, const std::vector<std::uint8_t>& p, std::mt19937_64&) {
         return logicals(n, n, p);
       }},
      {"sparse double", "pathMatrixCsc_mex",
       [](mwSize n, const std::vector<std::uint8_t>& p, std::mt19937_64&) {
         return sparse(n, n, p, false, kNaN);
       }},
      {"sparse logical", "pathMatrixCsc_mex",
       [](mwSize n, const std::vector<std::uint8_t>& p, std::mt19937_64&) {
         return sparse(n, n, p, true);
       }},
  };
  return forms;
}

const Form kMarkForm = {"edge marks", "pathMatrixMarks_mex",
                        [](mwSize n, const std::vector<std::uint8_t>& p, std::mt19937_64& rng) {
                          return doubles(n, n, graphs::asEdgeMarks(p, n, rng));
                        }};

// The same marks stored sparse: the path matrix of their full form.
const Form kSparseMarkForm = {"sparse edge marks", "pathMatrixMarks_mex",
                              [](mwSize n, const std::vector<std::uint8_t>& p, std::mt19937_64& rng) {
                                return sparseDoubles(n, graphs::asEdgeMarks(p, n, rng));
                              }};

// Each plug-in, whether it searches forwards, the forms it takes, whether it
// refuses other graphs with a fixed message (else by naming them, as edge
// marks), and whether its result holds every start node. On a graph of
// directed edges alone, the possible paths are the directed ones.
struct Plugin {
  const char* name;
  bool from;
  std::vector<Form> forms;
  bool takesEdgeMarks;
  bool holdsStart;
  const char* graph = "G";  // the graph's name in the help and the refusals
};

// A refusal's text with "G has" said of the graph as the plug-in names it.
std::string naming(std::string text, const char* graph) {
  const std::size_t at = text.find("G has");
  if (at != std::string::npos) text.replace(at, 1, graph);
  return text;
}

const std::vector<Plugin>& plugins() {
  static const std::vector<Plugin> table = {
      {"pathsFrom_mex", true, graphForms(), false, false},
      {"pathsTo_mex", false, graphForms(), false, false},
      {"pathsFromMarks_mex", true, {kMarkForm, kSparseMarkForm}, true, false},
      {"pathsToMarks_mex", false, {kMarkForm, kSparseMarkForm}, true, false},
      {"possiblePathsFrom_mex", true, {kMarkForm, kSparseMarkForm}, true, true, "M"},
      {"possiblePathsTo_mex", false, {kMarkForm, kSparseMarkForm}, true, true, "M"},
  };
  return table;
}

bool isPossible(const Plugin& p) { return p.holdsStart; }

// The nodes named by a set, as n bytes.
std::vector<std::uint8_t> startsOf(const std::vector<double>& set, mwSize n) {
  std::vector<std::uint8_t> starts(n, 0);
  for (double v : set) starts[static_cast<mwSize>(v) - 1] = 1;
  return starts;
}

const std::vector<std::uint8_t> kChain = {0, 0, 0, 1, 0, 0, 0, 1, 0};  // 1 -> 2 -> 3

// The result of name(g, nodes), checked to be an n-by-1 real dense logical.
std::vector<std::uint8_t> reachedSet(const std::string& name, const ArrayPtr& g, const ArrayPtr& nodes) {
  standin::CallResult result = call(name, args(g, nodes));
  EXPECT_FALSE(result.raised) << result.message;
  if (!result.output) return {};
  EXPECT_EQ(standin::classOf(result.output.get()), ClassId::Logical);
  EXPECT_FALSE(mxIsSparse(result.output.get()));
  EXPECT_EQ(standin::dimsOf(result.output.get()), (std::vector<mwSize>{mxGetN(g.get()), 1}));
  return valuesOfLogical(result.output.get());
}

// The path matrix by name(g), double or logical, as 0/1 doubles.
std::vector<double> pathMatrixValues(const std::string& name, const ArrayPtr& g, mwSize n) {
  if (name != "pathMatrixBool_mex") return pathMatrixOf(name, g, n);
  standin::CallResult result = call(name, args(g));
  EXPECT_FALSE(result.raised) << result.message;
  if (!result.output) return std::vector<double>(n * n, -1.0);
  const std::vector<std::uint8_t> bytes = valuesOfLogical(result.output.get());
  return std::vector<double>(bytes.begin(), bytes.end());
}

// A sparse double matrix made full.
ArrayPtr fullOf(const ArrayPtr& g, mwSize n) {
  std::vector<double> full(n * n, 0.0);
  const mwIndex* jc = mxGetJc(g.get());
  const mwIndex* ir = mxGetIr(g.get());
  const double* values = mxGetPr(g.get());
  for (mwSize c = 0; c < n; ++c)
    for (mwIndex k = jc[c]; k < jc[c + 1]; ++k) full[ir[k] + n * c] = values[k];
  return doubles(n, n, full);
}

TEST(PathsFromToMex, NeedsExactlyTwoInputs) {
  std::mt19937_64 rng(1);
  for (const Plugin& p : plugins()) {
    if (isPossible(p)) continue;  // two or three: below
    SCOPED_TRACE(p.name);
    ArrayPtr g = p.forms[0].make(3, kChain, rng), one = scalar(1);
    expectRaises(p.name, {}, host::kTwoInputs);
    expectRaises(p.name, args(g), host::kTwoInputs);
    expectRaises(p.name, args(g, one, one), host::kTwoInputs);
    // The count comes before any input is looked at.
    ArrayPtr bad = doubles(2, 3);
    expectRaises(p.name, args(bad), host::kTwoInputs);
  }
}

TEST(PathsFromToMex, NeedsTwoOrThreeInputsForPossiblePaths) {
  std::mt19937_64 rng(1);
  for (const Plugin& p : plugins()) {
    if (!isPossible(p)) continue;
    SCOPED_TRACE(p.name);
    ArrayPtr g = p.forms[0].make(3, kChain, rng), one = scalar(1), none = doubles(0, 0);
    expectRaises(p.name, {}, "inputCount", "2 or 3 inputs required (M, nodes and optionally avoid); got 0.");
    expectRaises(p.name, args(g), "inputCount",
                 "2 or 3 inputs required (M, nodes and optionally avoid); got 1.");
    expectRaises(p.name, args(g, one, none, none), "inputCount",
                 "2 or 3 inputs required (M, nodes and optionally avoid); got 4.");
    // The count comes before any input is looked at.
    ArrayPtr bad = doubles(2, 3);
    expectRaises(p.name, args(bad), "inputCount",
                 "2 or 3 inputs required (M, nodes and optionally avoid); got 1.");
  }
}

// The edge-mark set queries name what they were given and say what to do.
TEST(PathsFromToMex, EdgeMarkQueriesNameTheMatrixTheyRefuse) {
  const std::string marks =
      " must be a square real double matrix of edge marks, full or sparse: entry (r, c) is the mark at c of "
      "the edge between r and c (0 none, 1 circle, 2 arrowhead, 3 tail); got ";
  const std::string logical = ": it holds edges, not edge marks. For the directed graph it stores, call ";
  const std::string pag =
      "; for a PAG, give the marks as a double matrix, full or sparse: entry (r, c) is the mark at c of the "
      "edge between r and c (0 none, 1 circle, 2 arrowhead, 3 tail).";
  ArrayPtr one = scalar(1), nan = scalar(kNaN);
  for (const Plugin& p : plugins()) {
    if (!p.takesEdgeMarks) continue;
    SCOPED_TRACE(p.name);
    const std::string name = isPossible(p) ? "M" : "G";
    const std::string plain = p.from ? "pathsFrom_mex" : "pathsTo_mex";
    struct Refused {
      ArrayPtr g;
      std::string text;
    };
    std::vector<Refused> refused;
    refused.push_back({doubles(2, 3), name + marks + "a 2-by-3 double array."});
    refused.push_back({sparse(2, 3, {0, 1, 0, 0, 0, 0}), name + marks + "a sparse 2-by-3 double array."});
    refused.push_back({sparse(2, 2, {0, 1, 0, 0}, false, 1.0, true),
                       name + marks + "a sparse complex 2-by-2 double array."});
    refused.push_back(
        {dense(ClassId::Double, {2, 2}, true), name + marks + "a complex 2-by-2 double array."});
    refused.push_back({dense(ClassId::Single, {2, 2}), name + marks + "a 2-by-2 single array."});
    refused.push_back({dense(ClassId::Int32, {2, 2}), name + marks + "a 2-by-2 int32 array."});
    refused.push_back({dense(ClassId::Char, {3, 3}), name + marks + "a 3-by-3 char array."});
    refused.push_back({dense(ClassId::Double, {2, 2, 2}), name + marks + "a 2-by-2-by-2 double array."});
    refused.push_back({doubles(0, 3), name + marks + "a 0-by-3 double array."});
    refused.push_back({logicals(3, 3), name + " is a 3-by-3 logical array" + logical + plain + pag});
    refused.push_back(
        {sparse(4, 4, {}, true), name + " is a sparse 4-by-4 logical array" + logical + plain + pag});
    refused.push_back({logicals(2, 3), name + " is a 2-by-3 logical array" + logical + plain + pag});
    for (const Refused& r : refused) {
      expectRaises(p.name, args(r.g, one), "notEdgeMarks", r.text);
      // The graph is checked before the nodes.
      expectRaises(p.name, args(r.g, nan), "notEdgeMarks", r.text);
    }
  }
}

// The set searches' texts go on after the fixed sentence to say what the call
// received: `detail`.
void expectRaisesSaying(const std::string& name, const std::vector<const mxArray*>& inputs,
                        const host::Message& message, const std::string& detail) {
  expectRaises(name, inputs, message.id, std::string(message.text) + " " + detail);
}

TEST(PathsFromToMex, RefusesGraphsOfOtherForms) {
  struct Bad {
    ArrayPtr g;
    std::string detail;
  };
  ArrayPtr one = scalar(1), nan = scalar(kNaN);
  for (const Plugin& p : plugins()) {
    if (p.takesEdgeMarks) continue;  // above
    SCOPED_TRACE(p.name);
    const std::string sameEdges = "; double(G) has the same edges.";
    std::vector<Bad> refused;
    refused.push_back({doubles(2, 3), "G is a 2-by-3 double array."});
    refused.push_back({dense(ClassId::Double, {2, 2}, true), "G is a complex 2-by-2 double array."});
    refused.push_back({dense(ClassId::Single, {2, 2}), "G is a 2-by-2 single array" + sameEdges});
    refused.push_back({dense(ClassId::Int32, {2, 2}), "G is a 2-by-2 int32 array" + sameEdges});
    refused.push_back({dense(ClassId::Char, {3, 3}), "G is a 3-by-3 char array."});
    refused.push_back({dense(ClassId::Double, {2, 2, 2}), "G is a 2-by-2-by-2 double array."});
    refused.push_back({doubles(0, 3), "G is a 0-by-3 double array."});
    refused.push_back({logicals(2, 3), "G is a 2-by-3 logical array."});
    refused.push_back({sparse(2, 3, {0, 1, 0, 0, 0, 0}), "G is a sparse 2-by-3 double array."});
    refused.push_back(
        {sparse(2, 2, {0, 1, 0, 0}, false, 1.0, true), "G is a sparse complex 2-by-2 double array."});
    for (const Bad& b : refused) {
      SCOPED_TRACE(b.detail);
      expectRaisesSaying(p.name, args(b.g, one), host::kGraphMatrix, b.detail);
      // The graph is checked before the nodes.
      expectRaisesSaying(p.name, args(b.g, nan), host::kGraphMatrix, b.detail);
    }
  }
}

TEST(PathsFromToMex, RefusesNodeSetsThatNameNoNodes) {
  struct Bad {
    const char* what;
    ArrayPtr nodes;
    host::Message message;
    std::string detail;  // what the text says after its fixed sentence
  };
  std::vector<Bad> bad;
  const struct {
    double value;
    const char* shown;
    bool whole;
  } numbers[] = {{0.0, "0", true},
                 {-0.0, "-0", true},
                 {0.5, "0.5", false},
                 {1.5, "1.5", false},
                 {2.999, "2.999", false},
                 {-1.0, "-1", true},
                 {4.0, "4", true},
                 {4.5, "4.5", false},
                 {1e300, "1e+300", true},
                 {-1e300, "-1e+300", true},
                 {kInf, "Inf", true},
                 {-kInf, "-Inf", true},
                 {kNaN, "NaN", false},
                 {2147483648.0, "2147483648", true},
                 {4294967297.0, "4294967297", true},
                 {3.0000000000000004, "3.0000000000000004", false}};
  for (const auto& v : numbers) {
    const std::string at = std::string("nodes(1) is ") + v.shown;
    if (v.whole)
      bad.push_back({"a whole number that is no node", scalar(v.value), host::kNodeOutOfRange,
                     at + " and G has 3 nodes."});
    else
      bad.push_back({"not a whole number", scalar(v.value), host::kNodeNotWhole, at + "."});
  }
  bad.push_back({"the last of three", doubles(1, 3, {1, 2, 4}), host::kNodeOutOfRange,
                 "nodes(3) is 4 and G has 3 nodes."});
  bad.push_back({"NaN in a column", doubles(3, 1, {1, kNaN, 2}), host::kNodeNotWhole, "nodes(2) is NaN."});
  const std::string asVector = "; nodes(:) lists its elements.";
  bad.push_back({"a matrix", doubles(2, 2, {1, 2, 3, 1}), host::kNodesNotVector,
                 "nodes is a 2-by-2 double array" + asVector});
  // N-d arrays are no vectors, however mxGetN folds them: 1-by-4 and 2-by-2 to the host.
  bad.push_back({"1-by-2-by-2", dense(ClassId::Double, {1, 2, 2}), host::kNodesNotVector,
                 "nodes is a 1-by-2-by-2 double array" + asVector});
  bad.push_back({"2-by-1-by-2", dense(ClassId::Double, {2, 1, 2}), host::kNodesNotVector,
                 "nodes is a 2-by-1-by-2 double array" + asVector});
  bad.push_back({"1-by-1-by-2-by-3", dense(ClassId::Double, {1, 1, 2, 3}), host::kNodesNotVector,
                 "nodes is a 1-by-1-by-2-by-3 double array" + asVector});
  bad.push_back({"a logical matrix", logicals(3, 3), host::kNodesNotVector,
                 "nodes is a 3-by-3 logical array" + asVector});
  bad.push_back({"single", oneAs<float>(ClassId::Single, 1.0f), host::kNodesNotDouble,
                 "nodes is a 1-by-1 single array; double(nodes) holds the same numbers."});
  bad.push_back({"int32", oneAs<std::int32_t>(ClassId::Int32, 1), host::kNodesNotDouble,
                 "nodes is a 1-by-1 int32 array; double(nodes) holds the same numbers."});
  bad.push_back({"char", oneAs<std::uint16_t>(ClassId::Char, '1'), host::kNodesNotDouble,
                 "nodes is a 1-by-1 char array."});
  bad.push_back({"sparse", sparse(1, 1, {1}), host::kNodesNotDouble,
                 "nodes is a sparse 1-by-1 double array; full(nodes) holds the same elements."});
  bad.push_back({"sparse logical", sparse(1, 3, {1, 0, 1}, true), host::kNodesNotDouble,
                 "nodes is a sparse 1-by-3 logical array; full(nodes) holds the same elements."});
  bad.push_back({"complex", dense(ClassId::Double, {1, 1}, true), host::kNodesNotDouble,
                 "nodes is a complex 1-by-1 double array."});
  const std::string toNumbers = ", but G has 3 nodes; find(nodes) gives the node numbers it marks.";
  bad.push_back({"a logical scalar", logicals(1, 1, {1}), host::kMaskLength,
                 "nodes is logical with numel(nodes) 1" + toNumbers});
  bad.push_back({"a logical mask of n + 1", logicals(1, 4, {1, 0, 0, 0}), host::kMaskLength,
                 "nodes is logical with numel(nodes) 4" + toNumbers});
  bad.push_back({"an empty logical", logicals(0, 0), host::kMaskLength,
                 "nodes is logical with numel(nodes) 0" + toNumbers});
  std::mt19937_64 rng(2);
  for (const Plugin& p : plugins())
    for (const Form& form : p.forms) {
      SCOPED_TRACE(std::string(p.name) + ", " + form.name);
      ArrayPtr g = form.make(3, kChain, rng);
      for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        expectRaisesSaying(p.name, args(g, b.nodes), b.message, naming(b.detail, p.graph));
      }
      // No node number names a node of a graph without nodes; the empty set does.
      ArrayPtr none = form.make(0, {}, rng);
      expectRaisesSaying(p.name, args(none, scalar(1)), host::kNodeOutOfRange,
                         naming("nodes(1) is 1 and G has 0 nodes.", p.graph));
      EXPECT_EQ(reachedSet(p.name, none, doubles(0, 0)), std::vector<std::uint8_t>{});
      EXPECT_EQ(reachedSet(p.name, none, logicals(0, 0)), std::vector<std::uint8_t>{});
    }
}

// A logical vector of n elements, in either orientation or as a 1-by-1-by-n
// array, is the set of the nodes it marks.
TEST(PathsFromToMex, ALogicalVectorOfNElementsIsTheSetItMarks) {
  std::mt19937_64 rng(5);
  const graphs::Pattern pattern = graphs::edgePattern(graphs::GraphClass::OutDegree2, 40, rng);
  std::bernoulli_distribution pick(0.1);
  for (const Plugin& p : plugins())
    for (const Form& form : p.forms) {
      SCOPED_TRACE(std::string(p.name) + ", " + form.name);
      ArrayPtr g = form.make(40, pattern, rng);
      for (int k = 0; k < 6; ++k) {
        std::vector<std::uint8_t> mask(40, 0);
        std::vector<double> numbers;
        for (mwSize v = 0; v < 40; ++v)
          if (k == 5 || (k > 0 && pick(rng))) {
            mask[v] = 1;
            numbers.push_back(static_cast<double>(v + 1));
          }
        const std::vector<std::uint8_t> expected = reachedSet(p.name, g, doubles(1, numbers.size(), numbers));
        EXPECT_EQ(reachedSet(p.name, g, logicals(1, 40, mask)), expected);
        EXPECT_EQ(reachedSet(p.name, g, logicals(40, 1, mask)), expected);
        ArrayPtr deep = dense(ClassId::Logical, {1, 1, 40});
        std::copy(mask.begin(), mask.end(), static_cast<std::uint8_t*>(standin::valuesOf(deep.get())));
        EXPECT_EQ(reachedSet(p.name, g, deep), expected);
      }
    }
}

TEST(PathsFromToMex, DocumentedCasesInEveryForm) {
  struct Case {
    std::vector<double> nodes;
    bool column;
    std::vector<std::uint8_t> from, to;
  };
  const Case cases[] = {
      {{1}, false, {0, 1, 1}, {0, 0, 0}},      {{3}, false, {0, 0, 0}, {1, 1, 0}},
      {{2}, true, {0, 0, 1}, {1, 0, 0}},       {{1, 3}, false, {0, 1, 1}, {1, 1, 0}},
      {{2, 2, 2}, true, {0, 0, 1}, {1, 0, 0}}, {{}, false, {0, 0, 0}, {0, 0, 0}},
  };
  std::mt19937_64 rng(3);
  for (const Plugin& p : plugins())
    for (const Form& form : p.forms) {
      SCOPED_TRACE(std::string(p.name) + ", " + form.name);
      ArrayPtr g = form.make(3, kChain, rng);
      for (const Case& c : cases) {
        const mwSize k = c.nodes.size();
        ArrayPtr nodes = c.column ? doubles(k, 1, c.nodes) : doubles(1, k, c.nodes);
        std::vector<std::uint8_t> expected = p.from ? c.from : c.to;
        if (p.holdsStart)
          for (double v : c.nodes) expected[static_cast<mwSize>(v) - 1] = 1;
        EXPECT_EQ(reachedSet(p.name, g, nodes), expected);
      }
      // Empty sets of every shape, and a graph of one node with and without a self-loop.
      EXPECT_EQ(reachedSet(p.name, g, doubles(0, 3)), (std::vector<std::uint8_t>{0, 0, 0}));
      EXPECT_EQ(reachedSet(p.name, g, doubles(1, 0)), (std::vector<std::uint8_t>{0, 0, 0}));
      EXPECT_EQ(reachedSet(p.name, form.make(1, {0}, rng), scalar(1)),
                std::vector<std::uint8_t>{p.holdsStart});
      if (!p.takesEdgeMarks) {
        EXPECT_EQ(reachedSet(p.name, form.make(1, {1}, rng), scalar(1)), std::vector<std::uint8_t>{1});
      }
    }
}

TEST(PathsFromToMex, CreatesTheResultEvenWhenNoneIsRequested) {
  std::mt19937_64 rng(4);
  for (const Plugin& p : plugins()) {
    SCOPED_TRACE(p.name);
    ArrayPtr g = p.forms[0].make(3, kChain, rng), one = scalar(1);
    standin::CallOptions options;
    options.nlhs = 0;
    standin::CallResult result = call(p.name, args(g, one), options);
    EXPECT_FALSE(result.raised) << result.message;
    EXPECT_TRUE(result.output);
  }
}

// Seeded graphs of every class through each plug-in and through the path
// matrix plug-in of its form: the result is the union of the path matrix's
// rows (forwards) or columns (backwards) that the set names.
TEST(PathsFromToMex, SeededGraphsMatchThePathMatrixPlugins) {
  std::mt19937_64 rng(20270302);
  const graphs::GraphClass classes[] = {graphs::GraphClass::OutDegree2, graphs::GraphClass::Density10,
                                        graphs::GraphClass::Complete, graphs::GraphClass::Chain,
                                        graphs::GraphClass::Cycles};
  for (mwSize n : {1, 5, 64, 70})
    for (graphs::GraphClass graphClass : classes) {
      const graphs::Pattern pattern = graphs::edgePattern(graphClass, n, rng);
      for (const Plugin& p : plugins())
        for (const Form& form : p.forms) {
          SCOPED_TRACE(std::string(p.name) + ", " + form.name + ", " + graphs::nameOf(graphClass) +
                       " n=" + std::to_string(n));
          ArrayPtr g = form.make(n, pattern, rng);
          // The path matrix of sparse marks is that of the same marks made full.
          const bool sparseMarks = mxIsSparse(g.get()) && p.takesEdgeMarks;
          const ArrayPtr full = sparseMarks ? fullOf(g, n) : nullptr;
          const std::vector<double> reach = pathMatrixValues(form.pathMatrix, sparseMarks ? full : g, n);
          std::uniform_int_distribution<mwSize> node(1, n);
          for (int k = 0; k < 4; ++k) {
            std::vector<double> set;
            for (int i = 0; i <= k * k; ++i) set.push_back(static_cast<double>(node(rng)));
            std::vector<std::uint8_t> expected =
                p.holdsStart ? startsOf(set, n) : std::vector<std::uint8_t>(n, 0);
            for (double v : set)
              for (mwSize t = 0; t < n; ++t) {
                const auto s = static_cast<mwSize>(v) - 1;
                expected[t] |= (p.from ? reach[s + n * t] : reach[t + n * s]) != 0.0;
              }
            ASSERT_EQ(reachedSet(p.name, g, doubles(1, set.size(), set)), expected) << set.size() << " nodes";
          }
        }
    }
}

// The avoid set of the possible paths: read as nodes is, node numbers or a
// logical mask, and refused as nodes is with its own name; or the node it
// shares with nodes, at the element of each set that holds it.
TEST(PathsFromToMex, PossiblePathsAvoidSet) {
  // pcalg's example of possDe, a -> b -- c, full and sparse.
  const std::vector<double> marks = {0, 3, 0, 2, 0, 3, 0, 3, 0};
  struct Case {
    std::vector<double> nodes, avoid;
    std::vector<std::uint8_t> from, to;
  };
  const Case cases[] = {
      {{1}, {}, {1, 1, 1}, {1, 0, 0}},       {{1}, {2}, {1, 0, 0}, {1, 0, 0}},
      {{3}, {}, {0, 1, 1}, {1, 1, 1}},       {{3}, {2}, {0, 0, 1}, {0, 0, 1}},
      {{3}, {1, 1}, {0, 1, 1}, {0, 1, 1}},   {{1, 3}, {2}, {1, 0, 1}, {1, 0, 1}},
      {{}, {1, 2, 3}, {0, 0, 0}, {0, 0, 0}},
  };
  for (const ArrayPtr& g : {doubles(3, 3, marks), sparseDoubles(3, marks)})
    for (const Case& c : cases)
      for (bool from : {true, false}) {
        const char* name = from ? "possiblePathsFrom_mex" : "possiblePathsTo_mex";
        SCOPED_TRACE(name);
        ArrayPtr nodes = doubles(1, c.nodes.size(), c.nodes), avoid = doubles(c.avoid.size(), 1, c.avoid);
        standin::CallResult result = call(name, args(g, nodes, avoid));
        ASSERT_FALSE(result.raised) << result.message;
        EXPECT_EQ(valuesOfLogical(result.output.get()), from ? c.from : c.to);
        // The same set as a logical mask gives the same result.
        std::vector<std::uint8_t> marked(3, 0);
        for (double v : c.avoid) marked[static_cast<std::size_t>(v) - 1] = 1;
        standin::CallResult masked = call(name, args(g, nodes, logicals(1, 3, marked)));
        ASSERT_FALSE(masked.raised) << masked.message;
        EXPECT_EQ(valuesOfLogical(masked.output.get()), from ? c.from : c.to);
      }

  ArrayPtr g = doubles(3, 3, marks), one = scalar(1);
  struct Bad {
    ArrayPtr nodes, avoid;
    const char* id;
    std::string text;
  };
  const std::string set =
      "avoid must be a noncomplex non-sparse vector of type 'double' (or empty), or a logical vector with "
      "one "
      "element per node. ";
  const std::string number = "Every element of avoid must be a whole number from 1 to the number of nodes. ";
  std::vector<Bad> bad;
  bad.push_back({scalar(1), doubles(2, 2, {1, 2, 3, 1}), "nodesNotVector",
                 set + "avoid is a 2-by-2 double array; avoid(:) lists its elements."});
  bad.push_back({scalar(1), logicals(1, 2, {0, 1}), "maskLength",
                 set + "avoid is logical with numel(avoid) 2, but M has 3 nodes; find(avoid) gives the node "
                       "numbers it marks."});
  bad.push_back({scalar(1), logicals(0, 0, {}), "maskLength",
                 set + "avoid is logical with numel(avoid) 0, but M has 3 nodes; find(avoid) gives the node "
                       "numbers it marks."});
  bad.push_back({scalar(1), sparse(1, 1, {1}), "nodesNotDouble",
                 set + "avoid is a sparse 1-by-1 double array; full(avoid) holds the same elements."});
  bad.push_back({scalar(1), dense(ClassId::Double, {1, 1}, true), "nodesNotDouble",
                 set + "avoid is a complex 1-by-1 double array."});
  bad.push_back({scalar(1), dense(ClassId::Int32, {1, 2}), "nodesNotDouble",
                 set + "avoid is a 1-by-2 int32 array; double(avoid) holds the same numbers."});
  bad.push_back(
      {scalar(1), doubles(1, 2, {2, 4}), "nodeOutOfRange", number + "avoid(2) is 4 and M has 3 nodes."});
  bad.push_back({scalar(1), scalar(0), "nodeOutOfRange", number + "avoid(1) is 0 and M has 3 nodes."});
  bad.push_back({scalar(1), doubles(3, 1, {2, 3, 2.5}), "nodeNotWhole", number + "avoid(3) is 2.5."});
  bad.push_back({scalar(1), scalar(kNaN), "nodeNotWhole", number + "avoid(1) is NaN."});
  bad.push_back({scalar(1), scalar(-kInf), "nodeOutOfRange", number + "avoid(1) is -Inf and M has 3 nodes."});
  bad.push_back({scalar(1), scalar(4294967297.0), "nodeOutOfRange",
                 number + "avoid(1) is 4294967297 and M has 3 nodes."});
  bad.push_back(
      {doubles(1, 3, {3, 2, 1}), doubles(1, 2, {3, 1}), "startAvoided",
       "Node 3 is in both nodes (element 1) and avoid (element 1): a path cannot start at a node it must "
       "avoid."});
  bad.push_back(
      {doubles(1, 2, {2, 1}), doubles(1, 3, {3, 3, 1}), "startAvoided",
       "Node 1 is in both nodes (element 2) and avoid (element 3): a path cannot start at a node it must "
       "avoid."});
  // A mask's element is the node it marks.
  bad.push_back(
      {doubles(1, 2, {3, 2}), logicals(1, 3, {0, 1, 1}), "startAvoided",
       "Node 3 is in both nodes (element 1) and avoid (element 3): a path cannot start at a node it must "
       "avoid."});
  bad.push_back(
      {logicals(3, 1, {1, 0, 1}), doubles(1, 2, {2, 3}), "startAvoided",
       "Node 3 is in both nodes (element 3) and avoid (element 2): a path cannot start at a node it must "
       "avoid."});
  // The nodes are checked before avoid.
  bad.push_back({scalar(0), scalar(0), host::kNodeOutOfRange.id,
                 std::string(host::kNodeOutOfRange.text) + " nodes(1) is 0 and M has 3 nodes."});
  for (const char* name : {"possiblePathsFrom_mex", "possiblePathsTo_mex"})
    for (const Bad& b : bad) {
      SCOPED_TRACE(std::string(name) + ": " + b.text);
      expectRaises(name, args(g, b.nodes, b.avoid), b.id, b.text);
    }
}

// Circles and tails: a o-o b o-> c <-> d, and e --o a (a step either way:
// no arrowhead at either end), in both stored forms.
TEST(PathsFromToMex, PossiblePathsFollowCirclesAndTails) {
  std::vector<double> m(25, 0.0);
  auto edge = [&](int a, int b, double atA, double atB) {
    m[(a - 1) + 5 * (b - 1)] = atB;
    m[(b - 1) + 5 * (a - 1)] = atA;
  };
  edge(1, 2, 1, 1);  // a o-o b
  edge(2, 3, 1, 2);  // b o-> c
  edge(3, 4, 2, 2);  // c <-> d
  edge(5, 1, 3, 1);  // e --o a
  struct Case {
    double node;
    std::vector<std::uint8_t> from, to;
  };
  const Case cases[] = {
      {1, {1, 1, 1, 0, 1}, {1, 1, 0, 0, 1}},
      {3, {0, 0, 1, 0, 0}, {1, 1, 1, 0, 1}},
      {4, {0, 0, 0, 1, 0}, {0, 0, 0, 1, 0}},
      {5, {1, 1, 1, 0, 1}, {1, 1, 0, 0, 1}},
  };
  for (const ArrayPtr& g : {doubles(5, 5, m), sparseDoubles(5, m)})
    for (const Case& c : cases) {
      EXPECT_EQ(reachedSet("possiblePathsFrom_mex", g, scalar(c.node)), c.from) << c.node;
      EXPECT_EQ(reachedSet("possiblePathsTo_mex", g, scalar(c.node)), c.to) << c.node;
    }
}

TEST(PathsFromToMex, TwoMillionNodeChain) {
  // Forwards the sweeps follow the chain; backwards they cannot, and the
  // search goes over to its other direction.
  const mwSize n = 2000000;
  for (bool backwards : {false, true}) {
    SCOPED_TRACE(backwards ? "n -> ... -> 1" : "1 -> ... -> n");
    std::vector<mwIndex> jc{0}, ir;
    for (mwSize c = 0; c < n; ++c) {
      if (!backwards && c > 0) ir.push_back(c - 1);
      if (backwards && c + 1 < n) ir.push_back(c + 1);
      jc.push_back(ir.size());
    }
    ArrayPtr g(standin::createSparse(n, n, jc, ir));
    const double first = 1.0, last = static_cast<double>(n);
    const std::vector<std::uint8_t> from = reachedSet("pathsFrom_mex", g, scalar(backwards ? last : first));
    const std::vector<std::uint8_t> to = reachedSet("pathsTo_mex", g, scalar(backwards ? first : last));
    ASSERT_EQ(from.size(), n);
    ASSERT_EQ(to.size(), n);
    // Every node but the start is reached, both ways round.
    const mwSize start = backwards ? n - 1 : 0, end = backwards ? 0 : n - 1;
    std::size_t wrongFrom = 0, wrongTo = 0;
    for (mwSize v = 0; v < n; ++v) {
      wrongFrom += from[v] != (v != start ? 1 : 0);
      wrongTo += to[v] != (v != end ? 1 : 0);
    }
    EXPECT_EQ(wrongFrom, 0u);
    EXPECT_EQ(wrongTo, 0u);
  }
}

}  // namespace
