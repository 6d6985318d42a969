// m-separation in a mixed graph given by its edge marks: M(r, c) is the mark at
// c's end of the edge between r and c, 0 no edge, 2 an arrowhead, 3 a tail (so
// r -> c is M(r, c) = 2 with M(c, r) = 3, r <-> c both 2, r -- c both 3). A
// node v is a collider on a path u *-> v <-* w when M(u, v) = 2 and
// M(w, v) = 2; a path is open given Z when each collider lies in An(Z), Z and
// its ancestors along directed edges, and each other node lies outside Z. A
// circle (1) is refused: m-separation is not defined on a PAG.
//
// An undirected edge r -- c is read as the canonical DAG reads it, a child of
// r and c in the conditioning set: r and c and their ancestors count as
// ancestors of Z. In a MAG, or any graph where no end of an undirected edge
// bears an arrowhead, no such node can be a collider and the answer is the
// textbook one; in other graphs the reading is what makes the open walks,
// which may pass an undirected edge both ways, agree with Lauritzen's
// criterion on the canonical DAG.
//
// One set search for An(Z), then one search over the states (node, arrived
// at an arrowhead or at a tail).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "graph/adjacency.hpp"
#include "graph/csc_marks.hpp"
#include "graph/separation_sets.hpp"

namespace graph {

// The first entry of an edge-mark matrix that is not a mark of a mixed graph.
struct MarkDefect {
  enum class Kind {
    None,
    Diagonal,    // a non-zero entry on the diagonal
    Circle,      // the value 1
    NotMark,     // any value other than 0, 1, 2, 3 (NaN included)
    Unmirrored,  // a mark whose mirror entry (column, row) is 0
  };
  Kind kind;
  std::uint64_t row, column;  // 0-based
  double value;
};

// The first value fault (Diagonal, Circle, NotMark) in column-major order,
// else the first Unmirrored mark in that order; Kind::None when there is none.
MarkDefect findMarkDefect(const DenseAdjacency<double>& marks);

// A dense edge-mark matrix checked once (findMarkDefect's order), with the
// ends of its undirected edges noted. For marks without a defect, X, Y and Z
// disjoint, out of n bytes: connected sets out[v] = 1 for each node v outside
// X and Z that an open path from a node of X reaches, else 0; separated is
// true when no node of Y is so reached, and stops at the first one.
class DenseMarks {
 public:
  explicit DenseMarks(const DenseAdjacency<double>& marks);
  const MarkDefect& defect() const { return defect_; }

  void connected(NodeList x, NodeList z, std::uint8_t* out) const;
  bool separated(NodeList x, NodeList y, NodeList z) const;

 private:
  bool search(NodeList x, NodeList y, NodeList z, std::uint8_t* out) const;

  DenseAdjacency<double> marks_;
  std::vector<double> undirectedEnds_;  // 1-based, each once
  MarkDefect defect_;
};

// A sparse edge-mark matrix checked once, with the mark at the far end of
// each stored entry found once, so that the searches read a node's
// neighbours and both marks of each edge along its column; the searches as
// DenseMarks's.
template <class Index>
class SparseMarks {
 public:
  // Reads every entry; defect() tells the first fault, as findMarkDefect
  // orders them. Keeps m bytes, and the list of the ends of the undirected
  // edges. Scratch while checking: 4 n bytes for a symmetric pattern with
  // rows increasing, as hosts store them; about 17 n + 5 m more otherwise.
  explicit SparseMarks(const CscMarks<Index>& marks);
  ~SparseMarks();
  const MarkDefect& defect() const { return defect_; }

  void connected(NodeList x, NodeList z, std::uint8_t* out) const;
  bool separated(NodeList x, NodeList y, NodeList z) const;

 private:
  bool search(NodeList x, NodeList y, NodeList z, std::uint8_t* out) const;
  void noteUndirectedEnds();
  std::size_t begin(std::size_t c) const { return static_cast<std::size_t>(marks_.pattern.jc[c]); }
  std::size_t end(std::size_t c) const { return static_cast<std::size_t>(marks_.pattern.jc[c + 1]); }
  std::size_t row(std::size_t k) const { return static_cast<std::size_t>(marks_.pattern.ir[k]); }

  CscMarks<Index> marks_;
  MarkDefect defect_;
  // Both marks of stored entry k's edge (detail::pairMarks's codes).
  std::unique_ptr<std::uint8_t[]> ends_;
  // The nodes at an end of an undirected edge, each once.
  std::vector<NodeIndex> undirectedEnds_;
};

}  // namespace graph
