#include "m_separation.hpp"

#include <algorithm>
#include <cstring>

#include "graph/detail/edge_marks.hpp"
#include "graph/detail/entry_words.hpp"
#include "graph/detail/open_paths.hpp"
#include "graph/detail/scratch.hpp"

namespace graph {
namespace {

// The fault of one entry (r, c) taken alone, or Kind::None.
// Every test reads the bits of the entry (detail::isNonZero, isExactly), so
// that no floating-point option changes what NaN is.
MarkDefect::Kind entryFault(std::uint64_t r, std::uint64_t c, double value) {
  if (!detail::isNonZero(value)) return MarkDefect::Kind::None;
  if (r == c) return MarkDefect::Kind::Diagonal;
  if (detail::isExactly(value, 1.0)) return MarkDefect::Kind::Circle;
  if (!detail::isExactly(value, kArrowhead) && !detail::isExactly(value, kTail))
    return MarkDefect::Kind::NotMark;
  return MarkDefect::Kind::None;
}

bool isHead(double value) { return detail::isExactly(value, kArrowhead); }
bool isTail(double value) { return detail::isExactly(value, kTail); }

// The neighbours of v along column v: the mark at v is M(u, v), the mark at u
// is M(v, u), read only for an edge the search follows.
class DenseMarkView {
 public:
  explicit DenseMarkView(const DenseAdjacency<double>& marks) : a_(marks) {}

  template <class Push>
  void expand(NodeIndex v, bool heads, bool tails, Push& push) const {
    const double* column = a_.column(v);
    for (NodeIndex first = 0; first < a_.n; first += kWordBits) {
      const int count = static_cast<int>(std::min<std::int64_t>(kWordBits, a_.n - first));
      for (std::uint64_t word = detail::nonZeroWord(column + first, count); word != 0; word &= word - 1) {
        const NodeIndex u = first + static_cast<NodeIndex>(lowestBit(word));
        if (isHead(column[u]) ? heads : tails) push(u, isHead(a_.at(v, u)));
      }
    }
  }

 private:
  DenseAdjacency<double> a_;
};

// The marks of each stored entry, both ends in one byte.
constexpr std::uint8_t kEdge = 1;      // the entry is a mark, not a stored 0
constexpr std::uint8_t kNearHead = 2;  // an arrowhead at the entry's column
constexpr std::uint8_t kFarHead = 4;   // an arrowhead at the entry's row

template <class Index>
class SparseMarkView {
 public:
  SparseMarkView(const CscMarks<Index>& marks, const std::uint8_t* ends) : m_(marks), ends_(ends) {}

  template <class Push>
  void expand(NodeIndex v, bool heads, bool tails, Push& push) const {
    const auto end = static_cast<std::size_t>(m_.pattern.jc[static_cast<std::size_t>(v) + 1]);
    for (auto k = static_cast<std::size_t>(m_.pattern.jc[static_cast<std::size_t>(v)]); k < end; ++k) {
      const std::uint8_t e = ends_[k];
      if (!(e & kEdge)) continue;
      if (e & kNearHead ? heads : tails) push(static_cast<NodeIndex>(m_.pattern.ir[k]), (e & kFarHead) != 0);
    }
  }

 private:
  CscMarks<Index> m_;
  const std::uint8_t* ends_;
};

}  // namespace

namespace {

// The first value fault in column order, else the first mark whose mirror is
// 0; each column with a tail whose mirror is a tail too, once, in ends.
MarkDefect scanMarks(const DenseAdjacency<double>& marks, std::vector<double>* ends) {
  MarkDefect unmirrored{MarkDefect::Kind::None, 0, 0, 0.0};
  const auto n = static_cast<std::uint64_t>(marks.n);
  for (std::uint64_t c = 0; c < n; ++c) {
    const double* column = marks.column(static_cast<NodeIndex>(c));
    bool undirected = false;
    // Most entries are 0: a word of 64 tests finds the others.
    for (std::uint64_t first = 0; first < n; first += kWordBits) {
      const int count = static_cast<int>(std::min<std::uint64_t>(kWordBits, n - first));
      for (std::uint64_t word = detail::nonZeroWord(column + first, count); word != 0; word &= word - 1) {
        const std::uint64_t r = first + static_cast<std::uint64_t>(lowestBit(word));
        const double value = column[r];
        const MarkDefect::Kind fault = entryFault(r, c, value);
        if (fault != MarkDefect::Kind::None) return {fault, r, c, value};
        const double mirror = marks.at(static_cast<NodeIndex>(c), static_cast<NodeIndex>(r));
        if (unmirrored.kind == MarkDefect::Kind::None && !detail::isNonZero(mirror))
          unmirrored = {MarkDefect::Kind::Unmirrored, r, c, value};
        undirected = undirected || (isTail(value) && isTail(mirror));
      }
    }
    if (undirected && ends) ends->push_back(static_cast<double>(c) + 1.0);
  }
  return unmirrored;
}

}  // namespace

MarkDefect findMarkDefect(const DenseAdjacency<double>& marks) { return scanMarks(marks, nullptr); }

DenseMarks::DenseMarks(const DenseAdjacency<double>& marks)
    : marks_(marks), defect_(scanMarks(marks, &undirectedEnds_)) {}

bool DenseMarks::search(NodeList x, NodeList y, NodeList z, std::uint8_t* out) const {
  const auto n = static_cast<std::size_t>(marks_.n);
  if (out) std::memset(out, 0, n);
  if (x.count == 0 || (!out && y.count == 0)) return false;
  Scratch<std::uint8_t> flags(n);
  flags.clear(n);
  // An(Z), with the ends of the undirected edges among the seeds, as their
  // selection child would make them in the canonical DAG.
  DenseMarkView view(marks_);
  {
    Scratch<std::uint32_t> ancestors(n);  // freed before the walk's own scratch is taken
    const std::size_t count =
        detail::markAncestors(view, z, flags.get(), detail::kAncestor, ancestors.get(), 0);
    detail::markAncestors(view, NodeList{undirectedEnds_.data(), undirectedEnds_.size()}, flags.get(),
                          detail::kAncestor, ancestors.get(), count);
  }
  detail::markSets(flags.get(), x, y, z);
  return detail::searchOpenWalks(view, n, flags.get(), x, out, !out);
}

void DenseMarks::connected(NodeList x, NodeList z, std::uint8_t* out) const {
  search(x, NodeList{nullptr, 0}, z, out);
}

bool DenseMarks::separated(NodeList x, NodeList y, NodeList z) const { return !search(x, y, z, nullptr); }

template <class Index>
SparseMarks<Index>::SparseMarks(const CscMarks<Index>& marks)
    : marks_(marks), defect_{MarkDefect::Kind::None, 0, 0, 0.0} {
  const auto n = static_cast<std::size_t>(marks.pattern.n);
  const auto m = static_cast<std::size_t>(marks.pattern.jc[n]);
  ends_.reset(new std::uint8_t[m == 0 ? 1 : m]);
  // Either leaves ends_[k] the mark of the mirror of entry k: 0 none, 1 a
  // tail, 2 an arrowhead.
  if (!matchSymmetric()) matchByRows();
  if (defect_.kind != MarkDefect::Kind::None) return;
  for (std::size_t c = 0; c < n; ++c) {
    bool undirected = false;
    for (std::size_t k = begin(c); k < end(c); ++k) {
      const double near = marks.values[k];
      const std::uint8_t far = ends_[k];
      ends_[k] =
          !detail::isNonZero(near)
              ? 0
              : static_cast<std::uint8_t>(kEdge | (isHead(near) ? kNearHead : 0) | (far == 2 ? kFarHead : 0));
      undirected = undirected || (isTail(near) && far == 1);
    }
    if (undirected) undirectedEnds_.push_back(static_cast<NodeIndex>(c));
  }
}

// With the rows of each column increasing and no repeats, as every host
// stores them, a matrix whose every edge has both marks has a symmetric
// pattern, and the counting sort of its entries by row lays row c out exactly
// as column c: the mark sorted into slot k is the mirror of entry k. False,
// with nothing decided, when the pattern or its marks are not symmetric (a
// fault, or rows out of order): the exact check by rows follows. Value
// faults are found first, in column order.
template <class Index>
bool SparseMarks<Index>::matchSymmetric() {
  // The row counters are read at random, one per entry: 32-bit ones where
  // they fit take half the cache.
  const auto m = static_cast<std::size_t>(marks_.pattern.jc[static_cast<std::size_t>(marks_.pattern.n)]);
  if (m <= 0xFFFFFFFFu) return matchSymmetric<std::uint32_t>();
  return matchSymmetric<std::uint64_t>();
}

template <class Index>
template <class Slot>
bool SparseMarks<Index>::matchSymmetric() {
  const auto n = static_cast<std::size_t>(marks_.pattern.n);
  const auto m = static_cast<std::size_t>(marks_.pattern.jc[n]);
  Scratch<Slot> next(n + 1);
  next.clear(n + 1);
  for (std::size_t c = 0; c < n; ++c)
    for (std::size_t k = begin(c); k < end(c); ++k) {
      const MarkDefect::Kind fault = entryFault(row(k), c, marks_.values[k]);
      if (fault != MarkDefect::Kind::None) {
        defect_ = {fault, row(k), c, marks_.values[k]};
        return true;
      }
      ++next[row(k) + 1];
    }
  for (std::size_t r = 0; r < n; ++r)
    if (next[r + 1] != end(r) - begin(r)) return false;
  for (std::size_t r = 0; r < n; ++r) next[r] = static_cast<Slot>(begin(r));
  Scratch<std::uint32_t> columns(m);
  for (std::size_t c = 0; c < n; ++c)
    for (std::size_t k = begin(c); k < end(c); ++k) {
      const auto slot = static_cast<std::size_t>(next[row(k)]++);
      const double value = marks_.values[k];
      columns[slot] = static_cast<std::uint32_t>(c);
      ends_[slot] = !detail::isNonZero(value) ? 0 : isHead(value) ? 2 : 1;
    }
  for (std::size_t k = 0; k < m; ++k)
    if (columns[k] != row(k) || detail::isNonZero(marks_.values[k]) != (ends_[k] != 0)) return false;
  return true;
}

// The exact check for any order: every value first, then each column's marks
// against the marks of its row, made by a counting sort.
template <class Index>
void SparseMarks<Index>::matchByRows() {
  const auto n = static_cast<std::size_t>(marks_.pattern.n);
  for (std::size_t c = 0; c < n; ++c)
    for (std::size_t k = begin(c); k < end(c); ++k) {
      const MarkDefect::Kind fault = entryFault(row(k), c, marks_.values[k]);
      if (fault != MarkDefect::Kind::None) {
        defect_ = {fault, row(k), c, marks_.values[k]};
        return;
      }
    }
  // Row r's columns are columns[starts[r]] .. columns[starts[r + 1] - 1],
  // with whether each is an arrowhead.
  Scratch<std::uint64_t> starts(n + 1);
  starts.clear(n + 1);
  for (std::size_t c = 0; c < n; ++c)
    for (std::size_t k = begin(c); k < end(c); ++k)
      if (detail::isNonZero(marks_.values[k])) ++starts[row(k) + 1];
  for (std::size_t r = 0; r < n; ++r) starts[r + 1] += starts[r];
  Scratch<std::uint32_t> columns(static_cast<std::size_t>(starts[n]));
  Scratch<std::uint8_t> headAt(static_cast<std::size_t>(starts[n]));
  {
    Scratch<std::uint64_t> next(n);
    std::memcpy(next.get(), starts.get(), n * sizeof(std::uint64_t));
    for (std::size_t c = 0; c < n; ++c)
      for (std::size_t k = begin(c); k < end(c); ++k) {
        if (!detail::isNonZero(marks_.values[k])) continue;
        const auto slot = static_cast<std::size_t>(next[row(k)]++);
        columns[slot] = static_cast<std::uint32_t>(c);
        headAt[slot] = isHead(marks_.values[k]) ? 1 : 0;
      }
  }
  // Each mark of column c finds its mirror among row c's marks, put into
  // `mark` by neighbour (1 + head).
  Scratch<std::uint8_t> mark(n);
  mark.clear(n);
  for (std::size_t c = 0; c < n; ++c) {
    const auto rowBegin = static_cast<std::size_t>(starts[c]),
               rowEnd = static_cast<std::size_t>(starts[c + 1]);
    for (std::size_t j = rowBegin; j < rowEnd; ++j)
      mark[columns[j]] = static_cast<std::uint8_t>(1 + headAt[j]);
    for (std::size_t k = begin(c); k < end(c); ++k) {
      ends_[k] = 0;
      if (!detail::isNonZero(marks_.values[k])) continue;
      if (mark[row(k)] == 0) {
        defect_ = {MarkDefect::Kind::Unmirrored, row(k), c, marks_.values[k]};
        return;
      }
      ends_[k] = mark[row(k)];
    }
    // A mark of row c left unmatched is the entry (c, u) of a later column
    // u, found there: faults are told in column order.
    for (std::size_t j = rowBegin; j < rowEnd; ++j) mark[columns[j]] = 0;
  }
}

template <class Index>
SparseMarks<Index>::~SparseMarks() = default;

template <class Index>
bool SparseMarks<Index>::search(NodeList x, NodeList y, NodeList z, std::uint8_t* out) const {
  const auto n = static_cast<std::size_t>(marks_.pattern.n);
  if (out) std::memset(out, 0, n);
  if (x.count == 0 || (!out && y.count == 0)) return false;
  Scratch<std::uint8_t> flags(n);
  flags.clear(n);
  // An(Z) along the directed edges into each node, u -> v: M(u, v) = 2 with a
  // tail at u. The seeds: Z, and the ends of the undirected edges, as their
  // selection child would make them in the canonical DAG.
  {
    Scratch<NodeIndex> stack(n);
    std::size_t top = 0;
    const auto reach = [&](std::size_t v) {
      if (flags[v] & detail::kAncestor) return;
      flags[v] |= detail::kAncestor;
      stack[top++] = static_cast<NodeIndex>(v);
    };
    for (std::size_t k = 0; k < z.count; ++k) reach(static_cast<std::size_t>(z.nodes[k]) - 1);
    for (NodeIndex v : undirectedEnds_) reach(static_cast<std::size_t>(v));
    while (top > 0) {
      const auto v = static_cast<std::size_t>(stack[--top]);
      for (std::size_t k = begin(v); k < end(v); ++k)
        if ((ends_[k] & (kNearHead | kFarHead)) == kNearHead) reach(row(k));
    }
  }
  detail::markSets(flags.get(), x, y, z);
  SparseMarkView<Index> view(marks_, ends_.get());
  return detail::searchOpenWalks(view, n, flags.get(), x, out, !out);
}

template <class Index>
void SparseMarks<Index>::connected(NodeList x, NodeList z, std::uint8_t* out) const {
  search(x, NodeList{nullptr, 0}, z, out);
}

template <class Index>
bool SparseMarks<Index>::separated(NodeList x, NodeList y, NodeList z) const {
  return !search(x, y, z, nullptr);
}

#define INSTANTIATE(Index) template class SparseMarks<Index>;
GRAPH_FOR_EACH_CSC_INDEX(INSTANTIATE)
#undef INSTANTIATE

}  // namespace graph
