// The possible paths and the sparse edge-mark set searches beside their
// baselines, in one run. On a sparse PAG of 10^6 nodes and 4 10^6 edges (a
// random DAG's edges, a quarter each left -> and turned into o->, o-o and
// <->): possiblePathsFrom/To against pathsFrom/To on the sparse pattern of
// the same graph's possibly directed steps, and pathsFromMarks/ToMarks on the
// sparse marks against pathsFrom/To on the pattern of its directed edges. On
// dense PAGs: against one sequential pass over M.
// Names: family/variant/graph-set/n, e.g. possiblePathsFrom/steps/pag-one/1000000.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "kernels.hpp"
#include "registry.hpp"
#include "support/graph_classes.hpp"
#include "workload.hpp"

namespace bench {
namespace {

constexpr int kEdgesPerNode = 4;

// The marks at the two ends of an edge a - b, a before b in the DAG's order:
// a -> b, a o-> b, a o-o b, a <-> b.
constexpr double kAtA[4] = {3, 1, 1, 2};
constexpr double kAtB[4] = {2, 2, 1, 2};

bool anyMark(double m) { return m == 1 || m == 2 || m == 3; }
bool noArrowhead(double m) { return m == 1 || m == 3; }

// Compressed columns of the entries (r, c), rows sorted in each column, with
// a value each.
struct Columns {
  std::vector<std::uint64_t> jc, ir;
  std::vector<double> values;
};

Columns columnsOf(std::size_t n, std::vector<std::pair<std::uint64_t, double>> entries) {
  // An entry's key is c * 2^32 + r: sorted, columns and then rows in order.
  std::sort(entries.begin(), entries.end(), [](const auto& x, const auto& y) {
    return x.first < y.first;
  });
  Columns out;
  out.jc.assign(n + 1, 0);
  out.ir.reserve(entries.size());
  out.values.reserve(entries.size());
  for (const auto& e : entries) {
    ++out.jc[(e.first >> 32) + 1];
    out.ir.push_back(e.first & 0xFFFFFFFFu);
    out.values.push_back(e.second);
  }
  for (std::size_t c = 0; c < n; ++c) out.jc[c + 1] += out.jc[c];
  return out;
}

std::uint64_t key(std::uint64_t r, std::uint64_t c) { return (c << 32) | r; }

struct SparsePag {
  int n = 0;
  Columns marks, steps, directed;

  graph::CscMarks<std::uint64_t> csc() const {
    return {{static_cast<std::uint64_t>(n), marks.jc.data(), marks.ir.data()}, marks.values.data()};
  }
  static graph::CscAdjacency<std::uint64_t> pattern(int n, const Columns& c) {
    return {static_cast<std::uint64_t>(n), c.jc.data(), c.ir.data()};
  }
};

const SparsePag& sparsePag(int n) {
  static std::unique_ptr<SparsePag> kept;
  if (kept && kept->n == n) return *kept;
  kept.reset();
  auto g = std::make_unique<SparsePag>();
  g->n = n;
  std::mt19937_64 rng(20270401);
  std::vector<std::uint64_t> order(static_cast<std::size_t>(n));  // the DAG's order: a node's rank
  for (int v = 0; v < n; ++v) order[static_cast<std::size_t>(v)] = static_cast<std::uint64_t>(v);
  std::shuffle(order.begin(), order.end(), rng);
  std::uniform_int_distribution<std::uint64_t> node(0, static_cast<std::uint64_t>(n) - 1);
  std::vector<std::uint64_t> pairs;  // a * 2^32 + b, a before b, each pair once
  pairs.reserve(static_cast<std::size_t>(n) * kEdgesPerNode);
  for (std::size_t k = 0; k < static_cast<std::size_t>(n) * kEdgesPerNode; ++k) {
    std::uint64_t a = node(rng), b = node(rng);
    if (a == b) continue;
    if (order[a] > order[b]) std::swap(a, b);
    pairs.push_back((a << 32) | b);
  }
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  std::uniform_int_distribution<int> kind(0, 3);
  std::vector<std::pair<std::uint64_t, double>> marks, steps, directed;
  for (std::uint64_t p : pairs) {
    const std::uint64_t a = p >> 32, b = p & 0xFFFFFFFFu;
    const int k = kind(rng);
    const double atA = kAtA[k], atB = kAtB[k];
    marks.push_back({key(a, b), atB});  // M(a, b): the mark at b
    marks.push_back({key(b, a), atA});
    if (anyMark(atB) && noArrowhead(atA)) steps.push_back({key(a, b), 1.0});
    if (anyMark(atA) && noArrowhead(atB)) steps.push_back({key(b, a), 1.0});
    if (atB == 2 && atA == 3) directed.push_back({key(a, b), 1.0});
  }
  const auto size = static_cast<std::size_t>(n);
  g->marks = columnsOf(size, std::move(marks));
  g->steps = columnsOf(size, std::move(steps));
  g->directed = columnsOf(size, std::move(directed));
  kept = std::move(g);
  return *kept;
}

// Random distinct start nodes, 1-based.
std::vector<double> startNodes(int n, int count) {
  std::mt19937_64 rng(20270402 + static_cast<std::uint64_t>(count));
  std::vector<int> all(static_cast<std::size_t>(n));
  for (int v = 0; v < n; ++v) all[static_cast<std::size_t>(v)] = v;
  std::shuffle(all.begin(), all.end(), rng);
  std::vector<double> out;
  for (int k = 0; k < count; ++k) out.push_back(all[static_cast<std::size_t>(k)] + 1.0);
  return out;
}

const char* setName(int count) { return count == 1 ? "one" : "hundred"; }

void reachedCounter(benchmark::State& state, const std::uint8_t* out, int n) {
  std::uint64_t reached = 0;
  for (int v = 0; v < n; ++v) reached += out[v];
  state.counters["reached"] = static_cast<double>(reached) / n;
}

// One case: search(nodes, out) from `count` start nodes of an n-node graph,
// which graph() makes (outside the timing) before the first call.
template <class Graph, class Search>
void addSearch(const std::string& name, int n, int count, Graph graph, Search search) {
  add(name, benchmark::kMillisecond, Pace::Long, [=](benchmark::State& state) {
    const auto& g = graph();
    const std::vector<double> nodes = startNodes(n, count);
    std::uint8_t* out = byteBuffer(static_cast<std::size_t>(n));
    PeakCounter peak;
    for (auto _ : state) {
      search(g, nodes, out);
      benchmark::DoNotOptimize(out[0]);
    }
    reachedCounter(state, out, n);
    peak.report(state);
  });
}

void registerSparse(int n) {
  const auto pag = [n]() -> const SparsePag& {
    return sparsePag(n);
  };
  for (int count : {1, 100}) {
    const std::string what = std::string("pag-") + setName(count);
    for (bool from : {true, false}) {
      const std::string possible = from ? "possiblePathsFrom" : "possiblePathsTo";
      const std::string directed = from ? "pathsFromMarks" : "pathsToMarks";
      // Each plug-in's kernel on the marks, and the set search on the
      // pattern of the edges it follows; the start nodes are in the first's
      // result alone.
      addSearch(caseName(possible, "kernel", what, n), n, count, pag,
                [=](const SparsePag& g, const std::vector<double>& nodes, std::uint8_t* out) {
                  if (from)
                    graph::possiblePathsFrom(g.csc(), nodes.data(), nodes.size(), nullptr, 0, out);
                  else
                    graph::possiblePathsTo(g.csc(), nodes.data(), nodes.size(), nullptr, 0, out);
                });
      addSearch(caseName(directed, "kernel", what, n), n, count, pag,
                [=](const SparsePag& g, const std::vector<double>& nodes, std::uint8_t* out) {
                  if (from)
                    graph::pathsFromMarks(g.csc(), nodes.data(), nodes.size(), out);
                  else
                    graph::pathsToMarks(g.csc(), nodes.data(), nodes.size(), out);
                });
      for (bool steps : {true, false})
        addSearch(caseName(steps ? possible : directed, steps ? "steps" : "directed", what, n), n, count, pag,
                  [=](const SparsePag& g, const std::vector<double>& nodes, std::uint8_t* out) {
                    const auto pattern = SparsePag::pattern(n, steps ? g.steps : g.directed);
                    if (from)
                      graph::pathsFrom(pattern, nodes.data(), nodes.size(), out);
                    else
                      graph::pathsTo(pattern, nodes.data(), nodes.size(), out);
                  });
    }
  }
}

// A dense PAG on the edges of a class, a quarter of each kind, kept while
// its cases run.
const std::vector<double>& densePag(graphs::GraphClass graphClass, int n) {
  static std::vector<double> kept;
  static std::string keyOfKept;
  const std::string wanted = std::string(graphs::nameOf(graphClass)) + std::to_string(n);
  if (keyOfKept == wanted) return kept;
  kept.clear();
  kept.shrink_to_fit();
  std::mt19937_64 rng(20270403);
  const auto size = static_cast<std::size_t>(n);
  const graphs::Pattern pattern = graphs::edgePattern(graphClass, size, rng);
  std::uniform_int_distribution<int> kind(0, 3);
  kept.assign(size * size, 0.0);
  for (std::size_t c = 0; c < size; ++c)
    for (std::size_t r = 0; r < size; ++r)
      if (r != c && pattern[r + size * c] != 0 && kept[r + size * c] == 0.0) {
        const int k = kind(rng);  // r - c, r first
        kept[r + size * c] = kAtB[k];
        kept[c + size * r] = kAtA[k];
      }
  keyOfKept = wanted;
  return kept;
}

void registerDense(int n) {
  for (graphs::GraphClass graphClass : {graphs::GraphClass::OutDegree8, graphs::GraphClass::Density10}) {
    const std::string kind = std::string("pag-") + graphs::nameOf(graphClass);
    const auto pag = [=]() -> const std::vector<double>& {
      return densePag(graphClass, n);
    };
    add(caseName("pathsPossible", "floor", kind, n), benchmark::kMillisecond, Pace::Long,
        [=](benchmark::State& state) {
          const std::vector<double>& g = pag();
          for (auto _ : state) benchmark::DoNotOptimize(densePass(g.data(), g.size()));
        });
    for (int count : {1, 100})
      for (bool from : {true, false})
        addSearch(caseName(from ? "possiblePathsFrom" : "possiblePathsTo", "kernel",
                           kind + "-" + setName(count), n),
                  n, count, pag,
                  [=](const std::vector<double>& g, const std::vector<double>& nodes, std::uint8_t* out) {
                    const graph::DenseAdjacency<double> marks{g.data(), n};
                    if (from)
                      graph::possiblePathsFrom(marks, nodes.data(), nodes.size(), nullptr, 0, out);
                    else
                      graph::possiblePathsTo(marks, nodes.data(), nodes.size(), nullptr, 0, out);
                  });
  }
}

}  // namespace

void registerPossiblePathsBenchmarks() {
  for (int n : options().setSparseSizes) registerSparse(n);
  for (int n : options().setDenseSizes) registerDense(n);
}

}  // namespace bench
