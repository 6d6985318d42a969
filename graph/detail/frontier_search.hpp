// One search from a set of start nodes, all of them together: which nodes
// the set reaches along one or more edges. Every node is queued at most once.
// The search pushes (marks the successors of each frontier node) or pulls
// (marks each unreached node that has a seen predecessor), whichever the
// stored form of the graph serves in sequence:
//   - push from a queue while the frontier is small; on graphs that allow it,
//     push by one sweep over the nodes in order once the frontier is large,
//     which reads the stored lists in order instead of jumping between them;
//   - pull by sweeps in node order while each sweep pays, then push: a node
//     reached early in a sweep already counts for the nodes after it.
// A graph view gives the search its successors (expand) or its predecessors
// (anySeen); graph/detail/frontier_views.hpp holds them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "graph/adjacency.hpp"
#include "graph/detail/bit_words.hpp"
#include "graph/detail/scratch.hpp"

namespace graph {
namespace detail {

// A set of nodes, one bit each.
class NodeBits {
 public:
  explicit NodeBits(NodeIndex n) : words_(wordsFor(n)), bits_(words_) { bits_.clear(words_); }

  std::size_t wordCount() const { return words_; }
  std::uint64_t word(std::size_t w) const { return bits_[w]; }
  bool has(NodeIndex v) const { return (bits_[static_cast<std::size_t>(v) / kWordBits] & bitOf(v)) != 0; }
  void add(NodeIndex v) { bits_[static_cast<std::size_t>(v) / kWordBits] |= bitOf(v); }
  void remove(NodeIndex v) { bits_[static_cast<std::size_t>(v) / kWordBits] &= ~bitOf(v); }

 private:
  std::size_t words_;
  Scratch<std::uint64_t> bits_;
};

// The bits of word w that stand for nodes of an n-node graph.
inline std::uint64_t nodesInWord(NodeIndex n, std::size_t w) {
  const std::int64_t rest = std::int64_t{n} - static_cast<std::int64_t>(w) * kWordBits;
  return rest >= kWordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << rest) - 1;
}

// Nodes of an n-node graph in word w: 64, or fewer in the last word.
inline int rowsInWord(NodeIndex n, std::size_t w) {
  const std::int64_t rest = std::int64_t{n} - static_cast<std::int64_t>(w) * kWordBits;
  return rest >= kWordBits ? kWordBits : static_cast<int>(rest);
}

// Calls visit(v) for every node v of the set bits of `word`, the word w.
template <class Visit>
void forEachBit(std::uint64_t word, std::size_t w, Visit visit) {
  for (; word != 0; word &= word - 1)
    visit(static_cast<NodeIndex>(w * kWordBits + static_cast<std::size_t>(lowestBit(word))));
}

class FrontierSearch {
 public:
  // Scratch: three sets of n bits and a queue of n node numbers.
  explicit FrontierSearch(NodeIndex n)
      : n_(n), reached_(n), seen_(n), pending_(n), queue_(static_cast<std::size_t>(n)), sweepAt_(n) {}

  // Seen: a start node or a reached one, whose successors are marked or will be.
  const NodeBits& reached() const { return reached_; }
  const NodeBits& seen() const { return seen_; }

  // The 1-based start nodes, each seen and queued once. A number that names
  // no node is skipped: the gateways refuse those before the search.
  void start(const double* nodes, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
      NodeIndex v = 0;
      if (toNodeIndex(nodes[k], static_cast<std::uint64_t>(n_), v) && !seen_.has(v)) {
        seen_.add(v);
        queue_[tail_++] = v;
      }
    }
  }

  // An edge to w: w is reached; a node seen for the first time waits for its
  // successors to be marked, queued or, ahead of a sweep, left to the sweep.
  void reach(NodeIndex w) {
    reached_.add(w);
    if (seen_.has(w)) return;
    seen_.add(w);
    if (w > sweepAt_)
      pending_.add(w);
    else
      queue_[tail_++] = w;
  }

  // Pushes until the frontier is empty. The successors' view: a member
  // expand(u, search) that calls search.reach(w) for successors w of u (it
  // may skip those already reached), and kSweeps, true when the view's lists
  // lie in node order so that a sweep reads them in sequence.
  template <class Successors>
  void push(const Successors& successors) {
    while (head_ < tail_) {
      if (Successors::kSweeps && (tail_ - head_) * kSweepShare >= static_cast<std::size_t>(n_))
        sweep(successors);
      else
        step(successors);
    }
  }

  // Pulls by sweeps, then pushes what is left. The predecessors' view: a
  // member anySeen(v, seen, reads), true when a predecessor of v is in
  // `seen`, which adds the entries it read to `reads`; entries(), the
  // entries of the whole graph; and kPushBuildsRows, true when pushing must
  // first build the rows of the graph, a cost a cheap sweep avoids. The
  // successors' view is made only if the pull stops paying: make() returns it.
  template <class Predecessors, class MakeSuccessors>
  void pullThenPush(const Predecessors& predecessors, MakeSuccessors make) {
    // The start nodes count from the first sweep on: they are no frontier.
    head_ = tail_ = 0;
    const std::uint64_t graphSize = static_cast<std::uint64_t>(n_) + predecessors.entries();
    std::uint64_t reads = 0;
    std::size_t unreached = static_cast<std::size_t>(n_), previous = 0;
    for (;;) {
      const std::uint64_t readsBefore = reads;
      // Every node seen before this sweep has all its successors reached by
      // its end; the nodes it sees become the frontier, should pushing follow.
      head_ = tail_ = 0;
      for (std::size_t w = 0; w < reached_.wordCount(); ++w) {
        const std::uint64_t open = ~reached_.word(w) & nodesInWord(n_, w);
        forEachBit(open, w, [&](NodeIndex v) {
          if (!predecessors.anySeen(v, seen_, reads)) return;
          reached_.add(v);
          --unreached;
          if (seen_.has(v)) return;
          seen_.add(v);
          queue_[tail_++] = v;
        });
      }
      reads += static_cast<std::uint64_t>(reached_.wordCount());
      const std::size_t fresh = tail_;
      if (fresh == 0) return;
      // A sweep pays while the reached set grows fast, takes a large share of
      // what is left, or costs little beside the rows that pushing would
      // build; chains and other deep graphs are pushed instead.
      const bool cheap = Predecessors::kPushBuildsRows && 4 * (reads - readsBefore) < graphSize;
      if (reads > kPullBudget * graphSize || (fresh < 2 * previous && 4 * fresh < unreached && !cheap)) break;
      previous = fresh;
    }
    push(make());
  }

  // The result: 1 for each reached node, 0 elsewhere.
  void write(std::uint8_t* out) const {
    for (NodeIndex v = 0; v < n_; ++v) out[v] = reached_.has(v) ? 1 : 0;
  }

 private:
  // A frontier of at least n / kSweepShare nodes is pushed by a sweep.
  static constexpr std::size_t kSweepShare = 64;
  // Sweeps that pull stop after reading this many times the graph's entries.
  static constexpr std::uint64_t kPullBudget = 4;

  // One level from the queue.
  template <class Successors>
  void step(const Successors& successors) {
    const std::size_t end = tail_;
    for (; head_ < end; ++head_) successors.expand(queue_[head_], *this);
  }

  // The frontier, and every node it makes seen further on, pushed in node
  // order; nodes seen behind the sweep make the next frontier.
  template <class Successors>
  void sweep(const Successors& successors) {
    for (std::size_t k = head_; k < tail_; ++k) pending_.add(queue_[k]);
    head_ = tail_ = 0;
    for (std::size_t w = 0; w < pending_.wordCount(); ++w) {
      // Expanding a node may add nodes after it to this very word.
      for (std::uint64_t word; (word = pending_.word(w)) != 0;) {
        const auto v = static_cast<NodeIndex>(w * kWordBits + static_cast<std::size_t>(lowestBit(word)));
        pending_.remove(v);
        sweepAt_ = v;
        successors.expand(v, *this);
      }
    }
    sweepAt_ = n_;
  }

  NodeIndex n_;
  NodeBits reached_, seen_, pending_;
  Scratch<NodeIndex> queue_;
  std::size_t head_ = 0, tail_ = 0;  // the frontier is queue_[head_, tail_)
  NodeIndex sweepAt_;                // the node a sweep expands; n outside sweeps
};

// The nodes that `nodes` reach, into out (n bytes), by pushing along the
// successors' view.
template <class Successors>
void searchPushing(NodeIndex n, const double* nodes, std::size_t count, std::uint8_t* out,
                   const Successors& successors) {
  if (count == 0 || n == 0) {
    for (NodeIndex v = 0; v < n; ++v) out[v] = 0;
    return;
  }
  FrontierSearch search(n);
  search.start(nodes, count);
  search.push(successors);
  search.write(out);
}

// The same by pulling along the predecessors' view, then pushing along the
// successors' view that make() returns, if the pull stops paying.
template <class Predecessors, class MakeSuccessors>
void searchPulling(NodeIndex n, const double* nodes, std::size_t count, std::uint8_t* out,
                   const Predecessors& predecessors, MakeSuccessors make) {
  if (count == 0 || n == 0) {
    for (NodeIndex v = 0; v < n; ++v) out[v] = 0;
    return;
  }
  FrontierSearch search(n);
  search.start(nodes, count);
  search.pullThenPush(predecessors, make);
  search.write(out);
}

}  // namespace detail
}  // namespace graph
