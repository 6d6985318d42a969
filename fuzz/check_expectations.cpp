// The fuzz targets' expectations must accept every documented example and
// reject the same example with one output element changed; otherwise a target
// would report a correct plug-in or miss a wrong one. Runs before fuzzing.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "expectations.hpp"
#include "host/messages.hpp"
#include "support/error_identifiers.hpp"

namespace {

using standin::ArrayPtr;
using standin::ClassId;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// 2^32, the modulus at which the linear indices in indexing() wrap.
constexpr double kTwo32 = 4294967296.0;

// Values are in column-major order and must number exactly m * n when given, since the copy takes
// its length from values. Without values the elements stay as createDense made them, which also
// serves for empty shapes such as 0-by-3.
ArrayPtr doubles(mwSize m, mwSize n, const std::vector<double>& values = {}) {
  ArrayPtr a(standin::createDense(ClassId::Double, {m, n}));
  if (!values.empty()) std::memcpy(standin::valuesOf(a.get()), values.data(), values.size() * sizeof(double));
  return a;
}
ArrayPtr row(const std::vector<double>& values) { return doubles(1, values.size(), values); }
ArrayPtr column(const std::vector<double>& values) { return doubles(values.size(), 1, values); }
// An n-by-n logical array: each value that is not 0 becomes 1, so the same lists serve as double
// and as logical graphs.
ArrayPtr logicals(mwSize n, const std::vector<double>& values) {
  ArrayPtr a(standin::createDense(ClassId::Logical, {n, n}));
  for (std::size_t k = 0; k < values.size(); ++k)
    static_cast<std::uint8_t*>(standin::valuesOf(a.get()))[k] = values[k] != 0;
  return a;
}
ArrayPtr logicalColumn(const std::vector<double>& values) {
  ArrayPtr a(standin::createDense(ClassId::Logical, {values.size(), 1}));
  for (std::size_t k = 0; k < values.size(); ++k)
    static_cast<std::uint8_t*>(standin::valuesOf(a.get()))[k] = values[k] != 0;
  return a;
}
// The non-zero entries of a full matrix, stored with their values.
ArrayPtr sparse(mwSize n, const std::vector<double>& pattern) {
  // jc starts with 0 and gains the running entry count after each column, n + 1 numbers in all.
  // For kChain and n = 3 that gives jc = {0, 0, 1, 2} and ir = {0, 1}.
  std::vector<mwIndex> jc{0}, ir;
  std::vector<double> values;
  for (mwSize c = 0; c < n; ++c) {
    for (mwSize r = 0; r < n; ++r)
      if (pattern[r + n * c] != 0) ir.push_back(r), values.push_back(pattern[r + n * c]);
    jc.push_back(ir.size());
  }
  ArrayPtr a(standin::createSparse(n, n, jc, ir));
  // The values were collected in the same order as ir, so the k-th value belongs to the k-th row
  // index. Keeping them matters for edge marks, where 1, 2 and 3 differ.
  std::copy(values.begin(), values.end(), static_cast<double*>(standin::valuesOf(a.get())));
  return a;
}

// Counts reported problems, not examples: one example can add several. main turns it into the exit
// status.
int failures = 0;
int examples = 0;

// One documented example: the inputs and what the call returns, or the error.
struct Example {
  const char* plugin;
  const char* what;
  std::vector<ArrayPtr> inputs;
  // Null for an example that expects an error; judge moves it out, so an Example can be judged
  // once.
  ArrayPtr output;
  // Decides the kind of example: when set, judge builds a raised error from it and id; when null,
  // output is the result.
  const char* error = nullptr;
  const char* id = nullptr;  // the last part of the error's identifier
};

// Dresses the documented answer up as the result of a real call and hands it to the plug-in's own
// check, which should find no problem. It then changes the first element and runs the check again,
// which should now find one. No plug-in is called here. The plugin name must be one that
// fuzzexpect::find knows, as its result is used at once.
void judge(Example& e) {
  ++examples;
  // Borrowed pointers: the arrays stay owned by e.inputs, which outlives both checks.
  std::vector<const mxArray*> inputs;
  for (const ArrayPtr& a : e.inputs) inputs.push_back(a.get());
  const fuzzexpect::Deliverable* d = fuzzexpect::find(e.plugin);
  standin::CallResult result;
  result.plugin = e.plugin;
  if (e.error != nullptr) {
    result.raised = true;
    result.message = e.error;
    result.identifier = fixtures::expectedIdentifier(e.plugin, e.id);
  } else {
    result.output = std::move(e.output);
  }
  fuzzexpect::Problems problems;
  d->check(inputs, result, problems);
  for (const std::string& p : problems) {
    std::printf("FAIL %s %s: documented result rejected: %s\n", e.plugin, e.what, p.c_str());
    ++failures;
  }
  // The same call with a wrong answer must be caught.
  if (result.output && mxGetNumberOfElements(result.output.get()) > 0) {
    // Flipping the lowest bit turns a logical 0 into 1 and 1 into 0, so the array stays a valid
    // logical one; a double goes up by 1. Type and shape stay right, so the check has to notice
    // the value itself.
    if (standin::classOf(result.output.get()) == ClassId::Logical)
      static_cast<std::uint8_t*>(standin::valuesOf(result.output.get()))[0] ^= 1;
    else
      static_cast<double*>(standin::valuesOf(result.output.get()))[0] += 1.0;
    // A fresh list, so that problems found in the first check cannot pass for the detection of the
    // wrong answer.
    fuzzexpect::Problems wrong;
    d->check(inputs, result, wrong);
    if (wrong.empty()) {
      std::printf("FAIL %s %s: a wrong result went unnoticed\n", e.plugin, e.what);
      ++failures;
    }
  }
}

// Moves the arrays into a vector, as a braced list would have to copy them. The comma fold runs
// from left to right, which keeps the order of the plug-in's arguments; in() gives the empty list
// of a call without inputs.
template <class... A>
std::vector<ArrayPtr> in(A... a) {
  std::vector<ArrayPtr> all;
  (all.push_back(std::move(a)), ...);
  return all;
}

// Leaves error and id at their null defaults, which marks the example as one that returns
// normally.
void result(const char* plugin, const char* what, std::vector<ArrayPtr> inputs, ArrayPtr output) {
  Example e{plugin, what, std::move(inputs), std::move(output)};
  judge(e);
}
// The error `message`, its text followed by `detail` where the function says
// what it received.
void error(const char* plugin, const char* what, std::vector<ArrayPtr> inputs, const host::Message& message,
           const char* detail = nullptr) {
  // Must stay a named string: the Example keeps just its c_str(), which has to remain valid until
  // judge returns.
  const std::string text = detail != nullptr ? std::string(message.text) + " " + detail : message.text;
  Example e{plugin, what, std::move(inputs), nullptr, text.c_str(), message.id};
  judge(e);
}

// The graphs are 3-by-3 in column-major order: position r + 3 * c, 0-based, holds the edge from r
// to c. Here positions 3 and 7 give 1 -> 2 -> 3.
const std::vector<double> kChain = {0, 0, 0, 1, 0, 0, 0, 1, 0};
// The chain with 3 -> 1 added at position 2, so each node reaches all three, itself included.
const std::vector<double> kCycle = {0, 0, 1, 1, 0, 0, 0, 1, 0};
const std::vector<double> kSelfLoop = {0, 0, 0, 0, 1, 0, 0, 0, 0};
const std::vector<double> kChainClosure = {0, 0, 0, 1, 0, 0, 1, 1, 0};
const std::vector<double> kAll(9, 1.0);
// Edge marks for 1 -> 2 and 2 o-> 3: entry (3, 2) is 1, a circle at node 2, so the second edge is
// not a directed one. kMarksDirected has the tail 3 there instead, which makes it 2 -> 3.
const std::vector<double> kMarks = {0, 3, 0, 2, 0, 1, 0, 2, 0};
const std::vector<double> kMarksDirected = {0, 3, 0, 2, 0, 3, 0, 2, 0};

void graphs() {
  result("pathMatrix_mex", "chain", in(doubles(3, 3, kChain)), doubles(3, 3, kChainClosure));
  result("pathMatrix_mex", "cycle", in(doubles(3, 3, kCycle)), doubles(3, 3, kAll));
  // NaN is not equal to 0, so it counts as an edge, here 1 -> 2. The next example does the same
  // for a negative entry on the diagonal.
  result("pathMatrix_mex", "NaN edge", in(doubles(2, 2, {0, 0, kNaN, 0})), doubles(2, 2, {0, 0, 1, 0}));
  result("pathMatrix_mex", "[-2]", in(doubles(1, 1, {-2})), doubles(1, 1, {1}));
  error("pathMatrix_mex", "2-by-3", in(doubles(2, 3)), host::kDenseDouble);
  error("pathMatrix_mex", "no input", in(), host::kOneInput);
  result("pathMatrixBool_mex", "cycle", in(logicals(3, kCycle)), logicals(3, kAll));
  result("pathMatrixBool_mex", "self-loop", in(logicals(3, kSelfLoop)), logicals(3, kSelfLoop));
  error("pathMatrixBool_mex", "double", in(doubles(3, 3, kChain)), host::kDenseLogical);
  result("pathMatrixCsc_mex", "chain", in(sparse(3, kChain)), doubles(3, 3, kChainClosure));
  result("pathMatrixCsc_mex", "self-loop", in(sparse(3, kSelfLoop)), doubles(3, 3, kSelfLoop));
  error("pathMatrixCsc_mex", "dense", in(doubles(3, 3, kChain)), host::kSparse);
  // The circle at 2 stops the directed path there, leaving 1 -> 2 alone; with a tail in its place
  // the next example also gets 1 -> 3 and 2 -> 3.
  result("pathMatrixMarks_mex", "worked example", in(doubles(3, 3, kMarks)),
         doubles(3, 3, {0, 0, 0, 1, 0, 0, 0, 0, 0}));
  result("pathMatrixMarks_mex", "directed 2 -> 3", in(doubles(3, 3, kMarksDirected)),
         doubles(3, 3, {0, 0, 0, 1, 0, 0, 1, 1, 0}));
  result("pathMatrixMarks_mex", "1-by-1 NaN", in(doubles(1, 1, {kNaN})), doubles(1, 1, {0}));

  result("hasPath_mex", "chain 1, 3", in(doubles(3, 3, kChain), row({1}), row({3})), row({1}));
  result("hasPath_mex", "chain 3, 1", in(doubles(3, 3, kChain), row({3}), row({1})), row({0}));
  // Node 2 lies on the cycle, yet the expected answer from hasPath_mex for equal nodes is 0.
  // hasPathCsc_mex answers the same question with 1 further down, so the two expectations must not
  // be merged.
  result("hasPath_mex", "cycle 2, 2", in(doubles(3, 3, kCycle), row({2}), row({2})), row({0}));
  // An entry of 2 is not taken as an edge by this function, whereas pathMatrix_mex accepts NaN and
  // -2.
  result("hasPath_mex", "edge of 2", in(doubles(2, 2, {0, 0, 2, 0}), row({1}), row({2})), row({0}));
  // A fractional node is cut to a whole one, 1.9 to 1. pathsFrom_mex below rejects 1.5 instead.
  result("hasPath_mex", "x 1.9", in(doubles(3, 3, kChain), row({1.9}), row({3})), row({1}));
  result("hasPath_mex", "x [1 2]", in(doubles(3, 3, kChain), row({1, 2}), row({3})), row({1}));
  error("hasPath_mex", "x 0", in(doubles(3, 3, kChain), row({0}), row({3})), host::kBadNode);
  error("hasPath_mex", "y 4", in(doubles(3, 3, kChain), row({1}), row({4})), host::kBadNode);
  // With no nodes even node 1 is out of range, so this is an error and not an answer of 0.
  error("hasPath_mex", "no nodes", in(doubles(0, 0), row({1}), row({1})), host::kBadNode);
  error("hasPath_mex", "two inputs", in(doubles(3, 3, kChain), row({1})), host::kThreeInputs);
  result("hasPathCsc_mex", "cycle 2, 2", in(sparse(3, kCycle), row({2}), row({2})), row({1}));
  result("hasPathCsc_mex", "self-loop 2, 2", in(sparse(3, kSelfLoop), row({2}), row({2})), row({1}));
  result("hasPathCsc_mex", "self-loop 1, 1", in(sparse(3, kSelfLoop), row({1}), row({1})), row({0}));
  result("hasPathCsc_mex", "chain 2, 1", in(sparse(3, kChain), row({2}), row({1})), row({0}));
  error("hasPathCsc_mex", "dense", in(doubles(3, 3, kChain), row({1}), row({3})), host::kSparse);
  result("hasPathMarks_mex", "worked 1, 2", in(doubles(3, 3, kMarks), row({1}), row({2})), row({1}));
  result("hasPathMarks_mex", "worked 1, 3", in(doubles(3, 3, kMarks), row({1}), row({3})), row({0}));
  result("hasPathMarks_mex", "directed 1, 3", in(doubles(3, 3, kMarksDirected), row({1}), row({3})),
         row({1}));

  // 1 -> 2 -> 3 -> 2 and a self-loop at 4, the help files' example graph.
  const std::vector<double> g = {0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1};
  // Node 1 is missing from its own answer because no edge leads back to it. In the next example
  // node 2 is present, by way of 2 -> 3 -> 2.
  result("pathsFrom_mex", "node 1", in(sparse(4, g), row({1})), logicalColumn({0, 1, 1, 0}));
  result("pathsFrom_mex", "node 2 on a cycle", in(doubles(4, 4, g), row({2})), logicalColumn({0, 1, 1, 0}));
  // A node listed twice counts once, and node 4 appears through its self-loop.
  result("pathsFrom_mex", "self-loop", in(logicals(4, g), column({4, 4})), logicalColumn({0, 0, 0, 1}));
  result("pathsFrom_mex", "empty set", in(sparse(4, g), doubles(0, 0)), logicalColumn({0, 0, 0, 0}));
  error("pathsFrom_mex", "node 1.5", in(sparse(4, g), row({1.5})), host::kNodeNotWhole, "nodes(1) is 1.5.");
  // The detail names the position of the bad element in nodes, here 2, as well as its value.
  error("pathsFrom_mex", "node 5", in(doubles(4, 4, g), row({1, 5})), host::kNodeOutOfRange,
        "nodes(2) is 5 and G has 4 nodes.");
  error("pathsFrom_mex", "nodes a matrix", in(doubles(4, 4, g), doubles(2, 2, {1, 1, 1, 1})),
        host::kNodesNotVector, "nodes is a 2-by-2 double array; nodes(:) lists its elements.");
  error("pathsFrom_mex", "2-by-3", in(doubles(2, 3), row({1})), host::kGraphMatrix,
        "G is a 2-by-3 double array.");
  result("pathsTo_mex", "node 1", in(sparse(4, g), row({1})), logicalColumn({0, 0, 0, 0}));
  result("pathsTo_mex", "node 3", in(doubles(4, 4, g), row({3})), logicalColumn({1, 1, 1, 0}));
  // The union over both nodes: 4 is reached from itself, and 2 from 1, from 3 and from itself
  // around the cycle.
  result("pathsTo_mex", "self-loop and 2", in(logicals(4, g), row({4, 2})), logicalColumn({1, 1, 1, 1}));
  error("pathsTo_mex", "one input", in(sparse(4, g)), host::kTwoInputs);
  result("pathsFromMarks_mex", "worked example", in(doubles(3, 3, kMarks), row({1})),
         logicalColumn({0, 1, 0}));
  result("pathsFromMarks_mex", "directed", in(doubles(3, 3, kMarksDirected), row({1})),
         logicalColumn({0, 1, 1}));
  result("pathsFromMarks_mex", "sparse, directed", in(sparse(3, kMarksDirected), row({1})),
         logicalColumn({0, 1, 1}));
  // Read as edge marks, the ones of kChain are circles without a tail opposite, so no directed
  // edge exists and nothing is reached.
  result("pathsFromMarks_mex", "sparse circles", in(sparse(3, kChain), row({1})), logicalColumn({0, 0, 0}));
  // This text names the array's shape in its middle, so it is written out whole; detail can only
  // append to a message.
  error(
      "pathsFromMarks_mex", "logical", in(logicals(3, kChain), row({1})),
      host::Message{"notEdgeMarks",
                    "G is a 3-by-3 logical array: it holds edges, not edge marks. For the directed graph it "
                    "stores, call pathsFrom_mex; for a PAG, give the marks as a double matrix, full or "
                    "sparse: entry (r, c) is the mark at c of the edge between r and c (0 none, 1 circle, "
                    "2 arrowhead, 3 tail)."});
  result("pathsToMarks_mex", "directed", in(doubles(3, 3, kMarksDirected), row({3})),
         logicalColumn({1, 1, 0}));
  result("pathsToMarks_mex", "worked example", in(doubles(3, 3, kMarks), row({3})), logicalColumn({0, 0, 0}));
  error("pathsToMarks_mex", "node NaN", in(doubles(3, 3, kMarks), row({kNaN})), host::kNodeNotWhole,
        "nodes(1) is NaN.");
  result("pathsToMarks_mex", "sparse, directed", in(sparse(3, kMarksDirected), row({3})),
         logicalColumn({1, 1, 0}));
  error("pathsToMarks_mex", "2-by-3", in(doubles(2, 3), row({1})),
        host::Message{"notEdgeMarks",
                      "G must be a square real double matrix of edge marks, full or sparse: entry (r, c) is "
                      "the mark at c of the edge between r and c (0 none, 1 circle, 2 arrowhead, 3 tail); "
                      "got a 2-by-3 double array."});

  // pcalg's example of possDe, a -> b -- c.
  const std::vector<double> possDe = {0, 3, 0, 2, 0, 3, 0, 3, 0};
  const char* from = "possiblePathsFrom_mex";
  const char* to = "possiblePathsTo_mex";
  // Here the start belongs to the answer without any cycle, unlike in pathsFromMarks_mex. The
  // undirected edge b -- c can be walked both ways.
  result(from, "possDe example", in(doubles(3, 3, possDe), row({1})), logicalColumn({1, 1, 1}));
  // With b avoided the one way out of a is closed, which leaves the start itself.
  result(from, "possDe example, avoiding b", in(sparse(3, possDe), row({1}), row({2})),
         logicalColumn({1, 0, 0}));
  // A logical avoid is a mask over the nodes, so {0, 1, 0} means the same as the node list {2}.
  result(from, "avoiding b by a mask", in(sparse(3, possDe), row({1}), logicalColumn({0, 1, 0})),
         logicalColumn({1, 0, 0}));
  // From c the path goes over b -- c to b and stops: a -> b has its arrowhead at b and cannot be
  // walked back to a.
  result(from, "from c", in(sparse(3, possDe), row({3})), logicalColumn({0, 1, 1}));
  // The circle in 2 o-> 3 may turn out to be a tail, so 3 is possibly reached. The same marks give
  // {0, 1, 0} in pathsFromMarks_mex.
  result(from, "worked example", in(doubles(3, 3, kMarks), row({1})), logicalColumn({1, 1, 1}));
  result(from, "empty set", in(doubles(3, 3, kMarks), doubles(0, 0), row({2})), logicalColumn({0, 0, 0}));
  result(to, "possDe example", in(doubles(3, 3, possDe), row({3})), logicalColumn({1, 1, 1}));
  result(to, "avoiding b", in(sparse(3, possDe), row({3}), column({2, 2})), logicalColumn({0, 0, 1}));
  result(to, "ancestors of a", in(doubles(3, 3, possDe), row({1})), logicalColumn({1, 0, 0}));
  error(from, "one input", in(doubles(3, 3, possDe)),
        host::Message{"inputCount", "2 or 3 inputs required (M, nodes and optionally avoid); got 1."});
  error(
      to, "a start avoided", in(doubles(3, 3, possDe), row({1, 3}), row({3})),
      host::Message{
          "startAvoided",
          "Node 3 is in both nodes (element 2) and avoid (element 1): a path cannot start at a node it must "
          "avoid."});
  // For a mask the element number is the position in the mask, so node 3 is element 3 of nodes. As
  // a node list in the example before, the same node was element 2.
  error(to, "a start avoided by a mask", in(doubles(3, 3, possDe), logicalColumn({1, 0, 1}), row({2, 3})),
        host::Message{"startAvoided",
                      "Node 3 is in both nodes (element 3) and avoid (element 2): a path cannot start at a "
                      "node it must avoid."});
  error(to, "avoid 0", in(doubles(3, 3, possDe), row({1}), row({0})),
        host::Message{"nodeOutOfRange",
                      "Every element of avoid must be a whole number from 1 to the number of nodes. avoid(1) "
                      "is 0 and M has 3 nodes."});
  error(
      from, "avoid a matrix", in(doubles(3, 3, possDe), row({1}), doubles(2, 2, {2, 2, 2, 2})),
      host::Message{"nodesNotVector",
                    "avoid must be a noncomplex non-sparse vector of type 'double' (or empty), or a logical "
                    "vector with one element per node. avoid is a 2-by-2 double array; avoid(:) lists its "
                    "elements."});
  // A mask must have one element per node, so two elements for three nodes are an error and are
  // not padded.
  error(
      from, "avoid a mask of 2", in(doubles(3, 3, possDe), row({1}), logicalColumn({0, 1})),
      host::Message{"maskLength",
                    "avoid must be a noncomplex non-sparse vector of type 'double' (or empty), or a logical "
                    "vector with one element per node. avoid is logical with numel(avoid) 2, but M has 3 "
                    "nodes; find(avoid) gives the node numbers it marks."});
  error(
      from, "logical", in(logicals(3, kChain), row({1})),
      host::Message{"notEdgeMarks",
                    "M is a 3-by-3 logical array: it holds edges, not edge marks. For the directed graph it "
                    "stores, call pathsFrom_mex; for a PAG, give the marks as a double matrix, full or "
                    "sparse: entry (r, c) is the mark at c of the edge between r and c (0 none, 1 circle, "
                    "2 arrowhead, 3 tail)."});
}

void indexing() {
  const char* c2l = "coordsToLinear_mex";
  // The three rows are (2, 3, 1), (3, 4, 2) and (1, 1, 1), stored by column. The first gives 1 + 1
  // + 3 * 2 + 12 * 0 = 8, the second 1 + 2 + 9 + 12 = 24.
  result(c2l, "rows", in(row({3, 4, 2}), doubles(3, 3, {2, 3, 1, 3, 4, 1, 1, 2, 1})), column({8, 24, 1}));
  result(c2l, "column dims", in(column({3, 4, 2}), row({2, 3, 1})), column({8}));
  // Subscripts are not held to their dimension: 1 + 12 * 4 = 49, although the array has 24
  // elements.
  result(c2l, "past its dimension", in(row({3, 4, 2}), row({1, 1, 5})), column({49}));
  // 1 + 0 - 3 = -2, which wraps modulo 2^32 to 2^32 - 2.
  result(c2l, "negative wraps", in(row({3, 4, 2}), row({1, 0, 1})), column({kTwo32 - 2}));
  // 1 + 65535 + 65536 * 65535 is exactly 2^32 and wraps to 0; one less in the next example is the
  // largest value that does not wrap.
  result(c2l, "sum 2^32", in(row({65536, 65536, 7}), row({65536, 65536, 1})), column({0}));
  result(c2l, "sum 2^32 - 1", in(row({65536, 65536, 7}), row({65535, 65536, 1})), column({kTwo32 - 1}));
  result(c2l, "extra column", in(row({3, 4, 2}), row({2, 3, 1, 7})), column({8}));
  // The last dimension is no factor of any stride, so even NaN there leaves the answer at 8.
  result(c2l, "last dim NaN", in(row({3, 4, kNaN}), row({2, 3, 1})), column({8}));
  result(c2l, "empty dims", in(doubles(0, 0), row({2, 3})), column({1}));
  result(c2l, "no rows", in(row({3, 4, 2}), doubles(0, 3)), doubles(0, 1));
  // NaN counts as 0, so the sum is 1 + (0 - 1) + 3 * 1 = 3. As a dimension it likewise makes the
  // stride 0, which gives 2 in the next example.
  result(c2l, "NaN subscript", in(row({3, 4}), row({kNaN, 2})), column({3}));
  result(c2l, "NaN dimension", in(row({kNaN, 4}), row({2, 3})), column({2}));
  // The fraction survives the multiplication: 1 + 3 * 0.5 = 2.5 is cut to 2. Cutting the subscript
  // first would give 1.
  result(c2l, "[1 1.5]", in(row({3, 4}), row({1, 1.5})), column({2}));
  result(c2l, "[1.5 1]", in(row({3, 4}), row({1.5, 1})), column({1}));
  result(c2l, "[2.7 1]", in(row({3, 4}), row({2.7, 1})), column({2}));
  result(c2l, "dims [2.5 4]", in(row({2.5, 4}), row({1, 2})), column({3}));
  error(c2l, "one input", in(row({3})), host::kTwoInputs);

  const char* l2c = "linearToCoords_mex";
  // Works on the index less one: 7 mod 3 = 1, then 7 / 3 = 2 and 2 mod 4 = 2, then 0, which plus
  // one each is (2, 3, 1).
  result(l2c, "8", in(row({3, 4, 2}), row({8})), row({2, 3, 1}));
  result(l2c, "column", in(row({3, 4, 2}), column({8, 24, 1})), doubles(3, 3, {2, 3, 1, 3, 4, 1, 1, 2, 1}));
  result(l2c, "row", in(row({3, 4, 2}), row({8, 24, 1})), doubles(3, 3, {2, 3, 1, 3, 4, 1, 1, 2, 1}));
  result(l2c, "25 wraps", in(row({3, 4, 2}), row({25})), row({1, 1, 1}));
  result(l2c, "dims [3], 7", in(row({3}), row({7})), row({1}));
  // All four become index 0, and subtracting one wraps to 2^32 - 1. Its remainders by 3, 4 and 2
  // in turn are 0, 1 and 1, hence (1, 2, 2).
  for (double v : {0.0, kTwo32, kNaN, 0.5})
    result(l2c, "like 2^32", in(row({3, 4, 2}), row({v})), row({1, 2, 2}));
  result(l2c, "2^32 + 1", in(row({3, 4, 2}), row({kTwo32 + 1})), row({1, 1, 1}));
  result(l2c, "-1", in(row({3, 4, 2}), row({-1})), row({3, 1, 2}));
  result(l2c, "1.9", in(row({3, 4, 2}), row({1.9})), row({1, 1, 1}));
  // 4 mod 2 = 0 gives the 1, and 4 / 2.5 = 1.6 cut to 1 gives the 2. With a dimension of exactly 2
  // the quotient is 2, so the next example ends in 3.
  result(l2c, "dims [2.5 4]", in(row({2.5, 4}), row({5})), row({1, 2}));
  result(l2c, "dims [2 4]", in(row({2, 4}), row({5})), row({1, 3}));
  // One index and no dimensions give one row without columns; no index with three dimensions gives
  // 0-by-3.
  result(l2c, "empty dims", in(doubles(0, 0), row({5})), doubles(1, 0));
  result(l2c, "empty ind", in(row({3, 4, 2}), doubles(0, 0)), doubles(0, 3));
  error(l2c, "three inputs", in(row({3}), row({1}), row({1})), host::kTwoInputs);

  // Element k of the answer is how often k occurs, so the result has n rows and values that do not
  // occur give 0.
  result("count", "[1 3 3], 4", in(row({1, 3, 3}), row({4})), column({1, 0, 2, 0}));
  result("count", "[], 3", in(doubles(0, 0), row({3})), column({0, 0, 0}));
  result("count", "matrix", in(doubles(2, 2, {1, 2, 2, 1}), row({2})), column({2, 2}));
  result("count", "n 2.9", in(row({1, 2}), row({2.9})), column({1, 1}));
  result("count", "n [2 5]", in(row({1, 2}), row({2, 5})), column({1, 1}));
  result("count", "2.7", in(row({2.7}), row({3})), column({0, 1, 0}));
  result("count", "1.99", in(row({1.99}), row({3})), column({1, 0, 0}));
  // 0.5 falls in the first bin, not below it: 0.5 - 1 = -0.5 cut toward zero is 0. By the same
  // rule 2.7 lands in bin 2 and 1.99 in bin 1.
  result("count", "0.5", in(row({0.5}), row({3})), column({1, 0, 0}));
  result("count", "[], 0", in(doubles(0, 0), row({0})), doubles(0, 1));
  result("count", "[], -0.5", in(doubles(0, 0), row({-0.5})), doubles(0, 1));
  result("count", "third input", in(row({1, 1}), row({2}), row({99})), column({2, 0}));
}

// The help's examples of the separation functions: 1 -> 3 <- 2, 3 -> 4, and
// as edge marks 1 <-> 2 <- 3 <- 4.
void separations() {
  // Column-major again, with four nodes: positions 8 and 9 are 1 -> 3 and 2 -> 3, position 14 is 3
  // -> 4.
  const std::vector<double> dag = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0};
  const std::vector<double> marks = {0, 2, 0, 0, 2, 0, 2, 0, 0, 3, 0, 2, 0, 0, 3, 0};
  const auto one = [](double v) {
    return row({v});
  };
  const auto truth = [](bool b) {
    return logicalColumn({b ? 1.0 : 0.0});
  };
  // The collider at 3 blocks the path between 1 and 2 while Z is empty. Giving 3, or its
  // descendant 4, opens it in the next two examples.
  result("dSeparated_mex", "collider", in(doubles(4, 4, dag), one(1), one(2), doubles(0, 0)), truth(true));
  result("dSeparated_mex", "given collider", in(doubles(4, 4, dag), one(1), one(2), one(3)), truth(false));
  result("dSeparated_mex", "given descendant", in(sparse(4, dag), one(1), one(2), one(4)), truth(false));
  // Here 3 is the middle of the chain 1 -> 3 -> 4, so giving it blocks the path, the reverse of
  // its effect as a collider.
  result("dSeparated_mex", "chain cut", in(logicals(4, dag), one(1), one(4), one(3)), truth(true));
  error("dSeparated_mex", "four inputs", in(doubles(4, 4, dag), one(1), one(2)), host::kFourInputs);
  error(
      "dSeparated_mex", "Y out of range", in(doubles(4, 4, dag), one(1), one(5), doubles(0, 0)),
      host::Message{"nodeOutOfRange",
                    "Every element of Y must be a whole number from 1 to the number of nodes. Y(1) is 5 and "
                    "G has 4 nodes."});
  result("dConnected_mex", "collider", in(doubles(4, 4, dag), one(1), doubles(0, 0)),
         logicalColumn({0, 0, 1, 1}));
  // Giving 4 opens the collider at 3, so 2 joins the answer; 4 itself drops out because it is in
  // Z, and X is not listed either.
  result("dConnected_mex", "given descendant", in(doubles(4, 4, dag), one(1), one(4)),
         logicalColumn({0, 1, 1, 0}));
  // Both edges at 2 have their arrowhead there, so 2 is a collider and separates 1 from 3 until it
  // is given.
  result("mSeparated_mex", "collider", in(doubles(4, 4, marks), one(1), one(3), doubles(0, 0)), truth(true));
  result("mSeparated_mex", "given collider", in(doubles(4, 4, marks), one(1), one(4), one(2)), truth(false));
  error("mSeparated_mex", "logical", in(logicals(2, {0, 1, 1, 0}), one(1), one(2), doubles(0, 0)),
        host::kMarkMatrix, "M is a 2-by-2 logical array.");
  result("mConnected_mex", "collider", in(doubles(4, 4, marks), one(1), doubles(0, 0)),
         logicalColumn({0, 1, 0, 0}));
  // Once 2 is given the path runs on to 3 and 4, while 2 itself leaves the answer.
  result("mConnected_mex", "given collider", in(doubles(4, 4, marks), one(1), one(2)),
         logicalColumn({0, 0, 1, 1}));
}

}  // namespace

// Runs through all groups even after a failure, so that one run lists every problem, and returns 1
// if there was at least one.
int main() {
  graphs();
  separations();
  indexing();
  std::printf("fuzz expectations: %d documented examples, %d failures\n", examples, failures);
  return failures == 0 ? 0 : 1;
}
