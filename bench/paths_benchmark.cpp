// The set searches (descendants and ancestors of one node and of 100 nodes)
// beside their baselines, in one run: on a sparse random graph of out-degree
// 10, Boost's breadth_first_search with a visitor that records each
// discovered node, on the same graph in Boost's own form (built outside the
// timing; the reversed graph for ancestors), and GraphBLAS's search by
// products on one thread and on all; on dense graphs, the cost floor when
// the answer needs every column: one sequential pass over G.
// Names: family/variant/graph-set/n, e.g. pathsFrom/kernel/random10-one/1000000.
#include <algorithm>
#include <boost/graph/breadth_first_search.hpp>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "graphblas.hpp"
#include "kernels.hpp"
#include "registry.hpp"
#include "support/graph_classes.hpp"
#include "workload.hpp"

namespace bench {
namespace {

constexpr int kDegree = 10;

// Each node r has kDegree successors drawn at random, self-loops and repeats
// allowed: visit(r, c) for each edge r -> c, the same edges on every call.
template <class Visit>
void forEachEdge(int n, Visit visit) {
  std::mt19937_64 rng(20270303);
  std::uniform_int_distribution<int> node(0, n - 1);
  for (int r = 0; r < n; ++r)
    for (int k = 0; k < kDegree; ++k) visit(r, node(rng));
}

// The CSC pattern of those edges (rows sorted in each column), and, made
// when a case first asks for them, Boost's graph of the edges and of the
// edges reversed and GraphBLAS's matrix.
struct SparseGraph {
  int n = 0;
  std::vector<std::uint64_t> jc, ir;
  std::unique_ptr<BoostGraph> forwards, backwards;
  std::unique_ptr<GraphBlasPattern> graphBlas;

  graph::CscAdjacency<std::uint64_t> csc() const {
    return {static_cast<std::uint64_t>(n), jc.data(), ir.data()};
  }
  const BoostGraph& boostOf(bool descendants) {
    if (!forwards) {
      forwards = std::make_unique<BoostGraph>(static_cast<std::size_t>(n));
      backwards = std::make_unique<BoostGraph>(static_cast<std::size_t>(n));
      forEachEdge(n, [&](int r, int c) {
        boost::add_edge(static_cast<std::size_t>(r), static_cast<std::size_t>(c), *forwards);
        boost::add_edge(static_cast<std::size_t>(c), static_cast<std::size_t>(r), *backwards);
      });
    }
    return descendants ? *forwards : *backwards;
  }
  const GraphBlasPattern& graphBlasPattern() {
    if (!graphBlas)
      graphBlas = std::make_unique<GraphBlasPattern>(static_cast<std::uint64_t>(n), jc.data(), ir.data());
    return *graphBlas;
  }
};

SparseGraph& sparseGraph(int n) {
  static std::unique_ptr<SparseGraph> kept;
  if (kept && kept->n == n) return *kept;
  kept.reset();
  auto g = std::make_unique<SparseGraph>();
  g->n = n;
  g->jc.assign(static_cast<std::size_t>(n) + 1, 0);
  forEachEdge(n, [&](int, int c) {
    ++g->jc[static_cast<std::size_t>(c) + 1];
  });
  for (int c = 0; c < n; ++c) g->jc[static_cast<std::size_t>(c) + 1] += g->jc[static_cast<std::size_t>(c)];
  g->ir.resize(g->jc.back());
  std::vector<std::uint64_t> next(g->jc.begin(), g->jc.end() - 1);
  forEachEdge(n, [&](int r, int c) {
    g->ir[next[static_cast<std::size_t>(c)]++] = static_cast<std::uint64_t>(r);
  });
  kept = std::move(g);
  return *kept;
}

// Random distinct start nodes, 0-based for Boost and 1-based for the kernels.
std::vector<int> startNodes(int n, int count) {
  std::mt19937_64 rng(20270304 + static_cast<std::uint64_t>(count));
  std::vector<int> all(static_cast<std::size_t>(n));
  for (int v = 0; v < n; ++v) all[static_cast<std::size_t>(v)] = v;
  std::shuffle(all.begin(), all.end(), rng);
  all.resize(static_cast<std::size_t>(count));
  return all;
}

std::vector<double> oneBased(const std::vector<int>& nodes) {
  std::vector<double> out;
  for (int v : nodes) out.push_back(v + 1.0);
  return out;
}

struct Recorder : boost::default_bfs_visitor {
  std::uint8_t* reached;
  template <class Vertex, class Graph>
  void discover_vertex(Vertex v, const Graph&) const {
    reached[v] = 1;
  }
};

// Boost's search from all the start nodes together, its colour map and queue
// made inside the timing as the kernels make their scratch.
void boostSearch(const BoostGraph& g, const std::vector<int>& starts, std::uint8_t* reached) {
  const std::size_t n = boost::num_vertices(g);
  std::fill(reached, reached + n, std::uint8_t{0});
  std::vector<boost::default_color_type> color(n, boost::white_color);
  boost::queue<std::size_t> queue;
  std::vector<std::size_t> sources(starts.begin(), starts.end());
  Recorder recorder;
  recorder.reached = reached;
  boost::breadth_first_search(
      g, sources.begin(), sources.end(), queue, recorder,
      boost::make_iterator_property_map(color.begin(), boost::get(boost::vertex_index, g)));
}

const char* setName(int count) { return count == 1 ? "one" : "hundred"; }

void registerSparse(int n) {
  const auto ms = benchmark::kMillisecond;
  for (int count : {1, 100}) {
    const std::string what = std::string("random10-") + setName(count);
    for (bool from : {true, false}) {
      const std::string family = from ? "pathsFrom" : "pathsTo";
      add(caseName(family, "kernel", what, n), ms, Pace::Long, [=](benchmark::State& state) {
        const SparseGraph& g = sparseGraph(n);
        const std::vector<double> nodes = oneBased(startNodes(n, count));
        std::uint8_t* out = byteBuffer(static_cast<std::size_t>(n));
        PeakCounter peak;
        for (auto _ : state) {
          if (from)
            graph::pathsFrom(g.csc(), nodes.data(), nodes.size(), out);
          else
            graph::pathsTo(g.csc(), nodes.data(), nodes.size(), out);
          benchmark::DoNotOptimize(out[0]);
        }
        peak.report(state);
      });
      add(caseName(family, "boost", what, n), ms, Pace::Long, [=](benchmark::State& state) {
        SparseGraph& g = sparseGraph(n);
        const BoostGraph& boostGraph = g.boostOf(from);
        const std::vector<int> nodes = startNodes(n, count);
        std::uint8_t* out = byteBuffer(static_cast<std::size_t>(n));
        for (auto _ : state) {
          boostSearch(boostGraph, nodes, out);
          benchmark::DoNotOptimize(out[0]);
        }
      });
      for (const auto& [variant, threads] :
           {std::pair<const char*, int>{"graphblas1", 1}, {"graphblasAll", 0}})
        add(caseName(family, variant, what, n), ms, Pace::Long, [=](benchmark::State& state) {
          SparseGraph& g = sparseGraph(n);
          const GraphBlasPattern& pattern = g.graphBlasPattern();
          const std::vector<int> nodes = startNodes(n, count);
          const std::vector<std::uint64_t> starts(nodes.begin(), nodes.end());
          std::uint8_t* out = byteBuffer(static_cast<std::size_t>(n));
          for (auto _ : state) {
            pattern.search(starts, from, threads, out);
            benchmark::DoNotOptimize(out[0]);
          }
          std::vector<std::uint8_t> ours(static_cast<std::size_t>(n));
          const std::vector<double> oneBasedNodes = oneBased(nodes);
          if (from)
            graph::pathsFrom(g.csc(), oneBasedNodes.data(), oneBasedNodes.size(), ours.data());
          else
            graph::pathsTo(g.csc(), oneBasedNodes.data(), oneBasedNodes.size(), ours.data());
          if (!std::equal(ours.begin(), ours.end(), out))
            state.SkipWithError("GraphBLAS's search differs from the kernel's");
        });
    }
  }
}

// A dense graph of a class, as doubles or edge marks, kept while its cases run.
const std::vector<double>& denseGraph(graphs::GraphClass graphClass, int n, bool marks) {
  static std::vector<double> kept;
  static std::string key;
  const std::string wanted =
      std::string(graphs::nameOf(graphClass)) + std::to_string(n) + (marks ? "m" : "d");
  if (key == wanted) return kept;
  kept.clear();
  kept.shrink_to_fit();
  std::mt19937_64 rng(20270305);
  const graphs::Pattern pattern = graphs::edgePattern(graphClass, static_cast<std::size_t>(n), rng);
  kept = marks ? graphs::asEdgeMarks(pattern, static_cast<std::size_t>(n), rng) : graphs::asDoubles(pattern);
  key = wanted;
  return kept;
}

void registerDense(int n) {
  const auto ms = benchmark::kMillisecond;
  for (graphs::GraphClass graphClass : {graphs::GraphClass::OutDegree8, graphs::GraphClass::Density10}) {
    for (bool marks : {false, true}) {
      const std::string kind = std::string(marks ? "marks-" : "") + graphs::nameOf(graphClass);
      add(caseName(marks ? "pathsMarks" : "paths", "floor", kind, n), ms, Pace::Long,
          [=](benchmark::State& state) {
            const std::vector<double>& g = denseGraph(graphClass, n, marks);
            for (auto _ : state) benchmark::DoNotOptimize(densePass(g.data(), g.size()));
          });
      for (int count : {1, 100})
        for (bool from : {true, false}) {
          const std::string family = std::string(from ? "pathsFrom" : "pathsTo") + (marks ? "Marks" : "");
          add(caseName(family, "kernel", kind + "-" + setName(count), n), ms, Pace::Long,
              [=](benchmark::State& state) {
                const std::vector<double>& g = denseGraph(graphClass, n, marks);
                const graph::DenseAdjacency<double> adjacency{g.data(), n};
                const std::vector<double> nodes = oneBased(startNodes(n, count));
                std::uint8_t* out = byteBuffer(static_cast<std::size_t>(n));
                PeakCounter peak;
                for (auto _ : state) {
                  if (marks && from)
                    graph::pathsFromMarks(adjacency, nodes.data(), nodes.size(), out);
                  else if (marks)
                    graph::pathsToMarks(adjacency, nodes.data(), nodes.size(), out);
                  else if (from)
                    graph::pathsFrom(adjacency, nodes.data(), nodes.size(), out);
                  else
                    graph::pathsTo(adjacency, nodes.data(), nodes.size(), out);
                  benchmark::DoNotOptimize(out[0]);
                }
                std::uint64_t reached = 0;
                for (int v = 0; v < n; ++v) reached += out[v];
                state.counters["reached"] = static_cast<double>(reached) / n;
                peak.report(state);
              });
        }
    }
  }
}

}  // namespace

void registerPathsBenchmarks() {
  for (int n : options().setSparseSizes) registerSparse(n);
  for (int n : options().setDenseSizes) registerDense(n);
}

}  // namespace bench
