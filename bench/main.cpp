// The benchmark program: our own options first, then Google Benchmark's.
//   --sizes=2000,4000,8000       graph sizes
//   --reference-max=2000         largest n at which the references run
//   --peer-max=4000              largest n at which Boost and GraphBLAS run
//   --slow-repetitions=1         repetitions of the cases that take seconds
//   --index-rows=10000000        rows of the index kernels
//   --set-sparse-sizes=1000000   n of the set searches' sparse graphs
//   --set-dense-sizes=4000,8000  n of their dense graphs
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "registry.hpp"

namespace {

bool takeOption(const std::string& arg, const std::string& name, std::string& value) {
  const std::string prefix = "--" + name + "=";
  if (arg.compare(0, prefix.size(), prefix) != 0) return false;
  value = arg.substr(prefix.size());
  return true;
}

std::vector<int> parseSizes(const std::string& list) {
  std::vector<int> sizes;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t comma = list.find(',', start);
    const std::string item =
        list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!item.empty()) sizes.push_back(std::atoi(item.c_str()));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return sizes;
}

}  // namespace

int main(int argc, char** argv) {
  bench::Options& options = bench::options();
  std::vector<char*> rest{argv[0]};
  for (int k = 1; k < argc; ++k) {
    const std::string arg = argv[k];
    std::string value;
    if (takeOption(arg, "sizes", value))
      options.sizes = parseSizes(value);
    else if (takeOption(arg, "reference-max", value))
      options.referenceMax = std::atoi(value.c_str());
    else if (takeOption(arg, "peer-max", value))
      options.peerMax = std::atoi(value.c_str());
    else if (takeOption(arg, "slow-repetitions", value))
      options.slowRepetitions = std::atoi(value.c_str());
    else if (takeOption(arg, "set-sparse-sizes", value))
      options.setSparseSizes = parseSizes(value);
    else if (takeOption(arg, "set-dense-sizes", value))
      options.setDenseSizes = parseSizes(value);
    else if (takeOption(arg, "index-rows", value))
      options.indexRows = std::strtoull(value.c_str(), nullptr, 10);
    else
      rest.push_back(argv[k]);
  }
  bench::registerPathMatrixBenchmarks();
  bench::registerPathQueryBenchmarks();
  bench::registerIndexBenchmarks();
  bench::registerPathsBenchmarks();
  bench::registerSeparationBenchmarks();
  bench::registerPossiblePathsBenchmarks();

  int restCount = static_cast<int>(rest.size());
  benchmark::Initialize(&restCount, rest.data());
  if (benchmark::ReportUnrecognizedArguments(restCount, rest.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
