/*
 * Registers named cases with Google Benchmark under a time unit and an iteration policy, and holds
 * the options they share. Change the options before adding cases, because add reads the slow
 * repetition count at registration.
 */
#include "registry.hpp"

#include "heap_meter.hpp"

namespace bench {

Options& options() {
  static Options instance;
  return instance;
}

const std::vector<graphs::GraphClass>& benchmarkClasses() {
  using graphs::GraphClass;
  static const std::vector<GraphClass> classes = {
      GraphClass::OutDegree2, GraphClass::OutDegree8, GraphClass::Density10, GraphClass::Density50,
      GraphClass::Complete,   GraphClass::Chain,      GraphClass::Dag50,     GraphClass::Blocks};
  return classes;
}

std::string caseName(const std::string& family, const std::string& variant, const std::string& what,
                     std::int64_t size) {
  return family + "/" + variant + "/" + what + "/" + std::to_string(size);
}

void add(const std::string& name, benchmark::TimeUnit unit, Pace pace,
         std::function<void(benchmark::State&)> body) {
  // The lambda keeps its own copy of body, which is called after add has returned.
  auto* registered = benchmark::RegisterBenchmark(name.c_str(), [body](benchmark::State& state) {
    body(state);
  });
  registered->Unit(unit);
  if (pace == Pace::Long) registered->Iterations(1);
  if (pace == Pace::Slow) registered->Iterations(1)->Repetitions(options().slowRepetitions);
}

// Construct this after the inputs and buffers exist: with 100 bytes held here and a later peak of
// 150, report gives 50.
PeakCounter::PeakCounter() : base_(heapInUse()) { resetHeapPeak(); }

void PeakCounter::report(benchmark::State& state) const {
  state.counters["peak_heap_bytes"] = static_cast<double>(heapPeak() - base_);
}

}  // namespace bench
