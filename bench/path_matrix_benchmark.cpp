// Path matrices on every graph class: each kernel against its reference
// transcription, Boost's transitive closure, GraphBLAS's on one thread and on
// all, and the cost floor.
#include <cstring>
#include <optional>
#include <tuple>
#include <utility>

#include "baselines.hpp"
#include "graph/detail/path_matrix_csc_engines.hpp"
#include "kernels.hpp"
#include "registry.hpp"
#include "support/reference/path_matrices.hpp"
#include "workload.hpp"

namespace bench {
namespace {

using graphs::GraphClass;

// One call as the host makes it: a zero-filled result, then the kernel.
template <class Element, class Input, class Kernel>
void timeDense(benchmark::State& state, int n, Input input, Kernel kernel) {
  // Widened before multiplying: n = 50000 gives 2.5 * 10^9 elements, more than a 32-bit int holds.
  const std::size_t count = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  Element* out = nullptr;
  // The branch not taken is never instantiated, so the other buffer's pointer type need not
  // convert to Element*.
  if constexpr (sizeof(Element) == 1)
    out = byteBuffer(count);
  else
    out = doubleBuffer(count);
  // Made once the output buffer is at hand and reported after the loop, so it spans the calls
  // themselves.
  PeakCounter peak;
  for (auto _ : state) {
    std::memset(out, 0, count * sizeof(Element));
    kernel(input, out);
    // Makes the compiler treat the result as read, so it cannot drop the writes.
    benchmark::ClobberMemory();
  }
  peak.report(state);
}

void timeBoost(benchmark::State& state, const BoostGraph& g, const std::vector<std::uint8_t>& closure,
               int n) {
  // An optional, so that each iteration can destroy the old closure and construct a new one in
  // place.
  std::optional<BoostGraph> tc;
  PeakCounter peak;
  for (auto _ : state) {
    state.PauseTiming();
    // Freeing the last closure is kept out of the time. The graph must be new each round because
    // transitive_closure adds its vertices and edges to whatever tc already holds.
    tc.reset();
    state.ResumeTiming();
    tc.emplace();
    boostClosure(g, *tc);
    benchmark::DoNotOptimize(boost::num_edges(*tc));
  }
  peak.report(state);
  // Checks the closure of the last iteration, outside the timed loop; a mismatch marks the case as
  // failed instead of reporting a time for a wrong result.
  if (!sameClosure(*tc, closure, n)) state.SkipWithError("Boost's closure differs from the path matrix");
}

// A reference changes pace at n = 1000, earlier than either peer below.
Pace referencePace(int n) { return n >= 1000 ? Pace::Slow : Pace::Fast; }
// From n = 4000 on a peer's closure takes seconds on the dense classes.
Pace boostPace(int n) { return n >= 4000 ? Pace::Slow : n >= 2000 ? Pace::Long : Pace::Fast; }
Pace graphBlasPace(int n) { return n >= 4000 ? Pace::Slow : Pace::Fast; }

// The stored-order lists re-read every entry from every start column: on the
// dense classes a call takes seconds from n = 2000 on, and they are left out.
bool withLists(GraphClass graphClass, int n) {
  // For these classes n = 1999 still runs the lists and n = 2000 does not; the other classes run
  // them at every size.
  const bool dense = graphClass == GraphClass::Density10 || graphClass == GraphClass::Density50 ||
                     graphClass == GraphClass::Complete || graphClass == GraphClass::Dag50 ||
                     graphClass == GraphClass::Blocks;
  return !dense || n < 2000;
}

// threads 0: every processor the process may run on.
void timeGraphBlas(benchmark::State& state, GraphBlasGraph& g, const std::vector<std::uint8_t>& closure,
                   int threads) {
  PeakCounter peak;
  // Each close also frees the matrices of the one before, so unlike Boost's case that release is
  // part of the time. The last result stays in g for the check below.
  for (auto _ : state) g.close(threads);
  peak.report(state);
  if (!g.matches(closure)) state.SkipWithError("GraphBLAS's closure differs from the path matrix");
}

// The peers of one closure, given a function that returns the graph in each
// peer's form and its closure.
template <class Graphs>
void addPeers(const std::string& family, const std::string& what, int n, Graphs graphs) {
  // Sizes above the limit register no peer at all: with --peer-max=4000, n = 8000 gets neither
  // Boost nor GraphBLAS.
  if (n > options().peerMax) return;
  const auto ms = benchmark::kMillisecond;
  add(caseName(family, "boost", what, n), ms, boostPace(n), [=](benchmark::State& state) {
    // The tuple holds references, so these names stand for the workload's own objects and no graph
    // is copied. The call sits inside the case, so registration alone does not ask for the graphs.
    auto [boostGraph, graphBlas, closure] = graphs();
    timeBoost(state, boostGraph, closure, n);
  });
  // One thread, then 0 for all. The case runs long after this list is gone, so its lambda must
  // capture threads by value.
  for (const auto& [variant, threads] : {std::pair<const char*, int>{"graphblas1", 1}, {"graphblasAll", 0}})
    add(caseName(family, variant, what, n), ms, graphBlasPace(n), [=](benchmark::State& state) {
      auto [boostGraph, graphBlas, closure] = graphs();
      timeGraphBlas(state, graphBlas, closure, threads);
    });
}

// Registers every case of one graph class at one size. Each input form has its kernel and, up to
// the size limit, its reference under the same family name, so the results line up by variant.
void registerClass(GraphClass graphClass, int n) {
  const std::string what = graphs::nameOf(graphClass);
  const bool withReference = n <= options().referenceMax;
  const auto ms = benchmark::kMillisecond;
  // Captures only the class and the size, so the workload is looked up when a case runs, not when
  // it is registered.
  auto work = [graphClass, n]() -> Workload& {
    return workload(graphClass, n);
  };

  add(caseName("pathMatrix", "kernel", what, n), ms, Pace::Fast, [=](benchmark::State& state) {
    // The input is an argument of timeDense, so it is ready before the timed loop starts.
    timeDense<double>(state, n, work().doubles(), [](const graph::DenseAdjacency<double>& g, double* out) {
      graph::pathMatrix(g, out);
    });
  });
  if (withReference)
    add(caseName("pathMatrix", "reference", what, n), ms, referencePace(n), [=](benchmark::State& state) {
      timeDense<double>(state, n, work().doubles(), [](const graph::DenseAdjacency<double>& g, double* out) {
        reference::pathMatrix(g, out);
      });
    });
  // A family of its own, because the peers take the graph in their own forms and not in any one
  // kernel's input type.
  addPeers("closure", what, n, [=] {
    Workload& w = work();
    return std::tie(w.boostOfPattern(), w.graphBlasOfPattern(), w.closureOfPattern());
  });

  add(caseName("pathMatrixBool", "kernel", what, n), ms, Pace::Fast, [=](benchmark::State& state) {
    // The byte element type makes timeDense use the byte buffer, so the zero fill is n*n bytes
    // here against 8*n*n for doubles.
    timeDense<std::uint8_t>(state, n, work().bytes(),
                            [](const graph::DenseAdjacency<std::uint8_t>& g, std::uint8_t* out) {
                              graph::pathMatrixBool(g, out);
                            });
  });
  if (withReference)
    add(caseName("pathMatrixBool", "reference", what, n), ms, referencePace(n), [=](benchmark::State& state) {
      timeDense<std::uint8_t>(state, n, work().bytes(),
                              [](const graph::DenseAdjacency<std::uint8_t>& g, std::uint8_t* out) {
                                reference::pathMatrixBool(g, out);
                              });
    });

  add(caseName("pathMatrixMarks", "kernel", what, n), ms, Pace::Fast, [=](benchmark::State& state) {
    timeDense<double>(state, n, work().edgeMarks(), [](const graph::DenseAdjacency<double>& g, double* out) {
      graph::pathMatrixMarks(g, out);
    });
  });
  if (withReference)
    add(caseName("pathMatrixMarks", "reference", what, n), ms, referencePace(n),
        [=](benchmark::State& state) {
          timeDense<double>(state, n, work().edgeMarks(),
                            [](const graph::DenseAdjacency<double>& g, double* out) {
                              reference::pathMatrixMarks(g, out);
                            });
        });
  // The edge marks have their own closure, separate from the pattern's, so the peers need graphs
  // built from the marks and a matching closure to check against.
  addPeers("closureMarks", what, n, [=] {
    Workload& w = work();
    return std::tie(w.boostOfEdgeMarks(), w.graphBlasOfEdgeMarks(), w.closureOfEdgeMarks());
  });

  add(caseName("pathMatrixCsc", "kernel", what, n), ms, Pace::Fast, [=](benchmark::State& state) {
    timeDense<double>(state, n, work().csc(), [](const graph::CscAdjacency<std::uint64_t>& g, double* out) {
      graph::pathMatrixCsc(g, out);
    });
  });
  // The kernel's two searches on their own: the closure, and the lists it
  // falls back to when the closure's scratch cannot be had.
  if (withLists(graphClass, n))
    add(caseName("pathMatrixCsc", "lists", what, n), ms, n >= 2000 ? Pace::Long : Pace::Fast,
        [=](benchmark::State& state) {
          timeDense<double>(state, n, work().csc(),
                            [](const graph::CscAdjacency<std::uint64_t>& g, double* out) {
                              graph::detail::pathMatrixCscByLists(g, out);
                            });
        });
  // Registered for every class and size, unlike the lists, so on large dense graphs it stands
  // without them.
  add(caseName("pathMatrixCsc", "closure", what, n), ms, Pace::Fast, [=](benchmark::State& state) {
    timeDense<double>(state, n, work().csc(), [](const graph::CscAdjacency<std::uint64_t>& g, double* out) {
      graph::detail::pathMatrixCscByClosure(g, out);
    });
  });
  if (withReference)
    add(caseName("pathMatrixCsc", "reference", what, n), ms, referencePace(n), [=](benchmark::State& state) {
      timeDense<double>(state, n, work().csc(), [](const graph::CscAdjacency<std::uint64_t>& g, double* out) {
        reference::pathMatrixCsc(g, out);
      });
    });
  // This floor reads the stored entries, so its cost depends on the graph and it is registered per
  // class, not with the dense floors.
  add(caseName("pathMatrixCsc", "floor", what, n), ms, Pace::Fast, [=](benchmark::State& state) {
    timeDense<double>(state, n, work().csc(), [](const graph::CscAdjacency<std::uint64_t>& g, double* out) {
      cscFloor(g, out);
    });
  });
}

// The floors of the dense kernels depend on n only.
void registerFloors(int n) {
  const auto ms = benchmark::kMillisecond;
  add(caseName("dense", "floor", "any", n), ms, Pace::Fast, [=](benchmark::State& state) {
    // One class stands for all, since the loop visits all n*n elements whatever they hold; hence
    // "any" in the name.
    timeDense<double>(state, n, workload(GraphClass::Density10, n).doubles(),
                      [](const graph::DenseAdjacency<double>& g, double* out) {
                        denseFloor(g.data, g.n, out);
                      });
  });
  add(caseName("marks", "floor", "any", n), ms, Pace::Fast, [=](benchmark::State& state) {
    // Needs the edge marks as input, because the loop compares two places of the same matrix.
    timeDense<double>(state, n, workload(GraphClass::Density10, n).edgeMarks(),
                      [](const graph::DenseAdjacency<double>& g, double* out) {
                        marksFloor(g.data, g.n, out);
                      });
  });
  add(caseName("bytes", "floor", "any", n), ms, Pace::Fast, [=](benchmark::State& state) {
    timeDense<std::uint8_t>(state, n, workload(GraphClass::Density10, n).bytes(),
                            [](const graph::DenseAdjacency<std::uint8_t>& g, std::uint8_t* out) {
                              byteFloor(g.data, g.n, out);
                            });
  });
}

}  // namespace

void registerPathMatrixBenchmarks() {
  // The sizes are read here, so options set after this call have no effect on these cases. The
  // floors are registered once per size, ahead of the classes.
  for (int n : options().sizes) {
    registerFloors(n);
    for (GraphClass graphClass : benchmarkClasses()) registerClass(graphClass, n);
  }
}

}  // namespace bench
