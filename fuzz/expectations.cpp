/*
 * Judges one finished plug-in call: from the call's inputs it works out which answer or which
 * refusal is due, and appends a line to the caller's problem list when the outcome differs. The
 * table at the end ties a plug-in name to its checker, and a lookup by name hands that checker
 * out. A checker tests the inputs in the order in which refusals take precedence, stops at the
 * first one due, and otherwise compares the output with a reference result such as a transitive
 * closure, a moralization test or modular arithmetic. Nothing is kept between calls, so checkers
 * can run in any order. Inputs for which no outcome is fixed are passed over without a verdict.
 */
#include "expectations.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "host/messages.hpp"
#include "support/error_identifiers.hpp"
#include "support/reference/separation.hpp"
#include "support/reference_closure.hpp"

namespace fuzzexpect {
namespace {

using standin::ClassId;

// Powers of two are exact as doubles, so comparing with these limits, or subtracting them, adds no
// rounding of its own.
constexpr double kTwo32 = 4294967296.0;
constexpr double kTwo63 = 9223372036854775808.0;
constexpr double kTwo64 = 18446744073709551616.0;
// The index conversions are judged only while their dimension, row and index counts stay below
// this; from 2^32 on their checkers give no verdict.
constexpr std::uint64_t kCounterLimit = std::uint64_t{1} << 32;

// Seventeen significant digits tell any two different finite doubles apart, so a mismatch report
// does not print the same text for two unequal values.
std::string number(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

std::uint64_t numel(const mxArray* a) { return mxGetNumberOfElements(a); }
// Can exceed numel: a 0-by-5 array has a longer side of 5 but no elements. Callers that index up
// to this length must therefore also test numel against it.
std::uint64_t longerSide(const mxArray* a) { return std::max(mxGetM(a), mxGetN(a)); }
bool isRealFullDouble(const mxArray* a) { return mxIsDouble(a) && !mxIsSparse(a) && !mxIsComplex(a); }
const double* doublesOf(const mxArray* a) { return static_cast<const double*>(standin::valuesOf(a)); }

// The functions with identifiers go on after the fixed text to say what the
// call received; the gateway tests hold those details, this the text before them.
bool saysTheText(const standin::CallResult& result, const host::Message& message) {
  // The bare text is accepted from every plug-in. Text that goes on is accepted only where
  // raisesTextAlone is false, and only after a space, so that a message which merely begins with
  // the same letters does not pass.
  if (result.message == message.text) return true;
  const std::string prefix = std::string(message.text) + " ";
  return !fixtures::raisesTextAlone(result.plugin) && result.message.compare(0, prefix.size(), prefix) == 0;
}

// Adds at most one problem per call, for the first thing that is wrong: no error, then the wrong
// text, then the wrong identifier. The expected identifier depends on the plug-in as well as on
// message.id.
void expectRefusal(const standin::CallResult& result, const host::Message& message, Problems& problems) {
  const std::string id = fixtures::expectedIdentifier(result.plugin, message.id);
  if (!result.raised)
    problems.push_back(std::string("expected the error \"") + message.text + "\", got none");
  else if (!saysTheText(result, message))
    problems.push_back("expected the error \"" + std::string(message.text) + "\", got \"" + result.message +
                       "\"");
  else if (result.identifier != id)
    problems.push_back("expected the identifier \"" + id + "\", got \"" + result.identifier + "\"");
}

// The output of a call that must succeed, or nullptr when it did not. The
// host may fail to create a large output: that ends the call in its
// out-of-memory error, which is not the plug-in's fault.
const mxArray* expectOutput(const standin::CallResult& result, ClassId id, mwSize m, mwSize n,
                            Problems& problems) {
  if (result.raised) {
    // Running out of memory returns nullptr without adding a problem. Callers must therefore read
    // nullptr as "nothing to compare" and not as a failure that was recorded.
    if (!standin::isOutOfMemoryMessage(result.message))
      problems.push_back("expected a result, got the error \"" + result.message + "\"");
    return nullptr;
  }
  if (!result.output) {
    problems.push_back("expected a result, got no output");
    return nullptr;
  }
  const mxArray* out = result.output.get();
  // Past this test the output is known to be full, real, of class id and exactly m-by-n, which is
  // what lets callers read m*n elements from it without further checks.
  if (standin::classOf(out) != id || mxIsSparse(out) || mxIsComplex(out) ||
      standin::dimsOf(out) != std::vector<mwSize>{m, n}) {
    problems.push_back("the output has the wrong class, storage or size");
    return nullptr;
  }
  return out;
}

// Takes the nullptr of expectOutput, so the two calls can be nested. A non-null out must hold at
// least expected.size() doubles.
void expectDoubles(const mxArray* out, const std::vector<double>& expected, Problems& problems) {
  if (out == nullptr) return;
  const double* got = doublesOf(out);
  // Compares bits, not values: -0 differs from 0, and a NaN matches only a NaN with the same bits,
  // which == could not express. The loop ends at the first difference, so a wholly wrong output
  // gives one line instead of thousands.
  for (std::size_t k = 0; k < expected.size(); ++k)
    if (std::memcmp(&got[k], &expected[k], sizeof(double)) != 0) {
      problems.push_back("output element " + std::to_string(k) + " is " + number(got[k]) + ", expected " +
                         number(expected[k]));
      return;
    }
}

// ---- Graphs ----

bool isSquare(const mxArray* g) { return mxGetM(g) == mxGetN(g); }
// mxGetN multiplies all dimensions from the second on, so a 4-by-2-by-2 array counts as square
// with n = 4. It still holds the n*n elements that the edge tests read.
bool isDenseDoubleGraph(const mxArray* g) { return isSquare(g) && isRealFullDouble(g); }
bool isDenseLogicalGraph(const mxArray* g) { return isSquare(g) && !mxIsSparse(g) && mxIsLogical(g); }
bool isSparseGraph(const mxArray* g) { return isSquare(g) && mxIsSparse(g) && !mxIsComplex(g); }

// The edge relation r -> c of each kind of graph, over its n nodes.
struct DenseEdges {
  const double* g;
  std::size_t n;
  // Arrays are stored by column, so entry (r, c) lies at r + n*c. A NaN entry is unequal to 0 and
  // therefore counts as an edge.
  bool operator()(std::size_t r, std::size_t c) const { return g[r + n * c] != 0.0; }
};
// Stricter than DenseEdges: an entry of 2 or 0.5 is an edge there but not here.
struct UnitEdges {
  const double* g;
  std::size_t n;
  bool operator()(std::size_t r, std::size_t c) const { return g[r + n * c] == 1.0; }
};
// An edge r -> c needs an arrowhead (2) at c and a tail (3) at r, so both mirrored entries are
// read. With n = 2 and g = {0, 3, 2, 0}, g[0 + 2*1] is 2 and g[1 + 2*0] is 3, which gives 0 -> 1
// and no edge back.
struct MarkEdges {
  const double* g;
  std::size_t n;
  bool operator()(std::size_t r, std::size_t c) const { return g[r + n * c] == 2.0 && g[c + n * r] == 3.0; }
};
// For full logical arrays, which hold one byte per element.
struct ByteEdges {
  const std::uint8_t* g;
  std::size_t n;
  bool operator()(std::size_t r, std::size_t c) const { return g[r + n * c] != 0; }
};
struct StoredEdges {
  // The pattern is owned here, unlike the borrowed pointers of the other edge types, because
  // sparse storage has no direct lookup by row and column.
  std::vector<std::uint8_t> pattern;
  std::size_t n;
  explicit StoredEdges(const mxArray* g) : n(mxGetN(g)) {
    pattern.assign(n * n, 0);
    const mwIndex* jc = mxGetJc(g);
    const mwIndex* ir = mxGetIr(g);
    // The entries of column c are numbered jc[c] to jc[c + 1] - 1: with jc = {0, 1, 3}, column 1
    // owns entries 1 and 2. Only the positions are read, so a stored entry is an edge even if its
    // value is 0, and sparse logical and sparse double graphs work alike.
    for (std::size_t c = 0; c < n; ++c)
      for (mwIndex k = jc[c]; k < jc[c + 1]; ++k) pattern[ir[k] + n * c] = 1;
  }
  bool operator()(std::size_t r, std::size_t c) const { return pattern[r + n * c] != 0; }
};

template <class Edges>
void expectPathMatrix(const standin::CallResult& result, std::size_t n, const Edges& edges, bool logical,
                      Problems& problems) {
  // The closure uses the same column layout as the inputs, so reach[r + n*c] answers "r reaches c"
  // and can be compared with the output element by element.
  const auto reach = oracle::closure(n, edges);
  const mxArray* out = expectOutput(result, logical ? ClassId::Logical : ClassId::Double, n, n, problems);
  if (out == nullptr) return;
  if (logical) {
    // For n = 0 the vector is empty and its data() may be null, which memcmp must not be given
    // even for a length of 0.
    if (!reach.empty() && std::memcmp(standin::valuesOf(out), reach.data(), reach.size()) != 0)
      problems.push_back("the path matrix differs from the closure");
    return;
  }
  // The closure's entries are widened to doubles here so that the bitwise comparison in
  // expectDoubles applies to them.
  std::vector<double> expected(reach.begin(), reach.end());
  expectDoubles(out, expected, problems);
}

// The input count is tested before in[0] is touched, and the graph before its size is used. The
// other checkers keep this order too, since a call with several faults must raise the refusal that
// comes first.
void checkPathMatrix(const Inputs& in, const standin::CallResult& result, Problems& problems) {
  if (in.size() != 1) return expectRefusal(result, host::kOneInput, problems);
  if (!isDenseDoubleGraph(in[0])) return expectRefusal(result, host::kDenseDouble, problems);
  const std::size_t n = mxGetN(in[0]);
  expectPathMatrix(result, n, DenseEdges{doublesOf(in[0]), n}, false, problems);
}

void checkPathMatrixBool(const Inputs& in, const standin::CallResult& result, Problems& problems) {
  if (in.size() != 1) return expectRefusal(result, host::kOneInput, problems);
  if (!isDenseLogicalGraph(in[0])) return expectRefusal(result, host::kDenseLogical, problems);
  const std::size_t n = mxGetN(in[0]);
  const auto* g = static_cast<const std::uint8_t*>(standin::valuesOf(in[0]));
  expectPathMatrix(result, n, ByteEdges{g, n}, true, problems);
}

void checkPathMatrixCsc(const Inputs& in, const standin::CallResult& result, Problems& problems) {
  if (in.size() != 1) return expectRefusal(result, host::kOneInput, problems);
  if (!isSparseGraph(in[0])) return expectRefusal(result, host::kSparse, problems);
  // The StoredEdges temporary lives until the whole call has returned, so passing it by reference
  // is enough.
  expectPathMatrix(result, mxGetN(in[0]), StoredEdges(in[0]), false, problems);
}

// Mark values are not validated for this plug-in: a pair that is not 2 facing 3 is simply no edge,
// and no refusal is expected for it.
void checkPathMatrixMarks(const Inputs& in, const standin::CallResult& result, Problems& problems) {
  if (in.size() != 1) return expectRefusal(result, host::kOneInput, problems);
  if (!isDenseDoubleGraph(in[0])) return expectRefusal(result, host::kDenseDouble, problems);
  const std::size_t n = mxGetN(in[0]);
  expectPathMatrix(result, n, MarkEdges{doublesOf(in[0]), n}, false, problems);
}

// A query node: the first element of a double array, truncated, within 1..n.
// For a complex array both reading its real part and refusing it are sound.
enum class Node { Valid, Bad, RealPartOrBad };

// Looks at the first element only and ignores further ones. node is the 0-based index and is
// written only when the result is not Bad.
Node readNode(const mxArray* a, std::uint64_t n, std::size_t& node) {
  if (!mxIsDouble(a) || mxIsSparse(a) || numel(a) == 0) return Node::Bad;
  const double v = doublesOf(a)[0];
  // The comparisons are negated so that NaN, which fails both, comes out as Bad. The upper bound
  // is tested after truncation: with n = 3, the value 3.7 becomes node 3 (index 2), while 0.9 is
  // refused because it is below 1.
  if (!(v >= 1.0) || !(std::floor(v) <= static_cast<double>(n))) return Node::Bad;
  node = static_cast<std::size_t>(std::floor(v)) - 1;
  return mxIsComplex(a) ? Node::RealPartOrBad : Node::Valid;
}

// x reaches y, with the rule of each query for x equal to y.
template <class Edges>
void expectQuery(const Inputs& in, const standin::CallResult& result, const Edges& edges, std::size_t n,
                 bool cycleCountsForSelf, Problems& problems) {
  std::size_t x = 0, y = 0;
  const Node nx = readNode(in[1], n, x), ny = readNode(in[2], n, y);
  // A node that is certainly bad decides first, so a complex but usable partner does not make the
  // refusal optional.
  if (nx == Node::Bad || ny == Node::Bad) return expectRefusal(result, host::kBadNode, problems);
  // With a complex node and no bad one, a refusal with the bad-node text is accepted here. Any
  // other outcome goes on and is held to the answer for the real part.
  if ((nx == Node::RealPartOrBad || ny == Node::RealPartOrBad) && result.raised &&
      result.message == host::kBadNode.text)
    return;
  const auto reach = oracle::closure(n, edges);
  // For x equal to y the answer is 0 unless cycleCountsForSelf is set, in which case the closure's
  // diagonal entry decides.
  const bool found = (x != y || cycleCountsForSelf) && reach[x + n * y];
  expectDoubles(expectOutput(result, ClassId::Double, 1, 1, problems), {found ? 1.0 : 0.0}, problems);
}

void checkHasPath(const Inputs& in, const standin::CallResult& result, Problems& problems) {
  if (in.size() != 3) return expectRefusal(result, host::kThreeInputs, problems);
  if (!isDenseDoubleGraph(in[0])) return expectRefusal(result, host::kDenseDouble, problems);
  const std::size_t n = mxGetN(in[0]);
  // Here an edge is an entry of exactly 1, although the full path matrix of the same kind of input
  // takes any nonzero entry as an edge. A node asked about itself gives 0.
  expectQuery(in, result, UnitEdges{doublesOf(in[0]), n}, n, false, problems);
}

void checkHasPathCsc(const Inputs& in, const standin::CallResult& result, Problems& problems) {
  if (in.size() != 3) return expectRefusal(result, host::kThreeInputs, problems);
  if (!isSparseGraph(in[0])) return expectRefusal(result, host::kSparse, problems);
  // The one query that passes true: a node asked about itself is answered from the closure's
  // diagonal, not with a fixed 0.
  expectQuery(in, result, StoredEdges(in[0]), mxGetN(in[0]), true, problems);
}

void checkHasPathMarks(const Inputs& in, const standin::CallResult& result, Problems& problems) {
  if (in.size() != 3) return expectRefusal(result, host::kThreeInputs, problems);
  if (!isDenseDoubleGraph(in[0])) return expectRefusal(result, host::kDenseDouble, problems);
  const std::size_t n = mxGetN(in[0]);
  expectQuery(in, result, MarkEdges{doublesOf(in[0]), n}, n, false, problems);
}

// ---- Reachability of a set of nodes ----

bool isGraphOfAnyKind(const mxArray* g) {
  // A sparse matrix passes whatever its class, because StoredEdges reads its pattern and not its
  // values.
  return isSquare(g) && !mxIsComplex(g) && (mxIsSparse(g) || mxIsDouble(g) || mxIsLogical(g));
}

// How many dimensions of a differ from 1.
std::uint64_t dimensionsOtherThanOne(const mxArray* a) {
  // Tells vectors from matrices: 3-by-1 gives 1, 1-by-1 gives 0, 2-by-3 gives 2. An array of
  // 1-by-1-by-5 also gives 1 and so counts as a vector.
  std::uint64_t count = 0;
  for (mwSize d : standin::dimsOf(a)) count += d != 1 ? 1 : 0;
  return count;
}

// The node set of in[1] for an n-node graph, or the refusal it must raise:
// node numbers, or a logical vector of n elements marking the set.
const host::Message* readNodeSet(const mxArray* a, std::size_t n, std::vector<std::size_t>& nodes) {
  // The order of these tests decides which refusal is due when several apply. The nodes come out
  // 0-based, in input order and with duplicates kept, which is what elementOf relies on. After a
  // refusal the list may be partly filled, so callers must stop.
  if (mxIsSparse(a) || mxIsComplex(a) || !(mxIsDouble(a) || mxIsLogical(a))) return &host::kNodesNotDouble;
  // An empty array passes in any shape. As a list of numbers it is the empty set; as a mask it
  // must still have n elements, so it is accepted only for an empty graph.
  if (numel(a) != 0 && dimensionsOtherThanOne(a) > 1) return &host::kNodesNotVector;
  if (mxIsLogical(a)) {
    if (numel(a) != n) return &host::kMaskLength;
    for (std::size_t k = 0; k < n; ++k)
      if (static_cast<const std::uint8_t*>(standin::valuesOf(a))[k] != 0) nodes.push_back(k);
    return nullptr;
  }
  for (std::uint64_t k = 0; k < numel(a); ++k) {
    const double v = doublesOf(a)[k];
    // An infinity equals its own floor, so it passes here and is refused as out of range below. A
    // value such as 0.5 is both fractional and too small, and is refused as not whole because this
    // test comes first.
    if (std::isnan(v) || std::floor(v) != v) return &host::kNodeNotWhole;
    if (!(v >= 1.0 && v <= static_cast<double>(n))) return &host::kNodeOutOfRange;
    nodes.push_back(static_cast<std::size_t>(v) - 1);
  }
  return nullptr;
}

// The refusal `refusal` of readNodeSet for the set called `name` in the
// call: its fixed sentence names the set.
void expectNodeSetRefusal(const standin::CallResult& result, const host::Message& refusal, const char* name,
                          Problems& problems) {
  // Refusals about a single element and refusals about the whole array have different sentences,
  // so the identifier selects the format.
  const bool ofAnElement = std::strcmp(refusal.id, host::kNodeNotWhole.id) == 0 ||
                           std::strcmp(refusal.id, host::kNodeOutOfRange.id) == 0;
  char text[240];
  std::snprintf(text, sizeof text, ofAnElement ? host::kNodeNumberSentence : host::kNodeSetSentence, name);
  // The Message only points at the local buffer, so it must be used up within this call and not
  // kept.
  expectRefusal(result, host::Message{refusal.id, text}, problems);
}

// The 1-based element of node set `a` that holds its k-th node `node` (0-based):
// its position in a list of numbers, the node itself in a logical mask.
std::uint64_t elementOf(const mxArray* a, std::size_t k, std::size_t node) {
  // For the list [5 2], k = 1 gives element 2. For the mask [0 1 1], the first node is index 1 and
  // gives element 2, because k counts only the marked entries.
  return mxIsLogical(a) ? node + 1 : k + 1;
}

// The n-by-1 logical union of the closure's rows (from) or columns (to)
// named by the set.
template <class Edges>
void expectReachedSet(const Inputs& in, const standin::CallResult& result, std::size_t n, const Edges& edges,
                      bool from, Problems& problems) {
  std::vector<std::size_t> nodes;
  if (const host::Message* refusal = readNodeSet(in[1], n, nodes))
    return expectRefusal(result, *refusal, problems);
  const auto reach = oracle::closure(n, edges);
  std::vector<std::uint8_t> expected(n, 0);
  // Row s of the closure holds what s reaches, and column s what reaches s. The rows or columns
  // are joined with OR, so duplicate nodes change nothing and an empty set leaves all zeros. A
  // start node is in the result only if the closure puts it there.
  for (std::size_t s : nodes)
    for (std::size_t t = 0; t < n; ++t) expected[t] |= from ? reach[s + n * t] : reach[t + n * s];
  const mxArray* out = expectOutput(result, ClassId::Logical, n, 1, problems);
  if (out != nullptr && n != 0 && std::memcmp(standin::valuesOf(out), expected.data(), n) != 0)
    problems.push_back("the reached set differs from the closure's");
}

void checkPathsOfAnyKind(const Inputs& in, const standin::CallResult& result, bool from, Problems& problems) {
  if (in.size() != 2) return expectRefusal(result, host::kTwoInputs, problems);
  const mxArray* g = in[0];
  if (!isGraphOfAnyKind(g)) return expectRefusal(result, host::kGraphMatrix, problems);
  const std::size_t n = mxGetN(g);
  // Sparse must be tested before logical: a sparse matrix can be logical too, and its value array
  // holds the stored entries, not n*n bytes.
  if (mxIsSparse(g)) return expectReachedSet(in, result, n, StoredEdges(g), from, problems);
  if (mxIsLogical(g))
    return expectReachedSet(
        in, result, n, ByteEdges{static_cast<const std::uint8_t*>(standin::valuesOf(g)), n}, from, problems);
  expectReachedSet(in, result, n, DenseEdges{doublesOf(g), n}, from, problems);
}

void checkPathsFrom(const Inputs& in, const standin::CallResult& result, Problems& problems) {
  checkPathsOfAnyKind(in, result, true, problems);
}

void checkPathsTo(const Inputs& in, const standin::CallResult& result, Problems& problems) {
  checkPathsOfAnyKind(in, result, false, problems);
}

// A refusal whose text names what the call received: its identifier and
// its whole text, rebuilt here.
void expectRefusalSaying(const standin::CallResult& result, const char* id, const std::string& text,
                         Problems& problems) {
  // Stricter than expectRefusal: the whole message must match, with nothing after it, because the
  // text passed in already contains the details of the call.
  const std::string identifier = fixtures::expectedIdentifier(result.plugin, id);
  if (!result.raised)
    problems.push_back("expected the error \"" + text + "\", got none");
  else if (result.message != text)
    problems.push_back("expected the error \"" + text + "\", got \"" + result.message + "\"");
  else if (result.identifier != identifier)
    problems.push_back("expected the identifier \"" + identifier + "\", got \"" + result.identifier + "\"");
}

// What an array is, as the functions that name it say: "a 2-by-3 double
// array", "a sparse complex 2-by-2 double array".
std::string arrayWords(const mxArray* a) {
  std::string size;
  // The separator goes in front of every dimension but the first, so dimensions {2, 3} give
  // "2-by-3".
  for (mwSize d : standin::dimsOf(a)) size += (size.empty() ? "" : "-by-") + std::to_string(d);
  return std::string("a ") + (mxIsSparse(a) ? "sparse " : "") + (mxIsComplex(a) ? "complex " : "") + size +
         " " + mxGetClassName(a) + " array";
}

const std::string kMarksRule =
    "entry (r, c) is the mark at c of the edge between r and c (0 none, 1 circle, 2 arrowhead, 3 tail)";

// The refusal of an input that is no edge-mark matrix, or nullptr when it is one.
bool refusedAsMarks(const mxArray* g, const char* name, const char* plain, const standin::CallResult& result,
                    Problems& problems) {
  // Returns true once a refusal was due and has been judged, after which the caller must stop;
  // false means the matrix can be read as marks. Logical input is tested first, so it gets the
  // advice that names the plain function even when it is not square.
  if (mxIsLogical(g)) {
    expectRefusalSaying(
        result, "notEdgeMarks",
        std::string(name) + " is " + arrayWords(g) +
            ": it holds edges, not edge marks. For the directed graph it stores, call " + plain +
            "; for a PAG, give the marks as a double matrix, full or sparse: " + kMarksRule + ".",
        problems);
    return true;
  }
  if (isSquare(g) && mxIsDouble(g) && !mxIsComplex(g)) return false;
  expectRefusalSaying(result, "notEdgeMarks",
                      std::string(name) +
                          " must be a square real double matrix of edge marks, full or sparse: " +
                          kMarksRule + "; got " + arrayWords(g) + ".",
                      problems);
  return true;
}

// The marks of a full or sparse edge-mark matrix, made full.
std::vector<double> fullMarks(const mxArray* g) {
  const std::size_t n = mxGetN(g);
  // Both branches return a copy of n*n values in column order, so callers need not care how the
  // matrix was stored. A stored zero in a sparse matrix stays 0 and means no mark, unlike in
  // StoredEdges, where it is an edge.
  if (!mxIsSparse(g)) return std::vector<double>(doublesOf(g), doublesOf(g) + n * n);
  std::vector<double> full(n * n, 0.0);
  const mwIndex* jc = mxGetJc(g);
  const mwIndex* ir = mxGetIr(g);
  for (std::size_t c = 0; c < n; ++c)
    for (mwIndex k = jc[c]; k < jc[c + 1]; ++k) full[ir[k] + n * c] = doublesOf(g)[k];
  return full;
}

void checkPathsMarks(const Inputs& in, const standin::CallResult& result, bool from, Problems& problems) {
  if (in.size() != 2) return expectRefusal(result, host::kTwoInputs, problems);
  if (refusedAsMarks(in[0], "G", from ? "pathsFrom_mex" : "pathsTo_mex", result, problems)) return;
  const std::size_t n = mxGetN(in[0]);
  // Must stay a named local: MarkEdges holds a bare pointer into it while the closure is computed.
  const std::vector<double> marks = fullMarks(in[0]);
  expectReachedSet(in, result, n, MarkEdges{marks.data(), n}, from, problems);
}

// A possibly directed step r -> c: any mark at c, a circle or a tail at r;
// no step touches an avoided node.
struct PossibleSteps {
  const double* g;
  std::size_t n;
  // Held by reference, so the vector must outlive the closure computation and be completely filled
  // before it starts.
  const std::vector<std::uint8_t>& avoided;
  bool operator()(std::size_t r, std::size_t c) const {
    // A circle at both ends allows a step either way. With a tail at r and an arrowhead at c only
    // r -> c remains, since the reverse step would start at the arrowhead. Values other than 1, 2
    // and 3, NaN included, allow no step.
    const double atC = g[r + n * c], atR = g[c + n * r];
    return avoided[r] == 0 && avoided[c] == 0 && (atC == 1.0 || atC == 2.0 || atC == 3.0) &&
           (atR == 1.0 || atR == 3.0);
  }
};

void checkPossiblePaths(const Inputs& in, const standin::CallResult& result, bool from, Problems& problems) {
  if (in.size() != 2 && in.size() != 3)
    return expectRefusalSaying(
        result, "inputCount",
        "2 or 3 inputs required (M, nodes and optionally avoid); got " + std::to_string(in.size()) + ".",
        problems);
  if (refusedAsMarks(in[0], "M", from ? "pathsFrom_mex" : "pathsTo_mex", result, problems)) return;
  const std::size_t n = mxGetN(in[0]);
  std::vector<std::size_t> nodes;
  // A bad start set is due before a bad avoid set, as nodes is read first. Its refusal has the
  // plain text, while the one for avoid names the set.
  if (const host::Message* refusal = readNodeSet(in[1], n, nodes))
    return expectRefusal(result, *refusal, problems);
  std::vector<std::uint8_t> avoided(n, 0);
  if (in.size() == 3) {
    std::vector<std::size_t> avoid;
    if (const host::Message* refusal = readNodeSet(in[2], n, avoid))
      return expectNodeSetRefusal(result, *refusal, "avoid", problems);
    // Zero can stand for "none" because element numbers start at 1.
    std::vector<std::uint64_t> firstAt(n, 0);  // the first element of avoid that holds each node, 0 for none
    for (std::size_t k = 0; k < avoid.size(); ++k) {
      avoided[avoid[k]] = 1;
      // Keeps the earliest element when avoid repeats a node: for avoid = [4 2 4], node 4 is
      // reported at element 1.
      if (firstAt[avoid[k]] == 0) firstAt[avoid[k]] = elementOf(in[2], k, avoid[k]);
    }
    // Goes through the start nodes in input order, so when several are avoided the first one
    // listed is the one the message must name.
    for (std::size_t k = 0; k < nodes.size(); ++k)
      if (avoided[nodes[k]] != 0)
        return expectRefusalSaying(result, "startAvoided",
                                   "Node " + std::to_string(nodes[k] + 1) + " is in both nodes (element " +
                                       std::to_string(elementOf(in[1], k, nodes[k])) +
                                       ") and avoid (element " + std::to_string(firstAt[nodes[k]]) +
                                       "): a path cannot start at a node it must avoid.",
                                   problems);
  }
  const std::vector<double> marks = fullMarks(in[0]);
  const auto reach = oracle::closure(n, PossibleSteps{marks.data(), n, avoided});
  std::vector<std::uint8_t> expected(n, 0);
  for (std::size_t s : nodes) {
    // A start counts as reached by its own empty path, so it is set even when no cycle leads back
    // to it. expectReachedSet does not do this.
    expected[s] = 1;
    for (std::size_t t = 0; t < n; ++t) expected[t] |= from ? reach[s + n * t] : reach[t + n * s];
  }
  const mxArray* out = expectOutput(result, ClassId::Logical, n, 1, problems);
  if (out != nullptr && n != 0 && std::memcmp(standin::valuesOf(out), expected.data(), n) != 0)
    problems.push_back("the possible paths differ from the closure's");
}

void checkPossiblePathsFrom(const Inputs& in, const standin::CallResult& result, Problems& problems) {
  checkPossiblePaths(in, result, true, problems);
}

void checkPossiblePathsTo(const Inputs& in, const standin::CallResult& result, Problems& problems) {
  checkPossiblePaths(in, result, false, problems);
}

void checkPathsFromMarks(const Inputs& in, const standin::CallResult& result, Problems& problems) {
  checkPathsMarks(in, result, true, problems);
}

void checkPathsToMarks(const Inputs& in, const standin::CallResult& result, Problems& problems) {
  checkPathsMarks(in, result, false, problems);
}

// ---- Conditional independence ----

// The node sets of in[first ...], each read as readNodeSet reads one; the
// refusal of the first bad one, else of the first node two of them share.
const char* const kSetNames[] = {"X", "Y", "Z"};

// Returns false once a refusal has been judged, and the caller must then stop, since sets may be
// incomplete. On true, sets holds one list for each input after the graph.
bool expectSeparationSets(const Inputs& in, const standin::CallResult& result, std::size_t n,
                          std::vector<std::vector<std::size_t>>& sets, Problems& problems) {
  const bool three = in.size() == 4;
  const auto name = [&](std::size_t s) {
    // With only two sets they are X and Z, so index 1 must map to name 2; doubling the index does
    // that.
    return kSetNames[three ? s : s * 2];
  };
  // Every set is read before any two are compared, so a bad element in the last set comes before
  // an overlap between the first two.
  for (std::size_t s = 0; s + 1 < in.size(); ++s) {
    sets.emplace_back();
    if (const host::Message* refusal = readNodeSet(in[s + 1], n, sets.back())) {
      expectNodeSetRefusal(result, *refusal, name(s), problems);
      return false;
    }
  }
  // The order of the loops fixes which shared node is named: the earliest later set, then its
  // earliest element, then the earliest set and element it meets. For the lists X = [1 2], Y =
  // [3], Z = [2 1] this is node 2, as X(2) and Z(1), although node 1 is shared as well.
  for (std::size_t s = 1; s < sets.size(); ++s)
    for (std::size_t k = 0; k < sets[s].size(); ++k)
      for (std::size_t t = 0; t < s; ++t)
        for (std::size_t j = 0; j < sets[t].size(); ++j) {
          if (sets[t][j] != sets[s][k]) continue;
          char text[320];
          std::snprintf(text, sizeof text, "%s Node %llu is in both %s and %s (%s(%llu) and %s(%llu)).",
                        host::kSetsOverlap.text, static_cast<unsigned long long>(sets[s][k] + 1), name(t),
                        name(s), name(t), static_cast<unsigned long long>(j + 1), name(s),
                        static_cast<unsigned long long>(k + 1));
          expectRefusal(result, host::Message{host::kSetsOverlap.id, text}, problems);
          return false;
        }
  return true;
}

// The result against the moralization criterion: a logical scalar for the
// separation test, else one element per node, d-connected outside X and Z.
void expectSeparation(const Inputs& in, const standin::CallResult& result, const reference::MixedGraph& g,
                      const std::vector<std::vector<std::size_t>>& sets, Problems& problems) {
  const std::size_t n = g.n;
  if (in.size() == 4) {
    const bool separated = reference::separatedByMoralization(g, sets[0], sets[1], sets[2]);
    const mxArray* out = expectOutput(result, ClassId::Logical, 1, 1, problems);
    // Any nonzero byte counts as true here, whereas the vector result below must match as bytes of
    // 0 and 1.
    if (out != nullptr && (*static_cast<const std::uint8_t*>(standin::valuesOf(out)) != 0) != separated)
      problems.push_back("the separation differs from the moralization criterion");
    return;
  }
  std::vector<std::uint8_t> expected(n, 0);
  // With three inputs the sets are X and Z, and the nodes of both are marked as given. They keep 0
  // in the expected column and are not tested.
  std::vector<bool> given(n, false);
  for (const auto& set : sets)
    for (std::size_t v : set) given[v] = true;
  for (std::size_t v = 0; v < n; ++v)
    if (!given[v]) expected[v] = reference::separatedByMoralization(g, sets[0], {v}, sets[1]) ? 0 : 1;
  const mxArray* out = expectOutput(result, ClassId::Logical, n, 1, problems);
  if (out != nullptr && n != 0 && std::memcmp(standin::valuesOf(out), expected.data(), n) != 0)
    problems.push_back("the connected nodes differ from the moralization criterion");
}

template <class Edges>
reference::MixedGraph digraphOf(std::size_t n, const Edges& edges) {
  // Turns any edge relation into bytes of 0 and 1 in column order, so the three storage kinds
  // share one reference graph builder.
  std::vector<std::uint8_t> pattern(n * n);
  for (std::size_t c = 0; c < n; ++c)
    for (std::size_t r = 0; r < n; ++r) pattern[r + n * c] = edges(r, c) ? 1 : 0;
  return reference::fromDigraph(n, pattern);
}

void checkDSeparation(const Inputs& in, const standin::CallResult& result, std::size_t inputs,
                      Problems& problems) {
  // inputs is 4 for the yes-or-no test and 3 for the list of connected nodes. The count must be
  // right before going on, because expectSeparationSets and expectSeparation choose their form
  // from in.size().
  if (in.size() != inputs)
    return expectRefusal(result, inputs == 4 ? host::kFourInputs : host::kThreeInputs, problems);
  const mxArray* g = in[0];
  if (!isGraphOfAnyKind(g)) return expectRefusal(result, host::kGraphMatrix, problems);
  const std::size_t n = mxGetN(g);
  std::vector<std::vector<std::size_t>> sets;
  if (!expectSeparationSets(in, result, n, sets, problems)) return;
  // Sparse goes first here as well, since a sparse logical matrix would otherwise be read as n*n
  // bytes.
  if (mxIsSparse(g)) return expectSeparation(in, result, digraphOf(n, StoredEdges(g)), sets, problems);
  if (mxIsLogical(g))
    return expectSeparation(
        in, result, digraphOf(n, ByteEdges{static_cast<const std::uint8_t*>(standin::valuesOf(g)), n}), sets,
        problems);
  expectSeparation(in, result, digraphOf(n, DenseEdges{doublesOf(g), n}), sets, problems);
}

void checkDSeparated(const Inputs& in, const standin::CallResult& result, Problems& problems) {
  checkDSeparation(in, result, 4, problems);
}

void checkDConnected(const Inputs& in, const standin::CallResult& result, Problems& problems) {
  checkDSeparation(in, result, 3, problems);
}

// An edge mark as the messages spell it.
std::string markSpelling(double v) {
  if (v != v) return "NaN";
  if (v == HUGE_VAL || v == -HUGE_VAL) return v > 0 ? "Inf" : "-Inf";
  char text[40];
  // Takes the shorter spelling if it reads back as the same value. 0.1 is settled with 15 digits;
  // the sum 0.1 + 0.2 would print as 0.3, which reads back differently, so it needs 17 and becomes
  // 0.30000000000000004.
  for (int digits : {15, 17}) {
    std::snprintf(text, sizeof text, "%.*g", digits, v);
    if (std::strtod(text, nullptr) == v) break;
  }
  return text;
}

// The first fault of an edge-mark matrix, given in full: every entry's value
// in column order, then every mark whose mirror is 0, in column order.
bool expectMarksRefused(const standin::CallResult& result, std::size_t n, const std::vector<double>& m,
                        Problems& problems) {
  // One buffer shared by the lambdas below: the full message must be written into it before
  // refused is called, as refused reads it. refused returns true so that each fault can leave the
  // function in one statement.
  char text[320];
  const auto at = [&](std::size_t r, std::size_t c) {
    return m[r + n * c];
  };
  const auto refused = [&](const host::Message& message) {
    expectRefusal(result, host::Message{message.id, text}, problems);
    return true;
  };
  const auto one = [](std::size_t k) {
    return static_cast<unsigned long long>(k + 1);
  };
  for (std::size_t c = 0; c < n; ++c)
    for (std::size_t r = 0; r < n; ++r) {
      const double v = at(r, c);
      const std::string spelled = markSpelling(v);
      if (v == 0.0) continue;
      // The diagonal is tested before the value, so a 1 or a NaN on it is reported as a diagonal
      // mark and not as a circle or an unknown mark.
      if (r == c) {
        std::snprintf(text, sizeof text, "%s M(%llu,%llu) is %s.", host::kDiagonalMark.text, one(r), one(c),
                      spelled.c_str());
        return refused(host::kDiagonalMark);
      }
      if (v == 1.0) {
        std::snprintf(text, sizeof text, "%s M(%llu,%llu) is 1.", host::kCircleMark.text, one(r), one(c));
        return refused(host::kCircleMark);
      }
      // NaN is unequal to both numbers and ends up here. After this pass every entry off the
      // diagonal is 0, 2 or 3.
      if (v != 2.0 && v != 3.0) {
        std::snprintf(text, sizeof text, "%s M(%llu,%llu) is %s.", host::kNotEdgeMark.text, one(r), one(c),
                      spelled.c_str());
        return refused(host::kNotEdgeMark);
      }
    }
  const auto unmirrored = [&](std::size_t r, std::size_t c) {
    std::snprintf(text, sizeof text, "%s M(%llu,%llu) is %s but M(%llu,%llu) is 0.",
                  host::kUnmirroredMark.text, one(r), one(c), markSpelling(at(r, c)).c_str(), one(c), one(r));
    return refused(host::kUnmirroredMark);
  };
  // A separate pass, so that a bad value anywhere comes before a missing mirror. With n = 2,
  // M(1,2) = 2 and M(2,1) = 0, column 1 gives nothing and column 2 reports that M(1,2) is 2 but
  // M(2,1) is 0.
  for (std::size_t c = 0; c < n; ++c)
    for (std::size_t r = 0; r < n; ++r)
      if (at(r, c) != 0.0 && at(c, r) == 0.0) return unmirrored(r, c);
  return false;
}

void checkMSeparation(const Inputs& in, const standin::CallResult& result, std::size_t inputs,
                      Problems& problems) {
  if (in.size() != inputs)
    return expectRefusal(result, inputs == 4 ? host::kFourInputs : host::kThreeInputs, problems);
  const mxArray* g = in[0];
  if (!isSquare(g) || !mxIsDouble(g) || mxIsComplex(g))
    return expectRefusal(result, host::kMarkMatrix, problems);
  const std::size_t n = mxGetN(g);
  std::vector<std::vector<std::size_t>> sets;
  // The sets are judged before the mark values, so a call with both a bad set and a bad mark must
  // be refused for the set.
  if (!expectSeparationSets(in, result, n, sets, problems)) return;
  std::vector<double> m(n * n, 0.0);
  if (mxIsSparse(g)) {
    const mwIndex* jc = mxGetJc(g);
    const mwIndex* ir = mxGetIr(g);
    for (std::size_t c = 0; c < n; ++c)
      for (mwIndex k = jc[c]; k < jc[c + 1]; ++k) m[ir[k] + n * c] = doublesOf(g)[k];
  } else {
    m.assign(doublesOf(g), doublesOf(g) + n * n);
  }
  // From here on the marks are known to be 2 or 3 in mirrored pairs with an empty diagonal, and it
  // is such a matrix that fromMarks receives.
  if (expectMarksRefused(result, n, m, problems)) return;
  expectSeparation(in, result, reference::fromMarks(n, m), sets, problems);
}

void checkMSeparated(const Inputs& in, const standin::CallResult& result, Problems& problems) {
  checkMSeparation(in, result, 4, problems);
}

void checkMConnected(const Inputs& in, const standin::CallResult& result, Problems& problems) {
  checkMSeparation(in, result, 3, problems);
}

// ---- Index conversion and counting ----

// An m-by-n double result whose byte count a signed 64-bit size holds.
__extension__ typedef unsigned __int128 Wide;  // exact products, independent of the plug-ins' check
bool fitsAnyHost(std::uint64_t m, std::uint64_t n) {
  // The limit itself does not fit: 2^60 doubles take 2^63 bytes and are too many, one fewer is
  // accepted. The product is exact while it stays below 2^128, which holds for the callers: they
  // pass two counts below 2^32, or one 64-bit count times 1.
  return static_cast<Wide>(m) * n * sizeof(double) < (static_cast<Wide>(1) << 63);
}

// The unsigned 32-bit value of a double: its integer part modulo 2^32, and 0
// for NaN, the infinities and magnitudes from 2^63 on. Computed by remainder,
// not by integer conversion, to stay independent of the plug-ins' code.
std::uint32_t wrapReference(double x) {
  // Written as a negation so that NaN, for which the comparison is false, also gives 0.
  if (!(std::fabs(x) < kTwo63)) return 0;
  // fmod is exact and keeps the sign of x, so a negative remainder is moved up by 2^32. For
  // example, -1.5 truncates to -1 and becomes 4294967295, and 2^32 + 5 becomes 5.
  double r = std::fmod(std::trunc(x), kTwo32);
  if (r < 0) r += kTwo32;
  return static_cast<std::uint32_t>(r);
}

void checkCoordsToLinear(const Inputs& in, const standin::CallResult& result, Problems& problems) {
  if (in.size() != 2) return expectRefusal(result, host::kTwoInputs, problems);
  const mxArray* dims = in[0];
  const mxArray* subs = in[1];
  const std::uint64_t dimCount = longerSide(dims);
  const std::uint64_t rowCount = mxGetM(subs);
  // Outside these limits no outcome is fixed and the call goes unjudged. The numel test excludes
  // shapes such as 0-by-5, and the column test keeps s[i + j * rowCount] inside subs.
  const bool withinLimits = isRealFullDouble(dims) && isRealFullDouble(subs) && numel(dims) >= dimCount &&
                            mxGetN(subs) >= dimCount && dimCount < kCounterLimit && rowCount < kCounterLimit;
  if (!withinLimits) return;
  if (!fitsAnyHost(rowCount, 1)) return expectRefusal(result, host::kResultTooLarge, problems);
  // The expected values are built only for a result that exists: a host that
  // refused the output may have been asked for far more than fits.
  const mxArray* out = expectOutput(result, ClassId::Double, rowCount, 1, problems);
  if (out == nullptr) return;
  const double* d = doublesOf(dims);
  const double* s = doublesOf(subs);
  std::vector<double> expected(rowCount);
  for (std::uint64_t i = 0; i < rowCount; ++i) {
    std::uint32_t index = 1, stride = 1;
    for (std::uint64_t j = 0; j < dimCount; ++j) {
      const std::uint32_t before = stride;
      // Wraps to 32 bits after every step, not once at the end. For dims [3 4] and the row [2 3],
      // the index goes 1, then (2-1)*1 + 1 = 2, then (3-1)*3 + 2 = 8, while the stride goes 1, 3,
      // 12. The index must use the stride from before dimension j is multiplied in.
      index = wrapReference((s[i + j * rowCount] - 1.0) * before + index);
      stride = wrapReference(before * d[j]);
    }
    expected[i] = index;
  }
  expectDoubles(out, expected, problems);
}

void checkLinearToCoords(const Inputs& in, const standin::CallResult& result, Problems& problems) {
  if (in.size() != 2) return expectRefusal(result, host::kTwoInputs, problems);
  const mxArray* dims = in[0];
  const mxArray* ind = in[1];
  const std::uint64_t dimCount = longerSide(dims);
  const std::uint64_t indexCount = longerSide(ind);
  bool withinLimits = isRealFullDouble(dims) && isRealFullDouble(ind) && numel(dims) >= dimCount &&
                      numel(ind) >= indexCount && dimCount < kCounterLimit && indexCount < kCounterLimit;
  // A dimension that wraps to 0 would be a zero divisor in the remainder below, so such calls are
  // left unjudged. With no indices nothing is divided and the dimensions do not matter.
  if (withinLimits && indexCount != 0)
    for (std::uint64_t j = 0; j < dimCount; ++j)
      if (wrapReference(doublesOf(dims)[j]) == 0) withinLimits = false;
  if (!withinLimits) return;
  if (!fitsAnyHost(indexCount, dimCount)) return expectRefusal(result, host::kResultTooLarge, problems);
  const mxArray* out = expectOutput(result, ClassId::Double, indexCount, dimCount, problems);
  if (out == nullptr) return;
  const double* d = doublesOf(dims);
  const double* x = doublesOf(ind);
  std::vector<double> expected(indexCount * dimCount);
  for (std::uint64_t i = 0; i < indexCount; ++i) {
    // Unsigned on purpose: an index of 0 wraps to 4294967295 instead of going negative.
    std::uint32_t rest = wrapReference(x[i]) - 1u;
    for (std::uint64_t j = 0; j < dimCount; ++j) {
      // For dims [3 4] and index 8, rest is 7: 7 % 3 + 1 = 2, then 7 / 3 truncates to 2, and 2 % 4
      // + 1 = 3, which gives the row [2 3].
      expected[i + j * indexCount] = rest % wrapReference(d[j]) + 1u;
      // The quotient uses the dimension as given, the remainder its wrapped integer. They differ
      // for fractional dimensions: with rest 5 and a dimension of 2.5, the coordinate is 5 % 2 + 1
      // = 2 and the new rest is 5 / 2.5 = 2.
      rest = wrapReference(rest / d[j]);
    }
  }
  expectDoubles(out, expected, problems);
}

// The length of count's result: the documented size conversion of n.
std::uint64_t sizeReference(double x) {
  // NaN and values beyond either end give 2^63, a length that fitsAnyHost rejects, so they end in
  // the too-large branch of checkCount.
  if (std::isnan(x) || x >= kTwo64 || x <= -kTwo63) return std::uint64_t{1} << 63;
  // The upper half of the range is converted in two parts, each of which a signed 64-bit integer
  // could hold; the subtraction is exact.
  if (x >= kTwo63) return static_cast<std::uint64_t>(x - kTwo63) + (std::uint64_t{1} << 63);
  if (x >= 0) return static_cast<std::uint64_t>(x);
  if (x > -1.0) return 0;
  // Truncates toward zero and then wraps: -3.7 becomes -3 and then 2^64 - 3. Values between -1 and
  // 0 have already given 0 above.
  return static_cast<std::uint64_t>(static_cast<std::int64_t>(x));  // 2^64 plus the integer part
}

void checkCount(const Inputs& in, const standin::CallResult& result, Problems& problems) {
  // Calls with too few inputs, inputs of another kind or 2^31 values and more get no verdict.
  // Inputs after the second are ignored.
  if (in.size() < 2) return;
  const mxArray* values = in[0];
  const mxArray* length = in[1];
  if (!isRealFullDouble(values) || !isRealFullDouble(length) || numel(length) == 0) return;
  if (numel(values) >= (std::uint64_t{1} << 31)) return;
  const std::uint64_t n = sizeReference(doublesOf(length)[0]);
  // A column whose byte count no signed 64-bit size holds is never created.
  if (!fitsAnyHost(n, 1)) {
    // For such a length the call is expected to end with neither an error nor an output, so either
    // one is a problem.
    if (result.raised || result.output)
      problems.push_back("a column larger than any host holds was asked for");
    return;
  }
  std::vector<std::uint64_t> slots;
  for (std::uint64_t k = 0; k < numel(values); ++k) {
    // Conversion truncates toward zero, so t between -1 and 0 lands on slot 0: the values 0.5, 1
    // and 1.9 are all counted there. The range must be tested before the cast, which is undefined
    // for NaN and for -1 or less; the negated form makes NaN fail.
    const double t = doublesOf(values)[k] - 1.0;
    // A value that falls on no slot of the column is skipped.
    if (!(t > -1.0 && t < 2147483648.0) || static_cast<std::uint64_t>(t) >= n) continue;
    slots.push_back(static_cast<std::uint64_t>(t));
  }
  const mxArray* out = expectOutput(result, ClassId::Double, n, 1, problems);
  if (out == nullptr) return;
  // Allocated only once an output of this length exists, since n can be huge while the slot list
  // is no longer than the input. Repeated slots add up.
  std::vector<double> expected(n, 0.0);
  for (std::uint64_t slot : slots) expected[slot] += 1.0;
  expectDoubles(out, expected, problems);
}

// A plug-in can be judged only if it is listed here, under the exact name that find compares.
// Where two entries differ only in direction or in input count, their checkers are thin wrappers
// around one shared function.
const Deliverable kDeliverables[] = {
    {"pathMatrix_mex", checkPathMatrix},
    {"pathMatrixBool_mex", checkPathMatrixBool},
    {"pathMatrixCsc_mex", checkPathMatrixCsc},
    {"pathMatrixMarks_mex", checkPathMatrixMarks},
    {"hasPath_mex", checkHasPath},
    {"hasPathCsc_mex", checkHasPathCsc},
    {"hasPathMarks_mex", checkHasPathMarks},
    {"pathsFrom_mex", checkPathsFrom},
    {"pathsTo_mex", checkPathsTo},
    {"pathsFromMarks_mex", checkPathsFromMarks},
    {"pathsToMarks_mex", checkPathsToMarks},
    {"dSeparated_mex", checkDSeparated},
    {"dConnected_mex", checkDConnected},
    {"mSeparated_mex", checkMSeparated},
    {"mConnected_mex", checkMConnected},
    {"possiblePathsFrom_mex", checkPossiblePathsFrom},
    {"possiblePathsTo_mex", checkPossiblePathsTo},
    {"coordsToLinear_mex", checkCoordsToLinear},
    {"linearToCoords_mex", checkLinearToCoords},
    {"count", checkCount},
};

}  // namespace

// The match is exact and case-sensitive. The pointer refers to the static table, so it stays valid
// for the whole run and must not be freed; an unknown name gives nullptr, which the caller has to
// test.
const Deliverable* find(const std::string& name) {
  for (const Deliverable& d : kDeliverables)
    if (name == d.name) return &d;
  return nullptr;
}

}  // namespace fuzzexpect
