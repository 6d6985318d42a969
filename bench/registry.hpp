// How the benchmark files register their cases, and the run's options.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/graph_classes.hpp"

namespace bench {

struct Options {
  std::vector<int> sizes{2000, 4000, 8000};
  // References above this n are left out: at 4000 one call takes minutes.
  int referenceMax = 2000;
  // So are Boost and GraphBLAS: at 8000 one closure takes up to minutes.
  int peerMax = 4000;
  // Repetitions of the cases that take seconds a call (the references from
  // n = 1000 on); the others take --benchmark_repetitions.
  int slowRepetitions = 1;
  std::uint64_t indexRows = 10000000;
  // The set searches: sparse random graphs and dense ones.
  std::vector<int> setSparseSizes{1000000};
  std::vector<int> setDenseSizes{4000, 8000};
};

Options& options();

const std::vector<graphs::GraphClass>& benchmarkClasses();

// Name: family/variant/case/size, e.g. pathMatrix/kernel/degree2/2000.
std::string caseName(const std::string& family, const std::string& variant, const std::string& what,
                     std::int64_t size);

// Fast: as many iterations as fill the minimum time. Long (a tenth of a
// second and more a call): one iteration per repetition. Slow (seconds a
// call): one iteration, and only the slow repetitions.
enum class Pace { Fast, Long, Slow };

void add(const std::string& name, benchmark::TimeUnit unit, Pace pace,
         std::function<void(benchmark::State&)> body);

// Heap held at the peak of the timed loop beyond what was held before it.
class PeakCounter {
 public:
  PeakCounter();
  void report(benchmark::State& state) const;

 private:
  std::size_t base_;
};

void registerPathMatrixBenchmarks();
void registerPathQueryBenchmarks();
void registerIndexBenchmarks();
void registerPathsBenchmarks();
void registerSeparationBenchmarks();
void registerPossiblePathsBenchmarks();

}  // namespace bench
