#include "m_separation.hpp"

#include <algorithm>
#include <cstring>

#include "graph/detail/edge_marks.hpp"
#include "graph/detail/entry_words.hpp"
#include "graph/detail/mark_pairs.hpp"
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

// The neighbours of v along column v, both marks of each edge read from the
// codes of its entry (detail::pairMarks).
template <class Index>
class SparseMarkView {
 public:
  SparseMarkView(const CscMarks<Index>& marks, const std::uint8_t* codes) : m_(marks), codes_(codes) {}

  void prefetch(NodeIndex v) const { detail::prefetch(m_.pattern.jc + v); }
  void prefetchEntries(NodeIndex v) const {
    const auto start = static_cast<std::size_t>(m_.pattern.jc[static_cast<std::size_t>(v)]);
    detail::prefetch(m_.pattern.ir + start);
    detail::prefetch(codes_ + start);
  }

  template <class Push>
  void expand(NodeIndex v, bool heads, bool tails, Push& push) const {
    const auto end = static_cast<std::size_t>(m_.pattern.jc[static_cast<std::size_t>(v) + 1]);
    for (auto k = static_cast<std::size_t>(m_.pattern.jc[static_cast<std::size_t>(v)]); k < end; ++k) {
      const std::uint8_t near = detail::nearCode(codes_[k]);
      if (near == 0) continue;  // a stored 0
      if (near == detail::kArrowheadCode ? heads : tails)
        push(static_cast<NodeIndex>(m_.pattern.ir[k]), detail::farCode(codes_[k]) == detail::kArrowheadCode);
    }
  }

 private:
  CscMarks<Index> m_;
  const std::uint8_t* codes_;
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
  std::uint8_t* codes = ends_.get();
  // Both marks of each edge found by the pass the edge-mark searches share,
  // and kept for the searches.
  detail::pairMarks(marks, codes);
  // A matrix without a fault holds only arrowheads and tails, each with its
  // mirror, off the diagonal: one test of each code in order tells, and
  // finds the undirected edges, whose two marks are tails.
  constexpr std::uint8_t kTested = 2 | 2 << detail::kFarShift | detail::kOnDiagonal;
  constexpr std::uint8_t kSound = 2 | 2 << detail::kFarShift;
  constexpr std::uint8_t kUndirected = detail::kTailCode | detail::kTailCode << detail::kFarShift;
  bool sound = true;
  std::uint64_t undirected = 0;
  for (std::size_t k = 0; k < m; ++k) {
    sound = sound && (codes[k] & kTested) == kSound;
    undirected += codes[k] == kUndirected ? 1 : 0;
  }
  if (sound) {
    if (undirected != 0) noteUndirectedEnds();
    return;
  }
  // Else the first fault, in column order: every value first, then each
  // mark against its mirror.
  MarkDefect unmirrored{MarkDefect::Kind::None, 0, 0, 0.0};
  for (std::size_t c = 0; c < n; ++c)
    for (std::size_t k = begin(c); k < end(c); ++k) {
      const std::uint8_t near = detail::nearCode(codes[k]), far = detail::farCode(codes[k]);
      // The codes tell a fault apart from a mark but for a value coded 0,
      // which is 0 or no mark.
      const bool valueFault =
          near == detail::kCircleCode ||
          ((near == 0 || (codes[k] & detail::kOnDiagonal) != 0) && detail::isNonZero(marks.values[k]));
      if (valueFault) {
        defect_ = {entryFault(row(k), c, marks.values[k]), row(k), c, marks.values[k]};
        return;
      }
      if (near != 0 && far == 0 && unmirrored.kind == MarkDefect::Kind::None)
        unmirrored = {MarkDefect::Kind::Unmirrored, row(k), c, marks.values[k]};
    }
  defect_ = unmirrored;
  if (defect_.kind == MarkDefect::Kind::None) noteUndirectedEnds();
}

// Each column with an undirected edge, once, in undirectedEnds_.
template <class Index>
void SparseMarks<Index>::noteUndirectedEnds() {
  const auto n = static_cast<std::size_t>(marks_.pattern.n);
  for (std::size_t c = 0; c < n; ++c) {
    bool undirected = false;
    for (std::size_t k = begin(c); k < end(c); ++k)
      undirected = undirected || (detail::nearCode(ends_[k]) == detail::kTailCode &&
                                  detail::farCode(ends_[k]) == detail::kTailCode);
    if (undirected) undirectedEnds_.push_back(static_cast<NodeIndex>(c));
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
  // tail at u, by the breadth-first ancestor search on the codes. The seeds:
  // Z, and the ends of the undirected edges, as their selection child would
  // make them in the canonical DAG.
  SparseMarkView<Index> view(marks_, ends_.get());
  {
    Scratch<double> seeds(z.count + undirectedEnds_.size());
    // copy_n, not memcpy: an empty Z may come as a null pointer.
    std::copy_n(z.nodes, z.count, seeds.get());
    for (std::size_t k = 0; k < undirectedEnds_.size(); ++k)
      seeds[z.count + k] = static_cast<double>(undirectedEnds_[k]) + 1.0;
    Scratch<std::uint32_t> ancestors(n);  // freed before the walk's own scratch is taken
    detail::markAncestors(view, NodeList{seeds.get(), z.count + undirectedEnds_.size()}, flags.get(),
                          detail::kAncestor, ancestors.get(), 0);
  }
  detail::markSets(flags.get(), x, y, z);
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
