// d- and m-separation beside their floor, in one run: on a sparse random DAG
// of 10^6 nodes and 4 * 10^6 edges, X and Y one node each, Z 10 or 1000
// random nodes: dConnected and dSeparated on its pattern, mConnected and
// mSeparated on its edge marks (checked and read in full inside the timing,
// as the plug-in does; the check also alone), and on the marks with 10^5
// bidirected edges added.
// The floor: one search over the whole graph, pathsFrom from X on the same
// graph with every edge made two-way, which the open paths of a sparse graph
// given a small Z nearly are.
// Names: family/variant/graph-z/n, e.g. dConnected/kernel/dag-z10/1000000.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "graph/detail/mark_pairs.hpp"
#include "kernels.hpp"
#include "registry.hpp"

namespace bench {
namespace {

constexpr std::uint64_t kEdgesPerNode = 4;
constexpr std::uint64_t kBidirected = 100000;

// A compressed-sparse-column matrix with values, rows increasing in each
// column, from its entries.
struct Csc {
  std::uint64_t n = 0;
  std::vector<std::uint64_t> jc, ir;
  std::vector<double> values;

  graph::CscAdjacency<std::uint64_t> pattern() const { return {n, jc.data(), ir.data()}; }
  graph::CscMarks<std::uint64_t> marks() const { return {{n, jc.data(), ir.data()}, values.data()}; }
};

struct Entry {
  std::uint64_t r, c;
  double value;
};

Csc cscOf(std::uint64_t n, std::vector<Entry> entries) {
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.c != b.c ? a.c < b.c : a.r < b.r;
  });
  Csc m;
  m.n = n;
  m.jc.assign(n + 1, 0);
  for (const Entry& e : entries) {
    ++m.jc[e.c + 1];
    m.ir.push_back(e.r);
    m.values.push_back(e.value);
  }
  for (std::uint64_t c = 0; c < n; ++c) m.jc[c + 1] += m.jc[c];
  return m;
}

struct SeparationGraph {
  int n = 0;
  Csc dag, twoWay, marks, bidirected;
};

// Edges between random distinct pairs, each pointing from the earlier to the
// later node of a random order, no pair twice; then bidirected edges between
// random pairs not yet linked.
const SeparationGraph& separationGraph(int n) {
  static std::unique_ptr<SeparationGraph> kept;
  if (kept && kept->n == n) return *kept;
  kept.reset();
  auto g = std::make_unique<SeparationGraph>();
  g->n = n;
  const auto nodes = static_cast<std::uint64_t>(n);
  std::mt19937_64 rng(20270127);
  std::vector<std::uint64_t> rank(nodes);
  for (std::uint64_t v = 0; v < nodes; ++v) rank[v] = v;
  std::shuffle(rank.begin(), rank.end(), rng);
  std::uniform_int_distribution<std::uint64_t> node(0, nodes - 1);
  std::vector<std::uint64_t> pairs;  // lower * n + higher
  while (pairs.size() < kEdgesPerNode * nodes) {
    const std::uint64_t a = node(rng), b = node(rng);
    if (a != b) pairs.push_back(std::min(a, b) * nodes + std::max(a, b));
    if (pairs.size() == kEdgesPerNode * nodes) {
      std::sort(pairs.begin(), pairs.end());
      pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    }
  }
  std::vector<Entry> dag, twoWay, marks;
  for (std::uint64_t p : pairs) {
    std::uint64_t r = p / nodes, c = p % nodes;
    if (rank[r] > rank[c]) std::swap(r, c);
    dag.push_back({r, c, 1.0});
    twoWay.push_back({r, c, 1.0});
    twoWay.push_back({c, r, 1.0});
    marks.push_back({r, c, 2.0});
    marks.push_back({c, r, 3.0});
  }
  std::vector<Entry> bidirected = marks;
  std::unordered_set<std::uint64_t> newPairs;
  for (std::uint64_t added = 0; added < kBidirected;) {
    const std::uint64_t a = node(rng), b = node(rng);
    const std::uint64_t key = std::min(a, b) * nodes + std::max(a, b);
    if (a == b || std::binary_search(pairs.begin(), pairs.end(), key) || !newPairs.insert(key).second)
      continue;
    bidirected.push_back({a, b, 2.0});
    bidirected.push_back({b, a, 2.0});
    ++added;
  }
  g->dag = cscOf(nodes, std::move(dag));
  g->twoWay = cscOf(nodes, std::move(twoWay));
  g->marks = cscOf(nodes, std::move(marks));
  g->bidirected = cscOf(nodes, std::move(bidirected));
  kept = std::move(g);
  return *kept;
}

// X, Y and Z as 1-based lists: distinct random nodes.
struct Question {
  std::vector<double> x, y, z;
  graph::NodeList list(const std::vector<double>& s) const { return {s.data(), s.size()}; }
};

Question question(int n, int zSize) {
  std::mt19937_64 rng(20270128 + static_cast<std::uint64_t>(zSize));
  std::uniform_int_distribution<int> node(1, n);
  std::vector<double> picked;
  while (picked.size() < static_cast<std::size_t>(zSize) + 2) {
    const double v = node(rng);
    if (std::find(picked.begin(), picked.end(), v) == picked.end()) picked.push_back(v);
  }
  return {{picked[0]}, {picked[1]}, std::vector<double>(picked.begin() + 2, picked.end())};
}

void countReached(benchmark::State& state, const std::uint8_t* out, int n) {
  std::uint64_t reached = 0;
  for (int v = 0; v < n; ++v) reached += out[v];
  state.counters["reached"] = static_cast<double>(reached) / n;
}

void registerSparse(int n) {
  const auto ms = benchmark::kMillisecond;
  add(caseName("separation", "floor", "two-way", n), ms, Pace::Long, [=](benchmark::State& state) {
    const SeparationGraph& g = separationGraph(n);
    const Question q = question(n, 10);
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(n));
    std::uint8_t* out = buffer.data();
    for (auto _ : state) {
      graph::pathsFrom(g.twoWay.pattern(), q.x.data(), q.x.size(), out);
      benchmark::DoNotOptimize(out[0]);
    }
    countReached(state, out, n);
  });
  // The check of the edge marks alone, which mConnected and mSeparated make
  // before they search.
  add(caseName("mConnected", "check", "marks", n), ms, Pace::Long, [=](benchmark::State& state) {
    const SeparationGraph& g = separationGraph(n);
    for (auto _ : state) {
      const graph::SparseMarks<std::uint64_t> marks(g.marks.marks());
      benchmark::DoNotOptimize(marks.defect().kind);
    }
  });
  // Both marks of every stored entry's edge found, the pass the edge-mark
  // searches share, alone.
  add(caseName("marks", "pairs", "marks", n), ms, Pace::Long, [=](benchmark::State& state) {
    const SeparationGraph& g = separationGraph(n);
    const graph::CscMarks<std::uint64_t> marks = g.marks.marks();
    std::vector<std::uint8_t> codes(g.marks.values.size());
    for (auto _ : state) {
      graph::detail::pairMarks(marks, codes.data());
      benchmark::DoNotOptimize(codes[0]);
    }
  });
  for (int zSize : {10, 1000}) {
    const std::string z = "-z" + std::to_string(zSize);
    add(caseName("dConnected", "kernel", "dag" + z, n), ms, Pace::Long, [=](benchmark::State& state) {
      const SeparationGraph& g = separationGraph(n);
      const Question q = question(n, zSize);
      std::vector<std::uint8_t> buffer(static_cast<std::size_t>(n));
      std::uint8_t* out = buffer.data();
      PeakCounter peak;
      for (auto _ : state) {
        graph::dConnected(g.dag.pattern(), q.list(q.x), q.list(q.z), out);
        benchmark::DoNotOptimize(out[0]);
      }
      countReached(state, out, n);
      peak.report(state);
    });
    add(caseName("dSeparated", "kernel", "dag" + z, n), ms, Pace::Long, [=](benchmark::State& state) {
      const SeparationGraph& g = separationGraph(n);
      const Question q = question(n, zSize);
      bool separated = false;
      for (auto _ : state) {
        separated = graph::dSeparated(g.dag.pattern(), q.list(q.x), q.list(q.y), q.list(q.z));
        benchmark::DoNotOptimize(separated);
      }
      state.counters["separated"] = separated;
    });
    for (bool withBidirected : {false, true}) {
      const std::string kind = std::string(withBidirected ? "marks-bidirected" : "marks") + z;
      add(caseName("mConnected", "kernel", kind, n), ms, Pace::Long, [=](benchmark::State& state) {
        const SeparationGraph& g = separationGraph(n);
        const Csc& m = withBidirected ? g.bidirected : g.marks;
        const Question q = question(n, zSize);
        std::vector<std::uint8_t> buffer(static_cast<std::size_t>(n));
        std::uint8_t* out = buffer.data();
        PeakCounter peak;
        for (auto _ : state) {
          const graph::SparseMarks<std::uint64_t> marks(m.marks());
          marks.connected(q.list(q.x), q.list(q.z), out);
          benchmark::DoNotOptimize(out[0]);
        }
        countReached(state, out, n);
        peak.report(state);
      });
      add(caseName("mSeparated", "kernel", kind, n), ms, Pace::Long, [=](benchmark::State& state) {
        const SeparationGraph& g = separationGraph(n);
        const Csc& m = withBidirected ? g.bidirected : g.marks;
        const Question q = question(n, zSize);
        bool separated = false;
        for (auto _ : state) {
          const graph::SparseMarks<std::uint64_t> marks(m.marks());
          separated = marks.separated(q.list(q.x), q.list(q.y), q.list(q.z));
          benchmark::DoNotOptimize(separated);
        }
        state.counters["separated"] = separated;
      });
    }
  }
}

}  // namespace

void registerSeparationBenchmarks() {
  for (int n : options().setSparseSizes) registerSparse(n);
}

}  // namespace bench
