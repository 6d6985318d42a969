// Checks and getters of the separation gateways: the node sets X, Y and Z,
// held disjoint, and the edge-mark matrix of a mixed graph.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "boundary.hpp"
#include "edge_mark_inputs.hpp"
#include "graph/m_separation.hpp"
#include "graph/separation_sets.hpp"
#include "graph_inputs.hpp"
#include "messages.hpp"
#include "mex_api.hpp"
#include "node_sets.hpp"
#include "received.hpp"

namespace host {

inline graph::NodeList nodeList(const NodeSet& set) { return {set.nodes, set.count}; }

// Refuses a node that two of the sets share, naming it, both sets and its
// element in each (for a mask, the node itself).
inline void checkDisjoint(std::uint64_t n, std::initializer_list<const NodeSet*> given) {
  constexpr std::size_t kMostSets = 3;  // X, Y and Z
  graph::NodeList sets[kMostSets];
  std::size_t count = 0;
  for (const NodeSet* set : given)
    if (count < kMostSets) sets[count++] = nodeList(*set);
  const graph::SharedNode shared = graph::findSharedNode(n, sets, count);
  if (!shared.found) return;
  const NodeSet& first = *given.begin()[shared.firstSet];
  const NodeSet& second = *given.begin()[shared.secondSet];
  refuseSaying(kSetsOverlap.id, "%s Node %llu is in both %s and %s (%s(%llu) and %s(%llu)).",
               kSetsOverlap.text, static_cast<unsigned long long>(shared.node), first.name(), second.name(),
               first.name(), static_cast<unsigned long long>(first.elementOf(shared.firstPosition)),
               second.name(), static_cast<unsigned long long>(second.elementOf(shared.secondPosition)));
}

// Refuses an edge-mark matrix with a defect, naming the entry (1-based), its
// value and, for a mark without its mirror, the mirror entry.
inline void checkMarks(const graph::MarkDefect& defect) {
  using Kind = graph::MarkDefect::Kind;
  const auto r = static_cast<unsigned long long>(defect.row + 1);
  const auto c = static_cast<unsigned long long>(defect.column + 1);
  const NumberText value = numberText(defect.value);
  switch (defect.kind) {
    case Kind::None:
      return;
    case Kind::Diagonal:
      refuseSaying(kDiagonalMark.id, "%s M(%llu,%llu) is %s.", kDiagonalMark.text, r, c, value.text);
    case Kind::Circle:
      refuseSaying(kCircleMark.id, "%s M(%llu,%llu) is 1.", kCircleMark.text, r, c);
    case Kind::NotMark:
      refuseSaying(kNotEdgeMark.id, "%s M(%llu,%llu) is %s.", kNotEdgeMark.text, r, c, value.text);
    case Kind::Unmirrored:
      refuseSaying(kUnmirroredMark.id, "%s M(%llu,%llu) is %s but M(%llu,%llu) is 0.", kUnmirroredMark.text,
                   r, c, value.text, c, r);
  }
}

// Square, real, double, sparse or not: the edge-mark matrix of a mixed graph.
inline void checkSquareMarks(const mxArray* a) {
  if (isSquare(a) && isDouble(a) && !isComplex(a)) return;
  const char* hint =
      isSquare(a) && !isComplex(a) && isOtherNumeric(a) ? "; double(M) holds the same marks" : "";
  refuseSaying(kMarkMatrix.id, "%s M is %s%s.", kMarkMatrix.text, arrayText(a).text, hint);
}

}  // namespace host
