#include "separation.hpp"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "graph/detail/entry_words.hpp"
#include "graph/detail/open_paths.hpp"
#include "graph/detail/scratch.hpp"
#include "graph/paths_to.hpp"

namespace graph {
namespace {

// A directed graph's neighbours of v: its parents along column v (arrowhead
// at v, tail at the parent), its children along row v (tail at v, arrowhead
// at the child); the diagonal is skipped.
template <class Element>
class DenseDirected {
 public:
  explicit DenseDirected(const DenseAdjacency<Element>& adjacency) : a_(adjacency) {}

  template <class Push>
  void expand(NodeIndex v, bool heads, bool tails, Push& push) const {
    if (heads) {
      const Element* column = a_.column(v);
      for (NodeIndex first = 0; first < a_.n; first += kWordBits) {
        const int count = static_cast<int>(std::min<std::int64_t>(kWordBits, a_.n - first));
        for (std::uint64_t word = detail::nonZeroWord(column + first, count); word != 0; word &= word - 1) {
          const NodeIndex p = first + static_cast<NodeIndex>(lowestBit(word));
          if (p != v) push(p, false);
        }
      }
    }
    if (tails) {
      const Element* row = a_.data + v;
      const auto stride = static_cast<std::int64_t>(a_.n);
      for (NodeIndex c = 0; c < a_.n; ++c)
        if (detail::isNonZero(row[c * stride]) && c != v) push(c, true);
    }
  }

 private:
  DenseAdjacency<Element> a_;
};

// A sparse graph's parents are read in place along its columns; its rows
// (the children) are made once, when the search first needs them.
template <class Index>
class SparseDirected {
 public:
  // The search keeps to the nodes marked in `within`, an ancestral set, when
  // it is not null: the rows need only their columns.
  SparseDirected(const CscAdjacency<Index>& adjacency, const std::uint8_t* within)
      : a_(adjacency), within_(within) {}

  template <class Push>
  void expand(NodeIndex v, bool heads, bool tails, Push& push) {
    if (heads) {
      const std::uint64_t end = a_.columnEnd(v);
      for (std::uint64_t k = a_.columnBegin(v); k < end; ++k) {
        const auto p = static_cast<NodeIndex>(a_.row(k));
        if (p != v) push(p, false);
      }
    }
    if (tails) {
      if (!starts_) makeRows();
      const std::uint64_t end = starts_[static_cast<std::size_t>(v) + 1];
      for (std::uint64_t k = starts_[static_cast<std::size_t>(v)]; k < end; ++k) {
        const auto c = static_cast<NodeIndex>(children_[static_cast<std::size_t>(k)]);
        if (c != v) push(c, true);
      }
    }
  }

 private:
  // Counting sort of the entries by row: starts_[r] .. starts_[r + 1] - 1
  // index the columns of row r (those within the set, when there is one).
  // Each row's count goes to starts_[r + 2], so that the sort's cursors,
  // starts_[r + 1], end as the rows' starts.
  void makeRows() {
    const auto n = static_cast<std::size_t>(a_.n);
    const auto m = static_cast<std::size_t>(a_.entryCount());
    starts_.reset(new std::uint64_t[n + 2]);
    std::memset(starts_.get(), 0, (n + 2) * sizeof(std::uint64_t));
    children_.reset(new std::uint32_t[m == 0 ? 1 : m]);
    std::uint64_t* const counts = starts_.get() + 2;
    for (std::size_t c = 0; c < n; ++c) {
      if (within_ && !within_[c]) continue;
      const std::uint64_t end = a_.columnStart(c + 1);
      for (std::uint64_t k = a_.columnStart(c); k < end; ++k) ++counts[static_cast<std::size_t>(a_.row(k))];
    }
    for (std::size_t r = 2; r <= n; ++r) starts_[r] += starts_[r - 1];
    std::uint64_t* const cursors = starts_.get() + 1;
    for (std::size_t c = 0; c < n; ++c) {
      if (within_ && !within_[c]) continue;
      const std::uint64_t end = a_.columnStart(c + 1);
      for (std::uint64_t k = a_.columnStart(c); k < end; ++k)
        children_[static_cast<std::size_t>(cursors[static_cast<std::size_t>(a_.row(k))]++)] =
            static_cast<std::uint32_t>(c);
    }
  }

  CscAdjacency<Index> a_;
  const std::uint8_t* within_;
  std::unique_ptr<std::uint64_t[]> starts_;
  std::unique_ptr<std::uint32_t[]> children_;
};

// An(Z) by the set search, then the open walks from X. To tell whether X and
// Y are separated, the walks keep to An(X u Y u Z), the three sets and their
// ancestors: separation there is separation in G, and a sparse graph's rows
// are needed only there. makeView(within) makes the view keeping to the
// nodes marked in `within`, or to none when it is null.
template <class Adjacency, class MakeView>
bool searchFrom(const Adjacency& adjacency, std::size_t n, NodeList x, NodeList y, NodeList z,
                std::uint8_t* out, MakeView makeView) {
  if (x.count == 0 || (!out && y.count == 0)) return false;
  Scratch<std::uint8_t> within(out ? 0 : n);
  if (!out) {
    Scratch<double> all(x.count + y.count + z.count);
    // copy_n, not memcpy: an empty set may come as a null pointer.
    std::copy_n(z.nodes, z.count, std::copy_n(y.nodes, y.count, std::copy_n(x.nodes, x.count, all.get())));
    const NodeList sets{all.get(), x.count + y.count + z.count};
    pathsTo(adjacency, sets.nodes, sets.count, within.get());
    detail::markSet(within.get(), sets, 1);
  }
  Scratch<std::uint8_t> flags(n);
  pathsTo(adjacency, z.nodes, z.count, flags.get());
  detail::markSets(flags.get(), x, y, z);
  const std::uint8_t* relevant = out ? nullptr : within.get();
  auto view = makeView(relevant);
  return detail::searchOpenWalks(view, n, flags.get(), x, out, !out, relevant);
}

template <class Adjacency, class MakeView>
void connected(const Adjacency& adjacency, std::size_t n, NodeList x, NodeList z, std::uint8_t* out,
               MakeView makeView) {
  std::memset(out, 0, n);
  searchFrom(adjacency, n, x, NodeList{nullptr, 0}, z, out, makeView);
}

template <class Element>
auto denseView(const DenseAdjacency<Element>& adjacency) {
  return [&adjacency](const std::uint8_t*) {
    return DenseDirected<Element>(adjacency);
  };
}

template <class Index>
auto sparseView(const CscAdjacency<Index>& adjacency) {
  return [&adjacency](const std::uint8_t* within) {
    return SparseDirected<Index>(adjacency, within);
  };
}

}  // namespace

void dConnected(const DenseAdjacency<double>& adjacency, NodeList x, NodeList z, std::uint8_t* out) {
  connected(adjacency, static_cast<std::size_t>(adjacency.n), x, z, out, denseView(adjacency));
}

bool dSeparated(const DenseAdjacency<double>& adjacency, NodeList x, NodeList y, NodeList z) {
  return !searchFrom(adjacency, static_cast<std::size_t>(adjacency.n), x, y, z, nullptr,
                     denseView(adjacency));
}

void dConnected(const DenseAdjacency<std::uint8_t>& adjacency, NodeList x, NodeList z, std::uint8_t* out) {
  connected(adjacency, static_cast<std::size_t>(adjacency.n), x, z, out, denseView(adjacency));
}

bool dSeparated(const DenseAdjacency<std::uint8_t>& adjacency, NodeList x, NodeList y, NodeList z) {
  return !searchFrom(adjacency, static_cast<std::size_t>(adjacency.n), x, y, z, nullptr,
                     denseView(adjacency));
}

template <class Index>
void dConnected(const CscAdjacency<Index>& adjacency, NodeList x, NodeList z, std::uint8_t* out) {
  connected(adjacency, static_cast<std::size_t>(adjacency.n), x, z, out, sparseView(adjacency));
}

template <class Index>
bool dSeparated(const CscAdjacency<Index>& adjacency, NodeList x, NodeList y, NodeList z) {
  return !searchFrom(adjacency, static_cast<std::size_t>(adjacency.n), x, y, z, nullptr,
                     sparseView(adjacency));
}

#define INSTANTIATE(Index)                                                                 \
  template void dConnected(const CscAdjacency<Index>&, NodeList, NodeList, std::uint8_t*); \
  template bool dSeparated(const CscAdjacency<Index>&, NodeList, NodeList, NodeList);
GRAPH_FOR_EACH_CSC_INDEX(INSTANTIATE)
#undef INSTANTIATE

}  // namespace graph
