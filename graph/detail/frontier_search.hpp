// One search from a set of start nodes, all of them together: which nodes
// the set reaches along one or more edges. Every node is expanded at most
// once, a start node at most twice (push() says why). The search pushes (marks the successors of each
// frontier node) or pulls (marks each unreached node that has a seen predecessor), whichever the stored form
// of the graph serves in sequence, as Beamer, Asanovic and Patterson's direction-optimising breadth-first
// search does:
//   - push from a queue while the frontier is small, and by one sweep over
//     the frontier's nodes in order once it is large, which reads the stored
//     lists in order instead of jumping between them;
//   - pull by sweeps in node order while pullingPays() says so, then push: a
//     node reached early in a sweep already counts for the nodes after it.
// The search ends as soon as every node is reached.
//
// A graph view gives the search the edges of each node in one direction;
// graph/detail/frontier_views.hpp holds them. Each view is a small struct that
// copies cheaply; "successors" and "predecessors" are the search's own: a
// search that walks edges backwards takes the graph's predecessors as its
// successors. A view to push with has
//   void expand(NodeIndex u, FrontierSearch& search) const;
//     calls search.reach(w) for every successor w of u; it may leave out
//     those it knows reached (search.reached()).
// A view to pull with has
//   Lookup anySeen(NodeIndex v, const NodeBits& seen) const;
//     whether a predecessor of v is in `seen`, and the entries it read to
//     find out (a dense view counts a word of candidates it tests as 64);
//   std::uint64_t entries() const;
//     the entries of the whole graph, in the same unit;
//   static constexpr bool kPushBuildsRows;
//     true when the view to push with must first be built from the whole
//     graph, a cost that a cheap pull sweep avoids.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>

#include "graph/adjacency.hpp"
#include "graph/detail/bit_words.hpp"
#include "graph/detail/scratch.hpp"

namespace graph {
namespace detail {

// Node v of word w, bit b.
inline NodeIndex nodeAt(std::size_t w, int b) {
  return static_cast<NodeIndex>(w * kWordBits + static_cast<std::size_t>(b));
}

// A set of the nodes of an n-node graph, one bit each. n is a 64-bit count:
// a sparse graph may have 2^31 nodes, one more than a NodeIndex holds.
class NodeBits {
 public:
  explicit NodeBits(std::uint64_t n) : words_(wordsFor(static_cast<std::int64_t>(n))), bits_(words_) {
    bits_.clear(words_);
  }

  std::size_t wordCount() const { return words_; }
  std::uint64_t word(std::size_t w) const { return bits_[w]; }
  bool has(NodeIndex v) const { return (bits_[wordOf(v)] & bit(v)) != 0; }
  void add(NodeIndex v) { bits_[wordOf(v)] |= bit(v); }
  // Adds v; false when it was in the set already.
  bool insert(NodeIndex v) {
    std::uint64_t& word = bits_[wordOf(v)];
    if ((word & bit(v)) != 0) return false;
    word |= bit(v);
    return true;
  }
  void setWord(std::size_t w, std::uint64_t word) { bits_[w] = word; }

 private:
  static std::size_t wordOf(NodeIndex v) { return static_cast<std::size_t>(v) / kWordBits; }
  static std::uint64_t bit(NodeIndex v) {
    return std::uint64_t{1} << (static_cast<std::uint32_t>(v) % kWordBits);
  }

  std::size_t words_;
  Scratch<std::uint64_t> bits_;
};

// The bits of word w that stand for nodes of an n-node graph.
inline std::uint64_t nodesInWord(std::uint64_t n, std::size_t w) {
  const std::uint64_t rest = n - static_cast<std::uint64_t>(w) * kWordBits;
  return rest >= kWordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << rest) - 1;
}

// Calls visit(v) for every node v of the set bits of `word`, the word w.
template <class Visit>
void forEachBit(std::uint64_t word, std::size_t w, Visit visit) {
  for (; word != 0; word &= word - 1) visit(nodeAt(w, lowestBit(word)));
}

// What a pulling view read for one node.
struct Lookup {
  bool found;           // a predecessor is seen
  std::uint64_t reads;  // the entries read to find out
};

// The figures of the pull sweeps so far that decide the direction.
struct PullFigures {
  std::uint64_t fresh = 0;     // nodes the last sweep reached
  std::uint64_t previous = 0;  // nodes the sweep before it reached
  std::uint64_t reads = 0;     // entries the last sweep read
  std::uint64_t allReads = 0;  // entries all sweeps read
  std::uint64_t unreached = 0;
  std::uint64_t graphSize = 0;  // nodes and entries of the graph
  bool pushBuildsRows = false;  // pushing must first build the rows of the graph
};

// Whether another pull sweep pays: the switch from pulling back to pushing of
// the direction-optimising search. As in Beamer's rule, pulling goes on while
// the frontier (the nodes the last sweep reached) grows or is large; and
// while a sweep costs little beside the rows that pushing would first build.
// Chains and other deep graphs, whose sweeps each reach a few nodes, are
// pushed. Beamer pulls while the frontier grows at all or holds n / 24 nodes;
// the tests here are stricter, since a sweep already reaches the nodes after
// each node it reaches: a frontier that stops doubling is a sign of depth.
struct PullRule {
  // A frontier of at least kGrowth times the last one's is growing.
  static constexpr std::uint64_t kGrowth = 2;
  // A frontier of at least 1 / kBeta of the unreached nodes is large.
  static constexpr std::uint64_t kBeta = 4;
  // A sweep that reads under 1 / kCheapShare of the graph is cheap beside
  // building the rows, which reads all of it twice.
  static constexpr std::uint64_t kCheapShare = 4;
  // The sweeps stop for good after reading kBudget times the graph, which
  // bounds the search at O(n + m) whatever the graph.
  static constexpr std::uint64_t kBudget = 4;

  static bool pullingPays(const PullFigures& f) {
    if (f.allReads > kBudget * f.graphSize) return false;
    const bool growing = f.fresh >= kGrowth * f.previous;
    const bool large = kBeta * f.fresh >= f.unreached;
    const bool cheap = f.pushBuildsRows && kCheapShare * f.reads < f.graphSize;
    return growing || large || cheap;
  }
};

// Whether a view asks ahead for what it reads to expand a node:
//   void ahead(NodeIndex v) const;
// the search then calls it for nodes it will soon expand (the next word of a
// sweep, a few nodes ahead in the queue).
template <class View, class = void>
struct ReadsAhead : std::false_type {};
template <class View>
struct ReadsAhead<View, std::void_t<decltype(std::declval<const View&>().ahead(NodeIndex{}))>>
    : std::true_type {};

class FrontierSearch {
 public:
  // Scratch: three sets of n bits and a queue of about n / kSweepShare nodes.
  explicit FrontierSearch(std::uint64_t n)
      : n_(n),
        unreached_(n),
        sweepFrom_((n + kSweepShare - 1) / kSweepShare),
        reached_(n),
        seen_(n),
        expanded_(n),
        mask_(queueCapacity(sweepFrom_) - 1),
        queue_(mask_ + 2) {}

  // The nodes reached along one or more edges so far: the result.
  const NodeBits& reached() const { return reached_; }
  // The reached nodes whose successors are reached or being reached; a
  // start node expanded only as a start is not among them.
  const NodeBits& expanded() const { return expanded_; }

  // The 1-based start nodes, each seen once. A number that names no node is
  // skipped: the gateways refuse those before the search.
  void start(const double* nodes, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
      NodeIndex v = 0;
      if (toNodeIndex(nodes[k], n_, v) && seen_.insert(v) && ++starts_ <= mask_ + 1)
        queue_[tail_++ & mask_] = v;
    }
  }

  // An edge to w: w is reached, and joins the frontier the first time;
  // queued if it lies behind a running sweep and the queue has room. The
  // slot past the ring takes the write of a node not queued, so that the
  // write needs no branch.
  void reach(NodeIndex w) {
    if (!reached_.insert(w)) return;
    --unreached_;
    ++frontier_;
    const bool queued = w < sweepAt_ && tail_ - head_ <= mask_;
    queue_[queued ? tail_ & mask_ : mask_ + 1] = w;
    tail_ += queued ? 1 : 0;
  }

  // Pushes along the successors' view from the start nodes until the
  // frontier is empty or every node is reached. A start node is expanded
  // first as a start, and once more if it is reached: telling the two apart
  // on every edge would cost more than the one more expansion.
  template <class Successors>
  void push(const Successors& successors) {
    if (starts_ <= mask_ + 1) {
      for (std::uint64_t k = 0; k < starts_; ++k) successors.expand(queue_[head_++ & mask_], *this);
    } else {
      head_ = tail_;  // the new frontier's nodes queue behind no start
      for (std::size_t w = 0; w < seen_.wordCount(); ++w)
        forEachBit(seen_.word(w), w, [&](NodeIndex v) {
          successors.expand(v, *this);
        });
    }
    pushFrontier(successors);
  }

  // Pulls along the predecessors' view by sweeps while they pay, then pushes
  // from the nodes the last sweep found, along the view that make() returns.
  // Should make() find no memory for its view, the sweeps go on to the end
  // instead: they need none.
  template <class Predecessors, class MakeSuccessors>
  void pullThenPush(const Predecessors& predecessors, MakeSuccessors make) {
    PullFigures figures;
    figures.graphSize = n_ + predecessors.entries();
    figures.pushBuildsRows = Predecessors::kPushBuildsRows;
    for (bool pushable = true;;) {
      figures.previous = figures.fresh;
      figures.reads = pullSweep(predecessors, figures.fresh);
      figures.allReads += figures.reads;
      figures.unreached = unreached_;
      if (figures.fresh == 0 || unreached_ == 0) return;
      if (!pushable || PullRule::pullingPays(figures)) continue;
      if (pushAlong(make)) return;
      pushable = false;
    }
  }

  // The result: 1 for each reached node, 0 elsewhere.
  void write(std::uint8_t* out) const {
    for (std::size_t w = 0; w < reached_.wordCount(); ++w) {
      const std::uint64_t word = reached_.word(w);
      const int rows = rowsInWord(n_, w);
      std::uint8_t* bytes = out + w * kWordBits;
      for (int b = 0; b < rows; ++b) bytes[b] = static_cast<std::uint8_t>((word >> b) & 1u);
    }
  }

 private:
  // A frontier of at least n / kSweepShare nodes is pushed by a sweep: the
  // sweep's n / 64 words then cost at most one read per node it expands.
  static constexpr std::uint64_t kSweepShare = 64;
  // A view that reads ahead is asked for the queue's node this far ahead.
  static constexpr std::uint64_t kQueueAhead = 8;
  // Outside a sweep: every node lies behind it.
  static constexpr std::int64_t kNoSweep = std::numeric_limits<std::int64_t>::max();

  // The queue holds the frontier while it is smaller than a sweep's: a power
  // of two, so that it is a ring indexed by masking.
  static std::size_t queueCapacity(std::uint64_t frontier) {
    std::size_t capacity = 1;
    while (capacity < frontier) capacity *= 2;
    return capacity;
  }

  // Pushes the frontier: from the queue while it is small, by sweeps while
  // it is large or the queue lacks some of its nodes.
  template <class Successors>
  void pushFrontier(const Successors& successors) {
    while (unreached_ != 0 && frontier_ != 0) {
      if (frontier_ >= sweepFrom_ || head_ == tail_) {
        sweep(successors);
        continue;
      }
      if constexpr (ReadsAhead<Successors>::value) {
        if (tail_ - head_ > kQueueAhead) successors.ahead(queue_[(head_ + kQueueAhead) & mask_]);
      }
      const NodeIndex v = queue_[head_++ & mask_];
      if (!expanded_.insert(v)) continue;  // a sweep took it
      --frontier_;
      successors.expand(v, *this);
    }
  }

  // Every frontier node, and every node it reaches further on, expanded in
  // node order; the nodes reached behind the sweep make the next frontier.
  template <class Successors>
  void sweep(const Successors& successors) {
    head_ = tail_;  // the sweep finds the queue's nodes
    for (std::size_t w = 0; w < reached_.wordCount() && unreached_ != 0; ++w) {
      std::uint64_t expanded = expanded_.word(w);
      if constexpr (ReadsAhead<Successors>::value) {
        if (w + 1 < reached_.wordCount())
          forEachBit(reached_.word(w + 1) & ~expanded_.word(w + 1), w + 1, [&](NodeIndex v) {
            successors.ahead(v);
          });
      }
      // Expanding a node may reach nodes after it in this very word.
      for (std::uint64_t word; unreached_ != 0 && (word = reached_.word(w) & ~expanded) != 0;) {
        const int b = lowestBit(word);
        expanded |= std::uint64_t{1} << b;
        --frontier_;
        const NodeIndex v = nodeAt(w, b);
        sweepAt_ = v;
        successors.expand(v, *this);
      }
      expanded_.setWord(w, expanded);
    }
    sweepAt_ = kNoSweep;
  }

  // One sweep over the unreached nodes in order, marking each with a seen
  // predecessor; returns the entries it read and sets `fresh` to the nodes
  // it reached. Every node seen before the sweep has all its successors
  // reached by its end: only the nodes it reaches make the frontier, should
  // pushing follow.
  template <class Predecessors>
  std::uint64_t pullSweep(const Predecessors& predecessors, std::uint64_t& fresh) {
    head_ = tail_;
    frontier_ = 0;
    const std::uint64_t before = unreached_;
    std::uint64_t reads = reached_.wordCount();
    for (std::size_t w = 0; w < reached_.wordCount(); ++w) {
      const std::uint64_t word = reached_.word(w);
      expanded_.setWord(w, word);
      forEachBit(~word & nodesInWord(n_, w), w, [&](NodeIndex v) {
        const Lookup lookup = predecessors.anySeen(v, seen_);
        reads += lookup.reads;
        if (!lookup.found) return;
        seen_.add(v);
        reach(v);
      });
    }
    fresh = before - unreached_;
    return reads;
  }

  // Pushes the frontier along the view make() returns; false, with nothing
  // changed, when make() finds no memory for it.
  template <class MakeSuccessors>
  bool pushAlong(MakeSuccessors make) {
    std::optional<decltype(make())> successors;
    try {
      successors.emplace(make());
    } catch (const std::bad_alloc&) {
      return false;
    }
    pushFrontier(*successors);
    return true;
  }

  std::uint64_t n_;
  std::uint64_t unreached_;  // nodes not in reached_
  std::uint64_t sweepFrom_;  // the smallest frontier pushed by a sweep
  // Seen: a start node or a reached one; a pull marks the nodes with a seen
  // predecessor. Expanded: a reached node whose successors are reached or
  // being reached. The frontier: the frontier_ nodes reached and not
  // expanded, all of them or the first ones queued in queue_[head_ ...
  // tail_) (positions masked), which may also hold nodes a sweep expanded.
  NodeBits reached_, seen_, expanded_;
  std::uint64_t frontier_ = 0;
  std::uint64_t starts_ = 0;  // distinct start nodes
  std::size_t mask_;
  Scratch<NodeIndex> queue_;
  std::uint64_t head_ = 0, tail_ = 0;
  std::int64_t sweepAt_ = kNoSweep;  // the node a sweep expands
};

// The nodes that `nodes` reach, into out (n bytes), by pushing along the
// successors' view.
template <class Successors>
void searchPushing(std::uint64_t n, const double* nodes, std::size_t count, std::uint8_t* out,
                   const Successors& successors) {
  if (count == 0 || n == 0) {
    for (std::uint64_t v = 0; v < n; ++v) out[v] = 0;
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
void searchPulling(std::uint64_t n, const double* nodes, std::size_t count, std::uint8_t* out,
                   const Predecessors& predecessors, MakeSuccessors make) {
  if (count == 0 || n == 0) {
    for (std::uint64_t v = 0; v < n; ++v) out[v] = 0;
    return;
  }
  FrontierSearch search(n);
  search.start(nodes, count);
  search.pullThenPush(predecessors, make);
  search.write(out);
}

}  // namespace detail
}  // namespace graph
