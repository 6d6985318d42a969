// The reachability search of d- and m-separation (the "Bayes ball"): a walk
// from X is open given Z when every node it passes is either a collider (an
// arrowhead on both sides) in An(Z), or a non-collider outside Z. Whether a
// node lets the walk go on depends only on the mark at which the walk came in,
// so the search runs over the at most 2n states (node, arrived at an arrowhead
// or at a tail), each entered once: O(n + m) for views that list a node's
// neighbours in time proportional to their number. An open walk exists
// exactly when an open path does, so the walk search answers the path
// question. No recursion: the states wait on an explicit stack.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "graph/adjacency.hpp"
#include "graph/detail/bit_words.hpp"
#include "graph/detail/scratch.hpp"
#include "graph/separation_sets.hpp"

namespace graph {
namespace detail {

// One byte per node. kAncestor is bit 0 so that a set search writing 0 or 1
// per node leaves An(Z) in place.
constexpr std::uint8_t kAncestor = 1;  // in Z or an ancestor of a node of Z
constexpr std::uint8_t kInZ = 2;
constexpr std::uint8_t kInX = 4;
constexpr std::uint8_t kInY = 8;
constexpr std::uint8_t kArrivedAtHead = 16;
constexpr std::uint8_t kArrivedAtTail = 32;
// The neighbours along edges with an arrowhead, or a tail, at the node have
// been pushed: whichever state comes to the node, they are pushed alike.
constexpr std::uint8_t kHeadsPushed = 64;
constexpr std::uint8_t kTailsPushed = 128;

// Sets `bit` on the nodes of `set` (checked 1-based numbers).
inline void markSet(std::uint8_t* flags, NodeList set, std::uint8_t bit) {
  for (std::size_t k = 0; k < set.count; ++k) flags[static_cast<std::size_t>(set.nodes[k]) - 1] |= bit;
}

// flags holds kAncestor for An(Z) minus Z, as the set search leaves it; adds
// Z to it and marks the three sets.
inline void markSets(std::uint8_t* flags, NodeList x, NodeList y, NodeList z) {
  markSet(flags, z, kInZ | kAncestor);
  markSet(flags, x, kInX);
  markSet(flags, y, kInY);
}

// A view may ask for a node's lists ahead of their use:
//   prefetch(v): the start of v's lists (a column start);
//   prefetchEntries(v): the lists themselves, once their start is at hand.
// Nodes taken in no order (a queue, or a sweep's scattered waiting nodes)
// otherwise wait on those cache misses one after the other.
template <class View, class = void>
struct Prefetches : std::false_type {};
template <class View>
struct Prefetches<View, std::void_t<decltype(std::declval<const View&>().prefetchEntries(NodeIndex{}))>>
    : std::true_type {};

// How far ahead the lists are asked for, in nodes to expand: the starts
// twice as far as the entries, whose addresses they give.
constexpr std::size_t kEntriesAhead = 8;

// Asks `view` for the lists of the nodes list[next + kEntriesAhead] and the
// start of list[next + 2 kEntriesAhead], those that exist below count.
template <class View>
void prefetchAhead(const View& view, const std::uint32_t* list, std::size_t next, std::size_t count) {
  if constexpr (Prefetches<View>::value) {
    if (next + 2 * kEntriesAhead < count)
      view.prefetch(static_cast<NodeIndex>(list[next + 2 * kEntriesAhead]));
    if (next + kEntriesAhead < count)
      view.prefetchEntries(static_cast<NodeIndex>(list[next + kEntriesAhead]));
  }
}

// Marks `bit` in marks on the nodes of `seeds` and their ancestors, and
// appends each node newly marked to list[count ...]; returns the new count.
// The parents of v: the neighbours that view.expand(v, true, false, push)
// pushes with a tail at their end (u -> v). No node is listed twice. A plain
// breadth-first search: its cost is that of the ancestors it finds, with no
// pass over all n nodes; the list tells which columns come next, so they are
// asked for ahead.
template <class View>
std::size_t markAncestors(View& view, NodeList seeds, std::uint8_t* marks, std::uint8_t bit,
                          std::uint32_t* list, std::size_t count) {
  const auto add = [&](NodeIndex u, bool farIsHead) {
    std::uint8_t& mark = marks[static_cast<std::size_t>(u)];
    if (farIsHead || (mark & bit)) return;
    mark = static_cast<std::uint8_t>(mark | bit);
    list[count++] = static_cast<std::uint32_t>(u);
  };
  for (std::size_t k = 0; k < seeds.count; ++k) add(static_cast<NodeIndex>(seeds.nodes[k] - 1.0), false);
  for (std::size_t next = 0; next < count; ++next) {
    prefetchAhead(view, list, next, count);
    view.expand(static_cast<NodeIndex>(list[next]), true, false, add);
  }
  return count;
}

// The waiting nodes of a sweep ahead of it, in node order, for a view that
// prefetches: a cursor over the waiting bits asks for each node's start as
// it passes it, and for its entries kEntriesAhead nodes later. Nodes that
// start waiting between the sweep and the cursor are expanded unasked.
template <class View>
class SweepAhead {
 public:
  SweepAhead(const View& view, const std::uint64_t* waiting, std::size_t words)
      : view_(view), waiting_(waiting), words_(words), bits_(words == 0 ? 0 : waiting[0]) {
    for (std::size_t k = 0; k < 2 * kEntriesAhead; ++k) advance();
  }

  // The sweep takes a node of word w.
  void step(std::size_t w) {
    if (word_ < w) {  // the cursor fell behind: it starts again at the sweep
      word_ = w;
      bits_ = waiting_[w];
      first_ = last_;
    }
    advance();
  }

 private:
  void advance() {
    while (bits_ == 0) {
      if (++word_ >= words_) return;
      bits_ = waiting_[word_];
    }
    const std::size_t v = word_ * kWordBits + static_cast<std::size_t>(lowestBit(bits_));
    bits_ &= bits_ - 1;
    view_.prefetch(static_cast<NodeIndex>(v));
    ring_[last_++ % kRing] = static_cast<std::uint32_t>(v);
    if (last_ - first_ > kEntriesAhead)
      view_.prefetchEntries(static_cast<NodeIndex>(ring_[first_++ % kRing]));
  }

  static constexpr std::size_t kRing = 2 * kEntriesAhead;
  const View& view_;
  const std::uint64_t* waiting_;
  std::size_t words_, word_ = 0;
  std::uint64_t bits_;
  std::uint32_t ring_[kRing];
  std::size_t first_ = 0, last_ = 0;
};

// For a view that does not prefetch.
template <class View>
struct NoSweepAhead {
  NoSweepAhead(const View&, const std::uint64_t*, std::size_t) {}
  void step(std::size_t) {}
};

// Searches the open walks from X. A view offers
//   expand(v, heads, tails, push): push(u, farIsHead) for each neighbour u of v
//   whose edge bears an arrowhead at v (when `heads`) or a tail at v (when
//   `tails`); farIsHead tells the mark at u.
// Sets out[v] to 1 for each node reached outside X and Z, and to 0 elsewhere,
// when out is not null (n bytes); returns true as soon as a node of Y is reached, when stopAtY. Keeps to the
// nodes marked in `within` when it is not null.
//
// A node waits to be expanded from the time it is reached in a new state;
// expanding it serves every state it is in. The waiting nodes come off a
// queue while they are few, and by a sweep in node order once they are many,
// as the set searches push a large frontier: the sweep reads the views'
// lists in order instead of jumping between them, and finds the nodes
// reached ahead of it in the same pass. A queue, not a stack: taken
// first-in first-out, the waiting nodes grow to a sweep's worth as a
// breadth-first frontier does, while a stack, taken depth first, keeps them
// few and the whole walk in no order.
template <class View>
bool searchOpenWalks(View& view, std::size_t n, std::uint8_t* flags, NodeList x, std::uint8_t* out,
                     bool stopAtY, const std::uint8_t* within = nullptr) {
  // A node waits at most once for each state: 2n in the queue in all.
  Scratch<std::uint32_t> queue(2 * n);
  const std::size_t words = wordsFor(static_cast<std::int64_t>(n));
  Scratch<std::uint64_t> waiting(words);
  waiting.clear(words);
  // Waiting nodes of at least a 256th of n are swept: the sweep's n / 64
  // words then cost at most four reads per node it expands.
  const std::size_t sweepFrom = std::max<std::size_t>(n / (4 * kWordBits), kWordBits);
  std::size_t head = 0, tail = 0, waitingCount = 0;
  bool reachedY = false;
  const auto push = [&](NodeIndex u, bool atHead) {
    const auto v = static_cast<std::size_t>(u);
    if (within && !within[v]) return;
    const std::uint8_t state = atHead ? kArrivedAtHead : kArrivedAtTail;
    const std::uint8_t f = flags[v];
    if (f & state) return;
    flags[v] = static_cast<std::uint8_t>(f | state);
    reachedY = reachedY || (f & kInY) != 0;
    std::uint64_t& word = waiting[v / kWordBits];
    const std::uint64_t bit = std::uint64_t{1} << (v % kWordBits);
    if (word & bit) return;  // its expansion will find the new state
    word |= bit;
    ++waitingCount;
    queue[tail++] = static_cast<std::uint32_t>(v);
  };
  // Leaving along an edge with an arrowhead at v makes v a collider exactly
  // when the walk came in at an arrowhead too.
  const auto expand = [&](std::size_t v) {
    const std::uint8_t f = flags[v];
    const bool nonColliderOpen = !(f & kInZ);
    const bool colliderOpen = (f & kAncestor) != 0;
    const bool heads =
        (((f & kArrivedAtTail) && nonColliderOpen) || ((f & kArrivedAtHead) && colliderOpen)) &&
        !(f & kHeadsPushed);
    const bool tails = nonColliderOpen && !(f & kTailsPushed);
    if (!heads && !tails) return;
    flags[v] = static_cast<std::uint8_t>(f | (heads ? kHeadsPushed : 0) | (tails ? kTailsPushed : 0));
    view.expand(static_cast<NodeIndex>(v), heads, tails, push);
  };
  using Ahead = std::conditional_t<Prefetches<View>::value, SweepAhead<View>, NoSweepAhead<View>>;
  // A walk leaves its first node as a non-collider would, and X misses Z.
  for (std::size_t k = 0; k < x.count; ++k) push(static_cast<NodeIndex>(x.nodes[k] - 1.0), false);
  while (waitingCount > 0 && !(stopAtY && reachedY)) {
    if (waitingCount >= sweepFrom || head == tail) {
      head = tail = 0;  // the sweep finds the queued nodes; those reached behind it are queued anew
      Ahead ahead(view, waiting.get(), words);
      for (std::size_t w = 0; w < words && !(stopAtY && reachedY); ++w)
        for (std::uint64_t word; (word = waiting[w]) != 0;) {
          const int b = lowestBit(word);
          waiting[w] = word & (word - 1);
          --waitingCount;
          ahead.step(w);
          expand(w * kWordBits + static_cast<std::size_t>(b));
        }
      continue;
    }
    prefetchAhead(view, queue.get(), head, tail);
    const std::size_t v = queue[head++];
    std::uint64_t& word = waiting[v / kWordBits];
    const std::uint64_t bit = std::uint64_t{1} << (v % kWordBits);
    if (!(word & bit)) continue;  // a sweep took it
    word &= ~bit;
    --waitingCount;
    expand(v);
  }
  if (stopAtY && reachedY) return true;
  // The nodes reached, in order: cheaper than a write at each one reached.
  if (out)
    for (std::size_t v = 0; v < n; ++v)
      out[v] = (flags[v] & (kArrivedAtHead | kArrivedAtTail)) && !(flags[v] & (kInX | kInZ)) ? 1 : 0;
  return false;
}

}  // namespace detail
}  // namespace graph
