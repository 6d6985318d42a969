// The path matrix of a graph from its predecessor bits, in one search for all
// start columns: column s of P is the set of nodes that reach s, whatever the
// order in which a search enters them, and every node of a strongly connected
// component reaches what the others reach. So one iterative Tarjan search over
// the predecessors finds the components, each emitted after every component
// that reaches it; its ancestor set is its members and the union of the
// ancestor sets of the components its members' predecessors lie in, all
// emitted already. Each column of the bits is scanned once in the whole
// search, and the ancestor sets are kept in the bits of columns the search
// no longer reads: each in the column of the root emitted before it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "graph/adjacency.hpp"
#include "graph/detail/predecessor_bits.hpp"
#include "graph/detail/scratch.hpp"

namespace graph {

class Closure {
 public:
  // Takes the bits over and all further scratch, about 41 bytes a node: a
  // failed allocation throws here, before any result is written.
  explicit Closure(PredecessorBits predecessors);

  // Fills the n-by-n column-major path matrix: out[r + n*s] is 1 when r
  // reaches s by one or more edges, 0 otherwise. Allocates nothing; call once.
  void write(double* out);
  void write(std::uint8_t* out);

 private:
  void search();
  void emit(NodeIndex root);
  template <class Element>
  void writeColumns(Element* out);
  std::uint64_t* column(NodeIndex v) { return bits_.get() + static_cast<std::size_t>(v) * words_; }
  const std::uint64_t* filled(NodeIndex v) const {
    return filled_.get() + static_cast<std::size_t>(v) * summaryWords_;
  }

  NodeIndex n_;
  std::size_t words_, summaryWords_;
  Scratch<std::uint64_t> bits_;
  // Per column, bit w clear when word w of it holds no predecessor: at
  // first every bit set, and exact once the column is summed up.
  Scratch<std::uint64_t> filled_;
  // Per node: the order in which the search entered it (0 before that), its
  // low link, and once emitted the number of its component (before that, the
  // number of components emitted before it was entered); the writer takes
  // the first two over. Per component: the column that holds its ancestor set.
  Scratch<std::int32_t> index_, low_, component_;
  Scratch<std::uint64_t*> holder_;
  // The Tarjan stack of nodes, and the frames of the nodes being scanned: a
  // node and the word of its column where its scan resumes.
  Scratch<NodeIndex> members_;
  Scratch<Frame<std::int32_t>> frames_;
  // As bits: the nodes not yet entered, the nodes on the Tarjan stack, and
  // the predecessors of the component being emitted.
  Scratch<std::uint64_t> unvisited_, onStack_, predecessors_;
  // Per column, whether its summary in filled_ is exact.
  Scratch<std::uint8_t> summed_;
  // Bit w set when word w of unvisited_ holds a node, and when word w of
  // predecessors_ may hold one.
  Scratch<std::uint64_t> open_, gatheredFilled_;
  // The column where the next ancestor set is built: first a column of its
  // own, then each time the column of the root last emitted.
  Scratch<std::uint64_t> firstSpare_;
  std::uint64_t* spare_;
  std::size_t memberCount_;
  std::int32_t componentCount_;
};

}  // namespace graph
