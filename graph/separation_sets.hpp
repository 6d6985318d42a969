// The node sets X, Y and Z of a separation question as the kernels take them,
// and the check that they are disjoint.
#pragma once

#include <cstddef>
#include <cstdint>

#include "graph/ieee_floats.hpp"

namespace graph {

// `count` 1-based node numbers, each a whole number from 1 to n (the gateway
// checks them); repeats allowed.
struct NodeList {
  const double* nodes;
  std::size_t count;
};

// A node that two of the sets share: the first set (0-based in the order
// given) and the position in it, then the second set and the position in it.
struct SharedNode {
  bool found;
  std::uint64_t node;  // 1-based
  std::size_t firstSet, firstPosition, secondSet, secondPosition;
};

// The first node, in the order the sets and their elements are given, that
// lies in an earlier set too. Takes n bytes of scratch when the sets hold
// more than kFewSetNodes nodes in all, and none otherwise.
constexpr std::size_t kFewSetNodes = 32;
SharedNode findSharedNode(std::uint64_t n, const NodeList* sets, std::size_t setCount);

}  // namespace graph
