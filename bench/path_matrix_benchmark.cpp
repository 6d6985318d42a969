// Path matrices on every graph class: each kernel against its reference
// transcription, Boost's transitive closure and the cost floor.
#include <cstring>
#include <optional>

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
  const std::size_t count = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  Element* out = nullptr;
  if constexpr (sizeof(Element) == 1)
    out = byteBuffer(count);
  else
    out = doubleBuffer(count);
  PeakCounter peak;
  for (auto _ : state) {
    std::memset(out, 0, count * sizeof(Element));
    kernel(input, out);
    benchmark::ClobberMemory();
  }
  peak.report(state);
}

void timeBoost(benchmark::State& state, const BoostGraph& g, const std::vector<std::uint8_t>& closure,
               int n) {
  std::optional<BoostGraph> tc;
  PeakCounter peak;
  for (auto _ : state) {
    state.PauseTiming();
    tc.reset();
    state.ResumeTiming();
    tc.emplace();
    boostClosure(g, *tc);
    benchmark::DoNotOptimize(boost::num_edges(*tc));
  }
  peak.report(state);
  if (!sameClosure(*tc, closure, n)) state.SkipWithError("Boost's closure differs from the path matrix");
}

Pace referencePace(int n) { return n >= 1000 ? Pace::Slow : Pace::Fast; }
Pace boostPace(int n) { return n >= 2000 ? Pace::Long : Pace::Fast; }
// The stored-order lists re-read every entry from every start column: on the
// dense classes a call takes seconds from n = 2000 on.
Pace listsPace(GraphClass graphClass, int n) {
  const bool dense = graphClass == GraphClass::Density10 || graphClass == GraphClass::Density50 ||
                     graphClass == GraphClass::Complete;
  return dense && n >= 2000 ? Pace::Slow : Pace::Fast;
}

void registerClass(GraphClass graphClass, int n) {
  const std::string what = graphs::nameOf(graphClass);
  const bool withReference = n <= options().referenceMax;
  const auto ms = benchmark::kMillisecond;
  auto work = [graphClass, n]() -> Workload& {
    return workload(graphClass, n);
  };

  add(caseName("pathMatrix", "kernel", what, n), ms, Pace::Fast, [=](benchmark::State& state) {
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
  add(caseName("closure", "boost", what, n), ms, boostPace(n), [=](benchmark::State& state) {
    timeBoost(state, work().boostOfPattern(), work().closureOfPattern(), n);
  });

  add(caseName("pathMatrixBool", "kernel", what, n), ms, Pace::Fast, [=](benchmark::State& state) {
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
  add(caseName("closureMarks", "boost", what, n), ms, boostPace(n), [=](benchmark::State& state) {
    timeBoost(state, work().boostOfEdgeMarks(), work().closureOfEdgeMarks(), n);
  });

  add(caseName("pathMatrixCsc", "kernel", what, n), ms, Pace::Fast, [=](benchmark::State& state) {
    timeDense<double>(state, n, work().csc(), [](const graph::CscAdjacency<std::uint64_t>& g, double* out) {
      graph::pathMatrixCsc(g, out);
    });
  });
  // The kernel's two searches on their own: the choice between them must
  // cost little over the better one.
  add(caseName("pathMatrixCsc", "lists", what, n), ms, listsPace(graphClass, n),
      [=](benchmark::State& state) {
        timeDense<double>(state, n, work().csc(),
                          [](const graph::CscAdjacency<std::uint64_t>& g, double* out) {
                            graph::detail::pathMatrixCscByLists(g, out);
                          });
      });
  add(caseName("pathMatrixCsc", "packed", what, n), ms, Pace::Fast, [=](benchmark::State& state) {
    timeDense<double>(state, n, work().csc(), [](const graph::CscAdjacency<std::uint64_t>& g, double* out) {
      graph::detail::pathMatrixCscPacked(g, out);
    });
  });
  if (withReference)
    add(caseName("pathMatrixCsc", "reference", what, n), ms, referencePace(n), [=](benchmark::State& state) {
      timeDense<double>(state, n, work().csc(), [](const graph::CscAdjacency<std::uint64_t>& g, double* out) {
        reference::pathMatrixCsc(g, out);
      });
    });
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
    timeDense<double>(state, n, workload(GraphClass::Density10, n).doubles(),
                      [](const graph::DenseAdjacency<double>& g, double* out) {
                        denseFloor(g.data, g.n, out);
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
  for (int n : options().sizes) {
    registerFloors(n);
    for (GraphClass graphClass : benchmarkClasses()) registerClass(graphClass, n);
  }
}

}  // namespace bench
