// The documented NaN rules on the kernels as a build with its own floating-
// point options compiled them (tests/check_fast_math_refused.sh builds this
// file with the kernels under options that graph/ieee_floats.hpp lets
// through). Full double G: an edge is any entry that is not +0.0 or -0.0, NaN
// and the infinities included; hasPath: only an entry equal to 1; the edge
// marks: exactly 2 and 3, which NaN never is. Each rule on a 2-node graph and
// on a 70-node chain, whose columns span two words of 64 rows, so that the
// word-at-a-time tests (vector paths included) decide too. Prints each
// failure; the exit status is the number of failures.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "graph/has_path.hpp"
#include "graph/has_path_marks.hpp"
#include "graph/m_separation.hpp"
#include "graph/path_matrix.hpp"
#include "graph/path_matrix_marks.hpp"
#include "graph/paths_from.hpp"
#include "graph/paths_from_marks.hpp"
#include "graph/paths_to.hpp"
#include "graph/paths_to_marks.hpp"
#include "graph/separation.hpp"

namespace {

using graph::DenseAdjacency;
using graph::NodeIndex;

// The special values as bits, read from memory the compiler cannot see into
// and copied into doubles: under the options being tested a compiler may
// fold a NaN or an infinity it can see (clang 18 and later do), so no case
// may name one as a number.
volatile std::uint64_t kNaNBits = 0x7FF8000000000000u;
volatile std::uint64_t kInfinityBits = 0x7FF0000000000000u;
volatile std::uint64_t kMinusInfinityBits = 0xFFF0000000000000u;
volatile std::uint64_t kMinusZeroBits = 0x8000000000000000u;

double fromBits(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

int failures = 0;

// `entries` names the case's entries (printed with %g: NaN shows as nan).
void expect(bool holds, const char* what, const char* entries, NodeIndex n) {
  if (holds) return;
  ++failures;
  std::printf("FAIL %s, %s, n = %d\n", what, entries, static_cast<int>(n));
}

// G with entry (r, r + 1) = `entry` for every r < n - 1, and, for the edge
// marks, the mirrored entry (r + 1, r) = `mirror`; 0 elsewhere.
std::vector<double> chain(NodeIndex n, double entry, double mirror) {
  std::vector<double> g(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0.0);
  for (NodeIndex r = 0; r + 1 < n; ++r) {
    g[static_cast<std::size_t>(r) + static_cast<std::size_t>(r + 1) * static_cast<std::size_t>(n)] = entry;
    g[static_cast<std::size_t>(r + 1) + static_cast<std::size_t>(r) * static_cast<std::size_t>(n)] = mirror;
  }
  return g;
}

// Whether the first node reaches the last, by each kernel of one edge rule.
struct Reach {
  bool pathMatrix, pathsFrom, pathsTo;
};

// The kernels of one edge rule: a path matrix, descendants, ancestors.
struct Kernels {
  void (*pathMatrix)(const DenseAdjacency<double>&, double*);
  void (*pathsFrom)(const DenseAdjacency<double>&, const double*, std::size_t, std::uint8_t*);
  void (*pathsTo)(const DenseAdjacency<double>&, const double*, std::size_t, std::uint8_t*);
};

const Kernels kByEntries{graph::pathMatrix, graph::pathsFrom, graph::pathsTo};
const Kernels kByMarks{graph::pathMatrixMarks, graph::pathsFromMarks, graph::pathsToMarks};

Reach reach(const Kernels& kernels, const std::vector<double>& g, NodeIndex n) {
  const DenseAdjacency<double> adjacency{g.data(), n};
  std::vector<double> p(g.size());
  kernels.pathMatrix(adjacency, p.data());
  std::vector<std::uint8_t> from(static_cast<std::size_t>(n)), to(static_cast<std::size_t>(n));
  const double first = 1.0, last = n;
  kernels.pathsFrom(adjacency, &first, 1, from.data());
  kernels.pathsTo(adjacency, &last, 1, to.data());
  return {p[static_cast<std::size_t>(n) * static_cast<std::size_t>(n - 1)] == 1.0, from.back() == 1,
          to.front() == 1};
}

void expectReach(Reach reach, bool wanted, const char* rule, const char* entry, NodeIndex n) {
  char what[160];
  const char* verb = wanted ? "reaches" : "does not reach";
  std::snprintf(what, sizeof what, "%s: the path matrix says node 1 %s node n", rule, verb);
  expect(reach.pathMatrix == wanted, what, entry, n);
  std::snprintf(what, sizeof what, "%s: the descendants of node 1 say it %s node n", rule, verb);
  expect(reach.pathsFrom == wanted, what, entry, n);
  std::snprintf(what, sizeof what, "%s: the ancestors of node n say node 1 %s it", rule, verb);
  expect(reach.pathsTo == wanted, what, entry, n);
}

bool hasPathByEntries(const std::vector<double>& g, NodeIndex n) {
  double result = -1.0;
  graph::hasPath(DenseAdjacency<double>{g.data(), n}, &result, 0, n - 1);
  return result == 1.0;
}

bool hasPathByMarks(const std::vector<double>& g, NodeIndex n) {
  double result = -1.0;
  graph::hasPathMarks(DenseAdjacency<double>{g.data(), n}, &result, 0, n - 1);
  return result == 1.0;
}

// Whether node n is d-connected (m-connected) to node 1 given nothing: along
// the chain exactly when its entries are edges.
bool connectedByEntries(const std::vector<double>& g, NodeIndex n) {
  std::vector<std::uint8_t> r(static_cast<std::size_t>(n));
  const double first = 1.0;
  graph::dConnected(DenseAdjacency<double>{g.data(), n}, {&first, 1}, {nullptr, 0}, r.data());
  return r.back() == 1;
}

// The separation functions refuse any entry but 0, 2 and 3: true when the
// marks pass their check and node n is m-connected to node 1.
bool connectedByMarks(const std::vector<double>& g, NodeIndex n) {
  const graph::DenseMarks marks(DenseAdjacency<double>{g.data(), n});
  if (marks.defect().kind != graph::MarkDefect::Kind::None) return false;
  std::vector<std::uint8_t> r(static_cast<std::size_t>(n));
  const double first = 1.0;
  marks.connected({&first, 1}, {nullptr, 0}, r.data());
  return r.back() == 1;
}

}  // namespace

int main() {
  const double nan = fromBits(kNaNBits), infinity = fromBits(kInfinityBits),
               minusInfinity = fromBits(kMinusInfinityBits), minusZero = fromBits(kMinusZeroBits);
  for (NodeIndex n : {2, 70}) {
    // Any entry other than +0.0 and -0.0 is an edge; hasPath takes only 1.
    struct EntryCase {
      double entry;
      bool edge, hasPathEdge;
    } const entryCases[] = {{nan, true, false},        {infinity, true, false}, {minusInfinity, true, false},
                            {minusZero, false, false}, {0.0, false, false},     {1.0, true, true},
                            {2.0, true, false}};
    for (const EntryCase& c : entryCases) {
      const std::vector<double> g = chain(n, c.entry, 0.0);
      char entries[64];
      std::snprintf(entries, sizeof entries, "entry %g", c.entry);
      expectReach(reach(kByEntries, g, n), c.edge, "an entry other than 0 is an edge", entries, n);
      expect(hasPathByEntries(g, n) == c.hasPathEdge, "hasPath: only an entry equal to 1 is an edge", entries,
             n);
      expect(connectedByEntries(g, n) == c.edge, "dConnected: an entry other than 0 is an edge", entries, n);
    }
    // r -> r + 1 when G(r, r + 1) is 2 and G(r + 1, r) is 3, exactly.
    struct MarkCase {
      double head, tail;
      bool edge;
    } const markCases[] = {{2.0, 3.0, true},  {nan, 3.0, false},      {2.0, nan, false},
                           {nan, nan, false}, {infinity, 3.0, false}, {2.0, infinity, false}};
    for (const MarkCase& c : markCases) {
      const std::vector<double> g = chain(n, c.head, c.tail);
      char entries[64];
      std::snprintf(entries, sizeof entries, "head %g, tail %g", c.head, c.tail);
      expectReach(reach(kByMarks, g, n), c.edge, "the edge marks are 2 and 3 exactly", entries, n);
      expect(hasPathByMarks(g, n) == c.edge, "hasPathMarks: the edge marks are 2 and 3 exactly", entries, n);
      expect(connectedByMarks(g, n) == c.edge, "mConnected: the edge marks are 2 and 3 exactly", entries, n);
    }
  }
  std::printf("NaN rules: %d failed\n", failures);
  return failures;
}
