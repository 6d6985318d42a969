/*
 * Draws a random edge pattern for one graph class and size, and derives from it the matrix forms,
 * library graphs and closures the benchmarks read. The constructor makes just the pattern; the
 * other forms are built by the first getter that needs them, and some getters call others, so a
 * closure of the edge marks first builds the marks. Random draws are seeded from class and size,
 * so a case sees the same data whatever ran before it. workload() holds one such object at a time,
 * and the buffer functions hand out storage that outlives it.
 */
#include "workload.hpp"

#include <random>

#include "graph/detail/closure.hpp"
#include "graph/detail/predecessor_bits.hpp"

namespace bench {
namespace {

// The + 1 keeps the class factor from being zero for an enumerator of value 0. Callers add 1, 2 or
// 3 to get separate streams for the marks and the two kinds of query pairs.
std::uint64_t seedOf(graphs::GraphClass graphClass, int n) {
  return 0x9e3779b97f4a7c15ull * (static_cast<std::uint64_t>(graphClass) + 1) + static_cast<std::uint64_t>(n);
}

std::unique_ptr<BoostGraph> boostGraphOf(int n, const std::function<bool(int, int)>& isEdge) {
  auto g = std::make_unique<BoostGraph>(n);
  // Tests n * n pairs, each once, so no parallel edges arise and a vertex's out-edges are stored
  // by increasing target.
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      if (isEdge(r, c)) boost::add_edge(r, c, *g);
  return g;
}

std::vector<std::uint8_t> closureOf(graph::PredecessorBits bits) {
  const auto n = static_cast<std::size_t>(bits.nodeCount());
  std::vector<std::uint8_t> closure(n * n);
  graph::Closure(std::move(bits)).write(closure.data());
  return closure;
}

}  // namespace

Workload::Workload(graphs::GraphClass graphClass, int n) : class_(graphClass), n_(n) {
  std::mt19937_64 rng(seedOf(graphClass, n));
  pattern_ = graphs::edgePattern(graphClass, static_cast<std::size_t>(n), rng);
}

graph::DenseAdjacency<double> Workload::doubles() {
  // An empty vector means not built yet. The returned view points into the member, so it is valid
  // no longer than this Workload.
  if (doubles_.empty()) doubles_ = graphs::asDoubles(pattern_);
  return {doubles_.data(), n_};
}

graph::DenseAdjacency<double> Workload::edgeMarks() {
  if (marks_.empty()) {
    std::mt19937_64 rng(seedOf(class_, n_) + 1);
    marks_ = graphs::asEdgeMarks(pattern_, static_cast<std::size_t>(n_), rng);
  }
  return {marks_.data(), n_};
}

graph::CscAdjacency<std::uint64_t> Workload::csc() {
  if (!csc_)
    csc_ = std::make_unique<graphs::CscPattern>(graphs::asCsc(pattern_, static_cast<std::size_t>(n_)));
  return {static_cast<std::uint64_t>(n_), csc_->jc.data(), csc_->ir.data()};
}

const BoostGraph& Workload::boostOfPattern() {
  if (!boostPattern_)
    boostPattern_ = boostGraphOf(n_, [&](int r, int c) {
      return pattern_[r + std::size_t(n_) * c] != 0;
    });
  return *boostPattern_;
}

const BoostGraph& Workload::boostOfEdgeMarks() {
  if (!boostMarks_) {
    const graph::DenseAdjacency<double> g = edgeMarks();
    boostMarks_ = boostGraphOf(n_, [&](int r, int c) {
      // A directed edge r -> c needs both marks: arrowhead 2 at c and tail 3 at r. A circle at
      // either end leaves the edge out.
      return g.at(r, c) == 2.0 && g.at(c, r) == 3.0;
    });
  }
  return *boostMarks_;
}

GraphBlasGraph& Workload::graphBlasOfPattern() {
  if (!graphBlasPattern_) graphBlasPattern_ = std::make_unique<GraphBlasGraph>(pattern_, n_);
  return *graphBlasPattern_;
}

GraphBlasGraph& Workload::graphBlasOfEdgeMarks() {
  if (!graphBlasMarks_) {
    const graph::DenseAdjacency<double> g = edgeMarks();
    graphs::Pattern directed(pattern_.size(), 0);
    for (int c = 0; c < n_; ++c)
      for (int r = 0; r < n_; ++r) directed[r + std::size_t(n_) * c] = g.at(r, c) == 2.0 && g.at(c, r) == 3.0;
    graphBlasMarks_ = std::make_unique<GraphBlasGraph>(directed, n_);
  }
  return *graphBlasMarks_;
}

const std::vector<std::uint8_t>& Workload::closureOfPattern() {
  if (closurePattern_.empty()) closurePattern_ = closureOf(graph::predecessorBits(bytes()));
  return closurePattern_;
}

const std::vector<std::uint8_t>& Workload::closureOfEdgeMarks() {
  if (closureMarks_.empty()) closureMarks_ = closureOf(graph::directedPredecessorBits(edgeMarks()));
  return closureMarks_;
}

// Up to 64 pairs x != y drawn at random; empty when the graph has none.
std::vector<QueryPair> Workload::pairs(const std::vector<std::uint8_t>& closure, bool reaching) const {
  std::mt19937_64 rng(seedOf(class_, n_) + (reaching ? 2 : 3));
  std::uniform_int_distribution<graph::NodeIndex> node(0, n_ - 1);
  std::vector<QueryPair> found;
  // The attempt limit ends the search when few or no pairs qualify, for instance non-reaching
  // pairs in a strongly connected graph. The same pair may be drawn twice.
  for (int attempt = 0; attempt < 200000 && found.size() < 64; ++attempt) {
    const graph::NodeIndex x = node(rng), y = node(rng);
    if (x != y && (closure[x + std::size_t(n_) * y] != 0) == reaching) found.push_back({x, y});
  }
  return found;
}

Workload& workload(graphs::GraphClass graphClass, int n) {
  static std::unique_ptr<Workload> current;
  static graphs::GraphClass currentClass;
  static int currentN = -1;
  if (!current || currentClass != graphClass || currentN != n) {
    // Frees the old workload before building the next, so the two are not in memory together.
    // References taken from the old one dangle from here on.
    current.reset();
    current = std::make_unique<Workload>(graphClass, n);
    currentClass = graphClass;
    currentN = n;
  }
  return *current;
}

double* doubleBuffer(std::size_t count) {
  static std::vector<double> buffer;
  if (buffer.size() < count) {
    // Dropping the old storage first avoids copying its contents and holding both blocks. Pointers
    // from earlier calls become invalid, and a buffer that is large enough keeps its old contents.
    buffer = std::vector<double>();
    buffer.resize(count);
  }
  return buffer.data();
}

std::uint8_t* byteBuffer(std::size_t count) {
  static std::vector<std::uint8_t> buffer;
  if (buffer.size() < count) {
    buffer = std::vector<std::uint8_t>();
    buffer.resize(count);
  }
  return buffer.data();
}

std::uint64_t densePass(const double* g, std::size_t count) {
  std::uint64_t edges = 0;
  for (std::size_t k = 0; k < count; ++k) edges += g[k] != 0.0;
  return edges;
}

}  // namespace bench
