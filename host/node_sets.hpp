// The node sets of the set queries and later functions (nodes, avoid, X, Y,
// Z): 1-based node numbers (a full real double vector in any orientation, or
// empty), or a logical vector of exactly n elements, true at the nodes of the
// set. Every element is checked before the result exists, so no search starts
// outside the graph; a refusal names the set, says which element it was and
// what it held.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "boundary.hpp"
#include "graph/adjacency.hpp"
#include "messages.hpp"
#include "mex_api.hpp"
#include "received.hpp"

namespace host {

// How many dimensions of a differ from 1, read from the dimensions themselves:
// mxGetN folds the trailing ones into one column count.
inline std::uint64_t dimensionsOtherThanOne(const mxArray* a) {
  std::uint64_t count = 0;
  for (std::uint64_t k = 0; k < dimensionCount(a); ++k)
    if (dimension(a, k) != 1) ++count;
  return count;
}

// The nodes as the kernels take them: `count` 1-based node numbers at
// `nodes`, the input's own elements or, for a logical mask, the numbers of its
// true elements, held here. Built in place (getNodeSet), never copied, so
// `nodes` stays valid for as long as the set lives.
class NodeSet {
 public:
  // `name` is the set's name in the call and `graph` the graph's, as its
  // refusals say them.
  NodeSet(const mxArray* a, std::uint64_t n, const char* name = "nodes", const char* graph = "G")
      : name_(name), graph_(graph) {
    checkClassAndShape(a);
    if (isLogical(a))
      readMask(a, n);
    else
      readNumbers(a, n);
  }
  // The empty set, for a set the call leaves out.
  NodeSet() : name_("nodes"), graph_("G") {}
  NodeSet(const NodeSet&) = delete;
  NodeSet& operator=(const NodeSet&) = delete;

  const double* nodes = nullptr;
  std::size_t count = 0;

  const char* name() const { return name_; }

  // The 1-based element of the input that put nodes[k] in the set, as a
  // refusal names it: k + 1 for node numbers, the node itself for a mask.
  std::uint64_t elementOf(std::size_t k) const {
    return fromMask_ ? static_cast<std::uint64_t>(nodes[k]) : static_cast<std::uint64_t>(k) + 1;
  }

 private:
  // The fixed sentence of a refusal, with this set's name in it.
  struct Sentence {
    char text[200];
  };
  Sentence sentence(const char* format) const {
    Sentence s;
    std::snprintf(s.text, sizeof s.text, format, name_);
    return s;
  }

  void checkClassAndShape(const mxArray* a) const {
    if (isSparse(a) || isComplex(a) || !(isDouble(a) || isLogical(a))) {
      const char* hint = isComplex(a)        ? ""
                         : isSparse(a)       ? "; full(%s) holds the same elements"
                         : isOtherNumeric(a) ? "; double(%s) holds the same numbers"
                                             : "";
      refuseSaying(kNodesNotDouble.id, "%s %s is %s%s.", sentence(kNodeSetSentence).text, name_,
                   arrayText(a).text, sentence(hint).text);
    }
    if (!isEmpty(a) && dimensionsOtherThanOne(a) > 1)
      refuseSaying(kNodesNotVector.id, "%s %s is %s; %s(:) lists its elements.",
                   sentence(kNodeSetSentence).text, name_, arrayText(a).text, name_);
  }

  void readMask(const mxArray* a, std::uint64_t n) {
    const std::uint64_t length = elementCount(a);
    if (length != n)
      refuseSaying(kMaskLength.id,
                   "%s %s is logical with numel(%s) %llu, but %s has %llu nodes; find(%s) gives the node "
                   "numbers it marks.",
                   sentence(kNodeSetSentence).text, name_, name_, static_cast<unsigned long long>(length),
                   graph_, static_cast<unsigned long long>(n), name_);
    const std::uint8_t* mask = logicalData(a);
    std::size_t marked = 0;
    for (std::uint64_t k = 0; k < length; ++k) marked += mask[k] != 0 ? 1 : 0;
    marked_.reserve(marked);
    for (std::uint64_t k = 0; k < length; ++k)
      if (mask[k] != 0) marked_.push_back(static_cast<double>(k + 1));
    nodes = marked_.data();
    count = marked_.size();
    fromMask_ = true;
  }

  void readNumbers(const mxArray* a, std::uint64_t n) {
    const double* numbers = doubleData(a);
    const std::uint64_t length = elementCount(a);
    for (std::uint64_t k = 0; k < length; ++k) {
      const double v = numbers[k];
      graph::NodeIndex node = 0;
      if (graph::toNodeIndex(v, n, node) && static_cast<double>(node) + 1.0 == v) continue;
      const unsigned long long position = k + 1;
      if (std::isnan(v) || std::floor(v) != v)
        refuseSaying(kNodeNotWhole.id, "%s %s(%llu) is %s.", sentence(kNodeNumberSentence).text, name_,
                     position, numberText(v).text);
      refuseSaying(kNodeOutOfRange.id, "%s %s(%llu) is %s and %s has %llu nodes.",
                   sentence(kNodeNumberSentence).text, name_, position, numberText(v).text, graph_,
                   static_cast<unsigned long long>(n));
    }
    nodes = numbers;
    count = static_cast<std::size_t>(length);
  }

  const char* name_;
  const char* graph_;
  std::vector<double> marked_;
  bool fromMask_ = false;
};

// C++17 builds the set in the caller's variable: nothing is copied.
inline NodeSet getNodeSet(const mxArray* a, std::uint64_t n, const char* name = "nodes",
                          const char* graph = "G") {
  return NodeSet(a, n, name, graph);
}

}  // namespace host
