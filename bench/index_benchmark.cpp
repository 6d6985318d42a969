// The index kernels on 10^7 rows against the cost floor of their reads and
// writes. Subscripts lie inside a 100-by-100-by-1000 array; counted values in
// 1..1000.
#include <cstring>
#include <random>
#include <vector>

#include "baselines.hpp"
#include "kernels.hpp"
#include "registry.hpp"
#include "workload.hpp"

namespace bench {
namespace {

const double kDims[] = {100.0, 100.0, 1000.0};
constexpr std::uint64_t kDimCount = 3;
constexpr std::uint64_t kSlots = 1000;

struct IndexInputs {
  std::vector<double> subs, ind, values;
};

// Builds the inputs on first use and keeps them for later cases with the same row count. Another
// count overwrites the same object, so a reference from an earlier call then sees the new data.
const IndexInputs& inputs(std::uint64_t rows) {
  static IndexInputs made;
  if (made.ind.size() != rows) {
    // The fixed seed gives every case and run the same data. All three inputs draw from this one
    // generator, so changing the order of the draws changes the values.
    std::mt19937_64 rng(20261228);
    made.subs.resize(rows * kDimCount);
    for (std::uint64_t j = 0; j < kDimCount; ++j) {
      std::uniform_int_distribution<int> subscript(1, static_cast<int>(kDims[j]));
      // Column order, one column of rows elements per dimension.
      for (std::uint64_t i = 0; i < rows; ++i) made.subs[i + j * rows] = subscript(rng);
    }
    // 100 * 100 * 1000 = 10000000, so every one-based index falls inside the array.
    std::uniform_int_distribution<int> index(1, 10000000);
    made.ind.resize(rows);
    for (auto& x : made.ind) x = index(rng);
    std::uniform_int_distribution<int> slot(1, static_cast<int>(kSlots));
    made.values.resize(rows);
    for (auto& x : made.values) x = slot(rng);
  }
  return made;
}

// A zero-filled result as the host creates it, then the kernel.
template <class Body>
void timeIndex(benchmark::State& state, std::size_t outCount, Body body) {
  double* out = doubleBuffer(outCount);
  for (auto _ : state) {
    // Inside the timed loop on purpose: the zero fill is part of each call's cost, for kernel and
    // floor alike.
    std::memset(out, 0, outCount * sizeof(double));
    body(out);
    benchmark::ClobberMemory();
  }
}

}  // namespace

void registerIndexBenchmarks() {
  // Read at registration and copied into the cases, so the options must be parsed before this
  // call.
  const std::uint64_t rows = options().indexRows;
  const auto ms = benchmark::kMillisecond;
  const auto name = [rows](const char* family, const char* variant) {
    return caseName(family, variant, "rows", static_cast<std::int64_t>(rows));
  };

  add(name("coordsToLinear", "kernel"), ms, Pace::Fast, [=](benchmark::State& state) {
    // Fetched when the case runs and before its timed loop, so building the inputs is not
    // measured.
    const auto& in = inputs(rows);
    timeIndex(state, rows, [&](double* out) {
      indexing::coordsToLinear(kDims, in.subs.data(), kDimCount, rows, out);
    });
  });
  add(name("coordsToLinear", "floor"), ms, Pace::Fast, [=](benchmark::State& state) {
    const auto& in = inputs(rows);
    timeIndex(state, rows, [&](double* out) {
      coordsFloor(in.subs.data(), kDimCount, rows, out);
    });
  });

  add(name("linearToCoords", "kernel"), ms, Pace::Fast, [=](benchmark::State& state) {
    const auto& in = inputs(rows);
    // One output element per row and dimension: 10 rows give 30.
    timeIndex(state, rows * kDimCount, [&](double* out) {
      indexing::linearToCoords(kDims, in.ind.data(), kDimCount, rows, out);
    });
  });
  add(name("linearToCoords", "floor"), ms, Pace::Fast, [=](benchmark::State& state) {
    const auto& in = inputs(rows);
    timeIndex(state, rows * kDimCount, [&](double* out) {
      linearFloor(in.ind.data(), kDimCount, rows, out);
    });
  });

  add(name("count", "kernel"), ms, Pace::Fast, [=](benchmark::State& state) {
    const auto& in = inputs(rows);
    // The result has 1000 slots however many rows there are, so at 10^7 rows the 80 MB of values
    // outweigh the 8 kB zero fill.
    timeIndex(state, kSlots, [&](double* out) {
      indexing::countIndices(in.values.data(), rows, out, kSlots);
    });
  });
  add(name("count", "floor"), ms, Pace::Fast, [=](benchmark::State& state) {
    const auto& in = inputs(rows);
    timeIndex(state, kSlots, [&](double* out) {
      countFloor(in.values.data(), rows, out, kSlots);
    });
  });
}

}  // namespace bench
