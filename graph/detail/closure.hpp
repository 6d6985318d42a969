// The path matrix of a graph from its predecessor bits: column s of P is the
// set of nodes that reach s, its ancestors. In four steps:
//   1. Tarjan's search over the predecessors finds the strongly connected
//      components, each emitted after every component that reaches it.
//   2. A component's ancestor set is its members, if it has a cycle or a
//      self-loop, and for each predecessor p of a member outside it, p and
//      the set of p's component, emitted already.
//   3. There is one set per component: the first in a column of its own,
//      each later one in the column of bits of the root emitted before it,
//      which the search no longer reads.
//   4. Each member's column of P is written from its component's set.
#pragma once

#include <cstddef>
#include <cstdint>

#include "graph/adjacency.hpp"
#include "graph/detail/column_writer.hpp"
#include "graph/detail/predecessor_bits.hpp"
#include "graph/detail/scratch.hpp"

namespace graph {

class Closure {
 public:
  // Takes the bits over and all further scratch, about 45 bytes a node and a
  // summary word a node for every 4096 nodes (53 bytes a node up to 4096, 61
  // up to 8192): a failed allocation throws here, before any result is written.
  explicit Closure(PredecessorBits predecessors);

  // Fills the n-by-n column-major path matrix: out[r + n*s] is 1 when r
  // reaches s by one or more edges, 0 otherwise. Allocates nothing; call once.
  template <class Element>  // double or std::uint8_t
  void write(Element* out) {
    search();
    writeColumns(out);
  }

 private:
  // A node whose predecessors are being scanned: the word of its column where
  // the scan resumes, and how many components were emitted when it was entered.
  struct Frame {
    NodeIndex node;
    std::int32_t word, emittedBefore;
  };

  void search();
  void enter(NodeIndex v, std::size_t& depth);
  NodeIndex nextUnentered(Frame& frame, std::int32_t lowest);
  // v's column summary if it is summed up, else null.
  const std::uint64_t* summaryOf(NodeIndex v) const {
    return summed_[static_cast<std::size_t>(v)] != 0
               ? summaries_.get() + static_cast<std::size_t>(v) * summaryWords_
               : nullptr;
  }
  template <class F>
  void forEachWord(const std::uint64_t* summary, F f) const;
  void emit(const Frame& root);
  const std::uint64_t* predecessorsOutside(const NodeIndex* members, std::size_t count,
                                           const std::uint64_t*& summary);
  const std::uint64_t* seedFromLatest(std::uint64_t* set, const Frame& root,
                                      const std::uint64_t* predecessors, const std::uint64_t* summary);
  void joinAncestors(std::uint64_t* set, const std::uint64_t* seed, const std::uint64_t* predecessors,
                     const std::uint64_t* summary);
  template <class Element>
  void writeColumns(Element* out);
  template <class Element>
  void writeSet(detail::ColumnWriter<Element> writeColumn, NodeIndex s, Element* column);
  std::size_t differingWords(const std::uint64_t* set, const std::uint64_t* base, std::size_t limit) const;
  template <class Element>
  void mend(detail::ColumnWriter<Element> writeColumn, const std::uint64_t* set, const std::uint64_t* base,
            std::size_t count, Element* column) const;
  std::uint64_t* column(NodeIndex v) { return bits_.get() + static_cast<std::size_t>(v) * words_; }

  NodeIndex n_;                                 // nodes
  std::size_t words_;                           // words of a column of bits, or of a set
  Scratch<std::uint64_t> bits_;                 // column v: the predecessors of v, or an ancestor set
  Scratch<std::int32_t> index_, low_;           // per node: Tarjan's entry number (0 before) and low link
  Scratch<std::int32_t> component_;             // per node, once emitted: its component's number
  Scratch<std::uint64_t*> ancestors_;           // per component: its ancestor set, a column of bits_
  Scratch<std::int32_t> firstColumn_;           // per component: its first column of P, while writing
  Scratch<std::int32_t> nextColumn_;            // per node: its component's next column of P, or -1
  Scratch<NodeIndex> stack_;                    // Tarjan's stack of nodes
  Scratch<Frame> frames_;                       // the search's path from its start node
  Scratch<std::uint64_t> unentered_, onStack_;  // as bits: nodes not yet entered, nodes on the stack
  Scratch<std::uint64_t> gathered_;             // as bits: the predecessors of a component
  Scratch<std::uint64_t> firstSet_;             // where the first ancestor set is built
  std::size_t summaryWords_;                    // words of a column's summary, one bit a word
  Scratch<std::uint64_t> summaries_;            // per column, once summed up: which words hold predecessors
  Scratch<std::uint8_t> summed_;                // per column: whether it is summed up
  Scratch<std::uint64_t> gatheredSummary_;      // which words of gathered_ may hold predecessors
  Scratch<std::uint64_t> openWords_;            // which words of unentered_ hold nodes
  std::uint64_t* spare_;                        // where the next ancestor set is built
  std::size_t stackSize_ = 0;                   // nodes on Tarjan's stack
  std::int32_t entered_ = 0, emitted_ = 0;      // nodes entered, components emitted
};

}  // namespace graph
