// d- and m-separation beside their floor, in one run: on a sparse random DAG
// of 10^6 nodes and 4 * 10^6 edges, X and Y one node each, Z 10 or 1000
// random nodes: dConnected and dSeparated on its pattern, mConnected and
// mSeparated on its edge marks (checked and read in full inside the timing,
// as the plug-in does; the check also alone), and on the marks with 10^5
// bidirected edges added.
// The floor: one search over the whole graph, pathsFrom from X on the same
// graph with every edge made two-way, which the open paths of a sparse graph
// given a small Z nearly are.
// And the small questions of a PC-style oracle, kernel alone (registerSmall).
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

// The small questions of a PC-style oracle, kernel alone: a random 20-node
// DAG (dense double, edge r -> c for r < c in a random order, chance 0.15)
// and a 50-node ancestral graph as dense marks (a random DAG, chance 0.06,
// with bidirected edges between nodes neither of which is an ancestor of the
// other, chance 0.03); X = 1, Y = 2, Z = 3 .. 2 + |Z|. Then the sparse random
// DAGs of 10^3 and 10^4 nodes and 2 n edges, Z five random nodes.
struct SmallGraphs {
  std::vector<double> dag, mag;  // 20 and 50 nodes, column-major
};

const SmallGraphs& smallGraphs() {
  static const SmallGraphs graphs = [] {
    SmallGraphs g;
    std::mt19937_64 rng(20270102);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto randomDag = [&](std::size_t n, double chance) {
      std::vector<std::size_t> order(n);
      for (std::size_t v = 0; v < n; ++v) order[v] = v;
      std::shuffle(order.begin(), order.end(), rng);
      std::vector<std::uint8_t> e(n * n, 0);
      for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b)
          if (unit(rng) < chance) e[order[a] + n * order[b]] = 1;
      return e;
    };
    const std::vector<std::uint8_t> d = randomDag(20, 0.15);
    g.dag.assign(d.begin(), d.end());
    const std::size_t n = 50;
    const std::vector<std::uint8_t> e = randomDag(n, 0.06);
    // Ancestors by closing the edges: a node's ancestors in column c.
    std::vector<std::uint8_t> a = e;
    for (std::size_t k = 0; k < n; ++k)
      for (std::size_t c = 0; c < n; ++c)
        if (a[k + n * c])
          for (std::size_t r = 0; r < n; ++r) a[r + n * c] |= a[r + n * k];
    g.mag.assign(n * n, 0.0);
    for (std::size_t c = 0; c < n; ++c)
      for (std::size_t r = 0; r < n; ++r)
        if (e[r + n * c]) g.mag[r + n * c] = 2.0, g.mag[c + n * r] = 3.0;
    for (std::size_t c = 0; c < n; ++c)
      for (std::size_t r = c + 1; r < n; ++r)
        if (unit(rng) < 0.03 && !e[r + n * c] && !e[c + n * r] && !a[r + n * c] && !a[c + n * r])
          g.mag[r + n * c] = g.mag[c + n * r] = 2.0;
    return g;
  }();
  return graphs;
}

Csc sparseDag(std::uint64_t n) {
  std::mt19937_64 rng(20270127 + n);
  std::vector<std::uint64_t> rank(n);
  for (std::uint64_t v = 0; v < n; ++v) rank[v] = v;
  std::shuffle(rank.begin(), rank.end(), rng);
  std::uniform_int_distribution<std::uint64_t> node(0, n - 1);
  std::unordered_set<std::uint64_t> pairs;
  std::vector<Entry> entries;
  while (entries.size() < 2 * n) {
    std::uint64_t r = node(rng), c = node(rng);
    if (r == c) continue;
    if (rank[r] > rank[c]) std::swap(r, c);
    if (pairs.insert(r * n + c).second) entries.push_back({r, c, 1.0});
  }
  return cscOf(n, std::move(entries));
}

// X = 1, Y = 2, Z = 3 .. 2 + zSize.
Question smallQuestion(int zSize) {
  Question q{{1}, {2}, {}};
  for (int k = 0; k < zSize; ++k) q.z.push_back(3 + k);
  return q;
}

void registerSmall() {
  const auto ns = benchmark::kNanosecond;
  for (int zSize = 0; zSize <= 4; ++zSize) {
    const std::string z = "-z" + std::to_string(zSize);
    add(caseName("dSeparated", "kernel", "dense-dag" + z, 20), ns, Pace::Fast, [=](benchmark::State& state) {
      const graph::DenseAdjacency<double> adjacency{smallGraphs().dag.data(), 20};
      const Question q = smallQuestion(zSize);
      for (auto _ : state) {
        const bool separated = graph::dSeparated(adjacency, q.list(q.x), q.list(q.y), q.list(q.z));
        benchmark::DoNotOptimize(separated);
      }
    });
    add(caseName("mSeparated", "kernel", "dense-mag" + z, 50), ns, Pace::Fast, [=](benchmark::State& state) {
      const graph::DenseAdjacency<double> adjacency{smallGraphs().mag.data(), 50};
      const Question q = smallQuestion(zSize);
      for (auto _ : state) {
        const graph::DenseMarks marks(adjacency);
        const bool separated = marks.separated(q.list(q.x), q.list(q.y), q.list(q.z));
        benchmark::DoNotOptimize(separated);
      }
    });
  }
  for (int n : {1000, 10000}) {
    add(caseName("dSeparated", "kernel", "sparse-dag-z5", n), ns, Pace::Fast, [=](benchmark::State& state) {
      static std::unique_ptr<Csc> kept;
      if (!kept || kept->n != static_cast<std::uint64_t>(n)) kept = std::make_unique<Csc>(sparseDag(n));
      const Question q = question(n, 5);
      for (auto _ : state) {
        const bool separated = graph::dSeparated(kept->pattern(), q.list(q.x), q.list(q.y), q.list(q.z));
        benchmark::DoNotOptimize(separated);
      }
    });
  }
}

}  // namespace

void registerSeparationBenchmarks() {
  for (int n : options().setSparseSizes) registerSparse(n);
  registerSmall();
}

}  // namespace bench
