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

#include <cstddef>
#include <cstdint>

#include "graph/adjacency.hpp"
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

// Searches the open walks from X. A view offers
//   expand(v, heads, tails, push): push(u, farIsHead) for each neighbour u of v
//   whose edge bears an arrowhead at v (when `heads`) or a tail at v (when
//   `tails`); farIsHead tells the mark at u.
// Marks out[v] = 1 for each node reached outside X and Z when out is not null;
// returns true as soon as a node of Y is reached, when stopAtY. Keeps to the
// nodes marked in `within` when it is not null.
template <class View>
bool searchOpenWalks(View& view, std::size_t n, std::uint8_t* flags, NodeList x, std::uint8_t* out,
                     bool stopAtY, const std::uint8_t* within = nullptr) {
  // Each state is pushed at most once: 2n entries, node << 1 | arrived at head.
  Scratch<std::uint32_t> stack(2 * n);
  std::size_t top = 0;
  const auto push = [&](NodeIndex u, bool atHead) {
    if (within && !within[static_cast<std::size_t>(u)]) return;
    const std::uint8_t seen = atHead ? kArrivedAtHead : kArrivedAtTail;
    std::uint8_t& f = flags[static_cast<std::size_t>(u)];
    if (f & seen) return;
    f = static_cast<std::uint8_t>(f | seen);
    stack[top++] = static_cast<std::uint32_t>(u) << 1 | (atHead ? 1u : 0u);
  };
  // A walk leaves its first node as a non-collider would, and X misses Z.
  for (std::size_t k = 0; k < x.count; ++k) push(static_cast<NodeIndex>(x.nodes[k] - 1.0), false);
  while (top > 0) {
    const std::uint32_t state = stack[--top];
    const auto v = static_cast<NodeIndex>(state >> 1);
    const bool atHead = (state & 1u) != 0;
    const std::uint8_t f = flags[static_cast<std::size_t>(v)];
    if (!(f & (kInX | kInZ))) {
      if (stopAtY && (f & kInY)) return true;
      if (out) out[static_cast<std::size_t>(v)] = 1;
    }
    // Leaving along an edge with an arrowhead at v makes v a collider exactly
    // when the walk came in at an arrowhead too.
    const bool nonColliderOpen = !(f & kInZ);
    const bool colliderOpen = (f & kAncestor) != 0;
    const bool heads = (atHead ? colliderOpen : nonColliderOpen) && !(f & kHeadsPushed);
    const bool tails = nonColliderOpen && !(f & kTailsPushed);
    if (!heads && !tails) continue;
    flags[static_cast<std::size_t>(v)] =
        static_cast<std::uint8_t>(f | (heads ? kHeadsPushed : 0) | (tails ? kTailsPushed : 0));
    view.expand(v, heads, tails, push);
  }
  return false;
}

}  // namespace detail
}  // namespace graph
