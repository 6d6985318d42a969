// Checks and getters of the separation gateways: the node sets X, Y and Z,
// held disjoint, and the edge-mark matrix of a mixed graph.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "boundary.hpp"
#include "graph/m_separation.hpp"
#include "graph/separation_sets.hpp"
#include "graph_inputs.hpp"
#include "messages.hpp"
#include "mex_api.hpp"

namespace host {

inline graph::NodeList getNodeList(const mxArray* a, std::uint64_t n) {
  const NodeSet set = getNodeSet(a, n);
  return {set.nodes, set.count};
}

// Refuses a node that two of the sets share, naming it, both sets and its
// position in each. names[k] names sets[k].
inline void checkDisjoint(std::uint64_t n, const graph::NodeList* sets, const char* const* names,
                          std::size_t count) {
  const graph::SharedNode shared = graph::findSharedNode(n, sets, count);
  if (!shared.found) return;
  const char* first = names[shared.firstSet];
  const char* second = names[shared.secondSet];
  refuseSaying(kSetsOverlap.id, kSetsOverlap.text, static_cast<unsigned long long>(shared.node), first,
               second, first, static_cast<unsigned long long>(shared.firstPosition + 1), second,
               static_cast<unsigned long long>(shared.secondPosition + 1));
}

// An edge mark as the messages show it: NaN and the infinities by name (the C
// libraries spell them differently), else the shortest digits that give the
// value back.
struct MarkText {
  char text[32];
};

inline MarkText markText(double value) {
  MarkText out{};
  if (std::isnan(value)) {
    std::snprintf(out.text, sizeof out.text, "NaN");
  } else if (std::isinf(value)) {
    std::snprintf(out.text, sizeof out.text, value > 0 ? "Inf" : "-Inf");
  } else {
    std::snprintf(out.text, sizeof out.text, "%.15g", value);
    if (std::strtod(out.text, nullptr) != value) std::snprintf(out.text, sizeof out.text, "%.17g", value);
  }
  return out;
}

// Refuses an edge-mark matrix with a defect, naming the entry (1-based), its
// value and, for a mark without its mirror, the mirror entry.
inline void checkMarks(const graph::MarkDefect& defect) {
  using Kind = graph::MarkDefect::Kind;
  const auto r = static_cast<unsigned long long>(defect.row + 1);
  const auto c = static_cast<unsigned long long>(defect.column + 1);
  const MarkText value = markText(defect.value);
  switch (defect.kind) {
    case Kind::None:
      return;
    case Kind::Diagonal:
      refuseSaying(kDiagonalMark.id, kDiagonalMark.text, r, c, value.text);
    case Kind::Circle:
      refuseSaying(kCircleMark.id, kCircleMark.text, r, c);
    case Kind::NotMark:
      refuseSaying(kNotEdgeMark.id, kNotEdgeMark.text, r, c, value.text);
    case Kind::Unmirrored:
      refuseSaying(kUnmirroredMark.id, kUnmirroredMark.text, r, c, value.text, c, r);
  }
}

// Square, real, double, sparse or not: the edge-mark matrix of a mixed graph.
inline void checkSquareMarks(const mxArray* a) {
  if (!isSquare(a) || !isDouble(a) || isComplex(a)) refuse(kMarkMatrix);
}

inline graph::CscMarks<mwIndex> getCscMarks(const mxArray* m, std::uint64_t n) {
  return {n, columnStarts(m), rowNumbers(m), doubleData(m)};
}

}  // namespace host
