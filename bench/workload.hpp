// The inputs of one benchmark case, built on first use and kept while the
// benchmarks of the same graph run (they are registered next to each other):
// the edge pattern and every matrix form of it, Boost's graphs, the closures
// the queries pick their pairs from.
#pragma once

#include <boost/graph/adjacency_list.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "graph/adjacency.hpp"
#include "graphblas.hpp"
#include "support/graph_classes.hpp"

namespace bench {

using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS>;

// Query pairs (x0, y0), 0-based: x0 reaches y0, or does not.
struct QueryPair {
  graph::NodeIndex x0, y0;
};

class Workload {
 public:
  Workload(graphs::GraphClass graphClass, int n);

  int n() const { return n_; }
  const graphs::Pattern& pattern() const { return pattern_; }
  graph::DenseAdjacency<std::uint8_t> bytes() const { return {pattern_.data(), n_}; }
  graph::DenseAdjacency<double> doubles();
  graph::DenseAdjacency<double> edgeMarks();
  graph::CscAdjacency<std::uint64_t> csc();
  const BoostGraph& boostOfPattern();
  const BoostGraph& boostOfEdgeMarks();
  GraphBlasGraph& graphBlasOfPattern();
  GraphBlasGraph& graphBlasOfEdgeMarks();
  // closure[r + n*s] = 1 when r reaches s: of the pattern, of the directed
  // edges of the edge marks.
  const std::vector<std::uint8_t>& closureOfPattern();
  const std::vector<std::uint8_t>& closureOfEdgeMarks();
  std::vector<QueryPair> pairs(const std::vector<std::uint8_t>& closure, bool reaching) const;

 private:
  graphs::GraphClass class_;
  int n_;
  graphs::Pattern pattern_;
  std::vector<double> doubles_, marks_;
  std::unique_ptr<graphs::CscPattern> csc_;
  std::unique_ptr<BoostGraph> boostPattern_, boostMarks_;
  std::unique_ptr<GraphBlasGraph> graphBlasPattern_, graphBlasMarks_;
  std::vector<std::uint8_t> closurePattern_, closureMarks_;
};

// The workload of a graph class and size; the one before is dropped.
Workload& workload(graphs::GraphClass graphClass, int n);

// Reused output buffers of at least the given length.
double* doubleBuffer(std::size_t count);
std::uint8_t* byteBuffer(std::size_t count);

// One sequential pass over a dense G, the set searches' cost floor: its
// entries that are not 0, counted.
std::uint64_t densePass(const double* g, std::size_t count);

}  // namespace bench
