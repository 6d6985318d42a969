// SuiteSparse:GraphBLAS as a peer of the path matrices: the closure of a
// graph as a search from every node at once, F<!R> = F * A over the boolean
// semiring, R |= F, until no node is new; R(r, s) = 1 when r reaches s by one
// or more edges. Then, as the path matrices give it, R as a full matrix of
// doubles by columns, 1.0 on its entries and 0.0 elsewhere.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace bench {

// SuiteSparse:GraphBLAS as a peer of the set searches: from a set of nodes,
// one product a level, F<!R> = F * A (descendants) or A * F (ancestors) over
// the boolean semiring, R |= F, until no node is new; then R as the set
// searches give it, n bytes, 1 where R holds an entry.
class GraphBlasPattern {
 public:
  // The CSC pattern of an n-by-n matrix: column c holds the rows ir[jc[c]]
  // ... ir[jc[c+1]-1], an edge from each to c.
  GraphBlasPattern(std::uint64_t n, const std::uint64_t* jc, const std::uint64_t* ir);
  ~GraphBlasPattern();
  GraphBlasPattern(const GraphBlasPattern&) = delete;
  GraphBlasPattern& operator=(const GraphBlasPattern&) = delete;

  // One search from the 0-based start nodes on `threads` threads (0:
  // GraphBLAS's default, every processor the process may run on).
  void search(const std::vector<std::uint64_t>& starts, bool descendants, int threads,
              std::uint8_t* out) const;

 private:
  struct Matrix;
  std::uint64_t n_;
  std::unique_ptr<Matrix> matrix_;
};

class GraphBlasGraph {
 public:
  // pattern[r + n*c] = 1 for an edge r -> c.
  GraphBlasGraph(const std::vector<std::uint8_t>& pattern, int n);
  ~GraphBlasGraph();
  GraphBlasGraph(const GraphBlasGraph&) = delete;
  GraphBlasGraph& operator=(const GraphBlasGraph&) = delete;

  // One closure on `threads` threads (0: GraphBLAS's default, every
  // processor the process may run on), kept until the next.
  void close(int threads);
  // Whether the last closure is the given one, closure[r + n*s].
  bool matches(const std::vector<std::uint8_t>& closure) const;

 private:
  struct Matrices;
  int n_;
  std::unique_ptr<Matrices> matrices_;
};

}  // namespace bench
