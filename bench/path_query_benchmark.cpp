// Path queries on every graph class, on random pairs x != y that are
// reachable ("reach") or not ("apart"): each kernel against its reference
// transcription. One iteration is one query; the pairs take turns.
#include "kernels.hpp"
#include "registry.hpp"
#include "support/reference/path_queries.hpp"
#include "workload.hpp"

namespace bench {
namespace {

using graphs::GraphClass;

// Times single queries on one graph. The kernel and its reference get the same input and pairs, so
// their times can be compared.
template <class Input, class Query>
void timeQueries(benchmark::State& state, Input input, const std::vector<QueryPair>& pairs, Query query) {
  // Must come before the loop: with no pairs, pairs[0] would read past the end. The case is
  // reported as an error and returns without timing anything.
  if (pairs.empty()) {
    state.SkipWithError("no such pair in this graph");
    return;
  }
  double result = 0.0;
  std::size_t next = 0;
  PeakCounter peak;
  for (auto _ : state) {
    const QueryPair& pair = pairs[next];
    // Wraps by comparison, without a division in the timed loop: three pairs are visited as 0, 1,
    // 2, 0.
    next = next + 1 == pairs.size() ? 0 : next + 1;
    query(input, &result, pair.x0, pair.y0);
    // Keeps the compiler from dropping a query whose answer nobody reads.
    benchmark::DoNotOptimize(result);
  }
  peak.report(state);
}

// Registers three kernels and their references for one class, size and kind of pair. The kind goes
// into the name, since reachable and unreachable pairs can cost very different times.
void registerClass(GraphClass graphClass, int n, bool reaching) {
  const std::string what = std::string(graphs::nameOf(graphClass)) + (reaching ? "-reach" : "-apart");
  const auto us = benchmark::kMicrosecond;
  auto work = [graphClass, n]() -> Workload& {
    return workload(graphClass, n);
  };
  // The dense and sparse queries both draw on the pattern's closure. The lambda returns by value,
  // and the list lives until timeQueries returns.
  auto patternPairs = [=] {
    return work().pairs(work().closureOfPattern(), reaching);
  };
  // Marks need pairs from their own closure; the pattern's could be reachable in one graph and
  // apart in the other.
  auto marksPairs = [=] {
    return work().pairs(work().closureOfEdgeMarks(), reaching);
  };
  using Dense = graph::DenseAdjacency<double>;
  using graph::NodeIndex;

  add(caseName("hasPath", "kernel", what, n), us, Pace::Fast, [=](benchmark::State& state) {
    timeQueries(state, work().doubles(), patternPairs(),
                [](const Dense& g, double* h, NodeIndex x, NodeIndex y) {
                  graph::hasPath(g, h, x, y);
                });
  });
  // Registered at every size, without the limit that the path matrix references have.
  add(caseName("hasPath", "reference", what, n), us, Pace::Fast, [=](benchmark::State& state) {
    timeQueries(state, work().doubles(), patternPairs(),
                [](const Dense& g, double* h, NodeIndex x, NodeIndex y) {
                  reference::hasPath(g, h, x, y);
                });
  });

  add(caseName("hasPathCsc", "kernel", what, n), us, Pace::Fast, [=](benchmark::State& state) {
    // The graph and the pairs are arguments, so both are ready before timing starts.
    timeQueries(state, work().csc(), patternPairs(),
                [](const graph::CscAdjacency<std::uint64_t>& g, double* h, NodeIndex x, NodeIndex y) {
                  graph::hasPathCsc(g, h, x, y);
                });
  });
  add(caseName("hasPathCsc", "reference", what, n), us, Pace::Fast, [=](benchmark::State& state) {
    timeQueries(state, work().csc(), patternPairs(),
                [](const graph::CscAdjacency<std::uint64_t>& g, double* h, NodeIndex x, NodeIndex y) {
                  reference::hasPathCsc(g, h, x, y);
                });
  });

  add(caseName("hasPathMarks", "kernel", what, n), us, Pace::Fast, [=](benchmark::State& state) {
    timeQueries(state, work().edgeMarks(), marksPairs(),
                [](const Dense& g, double* h, NodeIndex x, NodeIndex y) {
                  graph::hasPathMarks(g, h, x, y);
                });
  });
  add(caseName("hasPathMarks", "reference", what, n), us, Pace::Fast, [=](benchmark::State& state) {
    timeQueries(state, work().edgeMarks(), marksPairs(),
                [](const Dense& g, double* h, NodeIndex x, NodeIndex y) {
                  reference::hasPathMarks(g, h, x, y);
                });
  });
}

}  // namespace

void registerPathQueryBenchmarks() {
  // Complete graphs, and random ones of density 10 % and more, have no pair
  // apart at these sizes.
  for (int n : options().sizes)
    for (GraphClass graphClass : benchmarkClasses()) {
      // Reachable pairs are tried on every class; a graph without any ends in the error of
      // timeQueries.
      registerClass(graphClass, n, true);
      if (graphClass != GraphClass::Complete && graphClass != GraphClass::Density10 &&
          graphClass != GraphClass::Density50)
        registerClass(graphClass, n, false);
    }
}

}  // namespace bench
