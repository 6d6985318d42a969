#include "separation.hpp"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "graph/detail/entry_words.hpp"
#include "graph/detail/open_paths.hpp"
#include "graph/detail/scratch.hpp"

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
  // it is not null: the rows need only their columns, and when the set's
  // nodes are listed too (memberCount of them at members), only those are
  // read.
  SparseDirected(const CscAdjacency<Index>& adjacency, const std::uint8_t* within,
                 const std::uint32_t* members = nullptr, std::size_t memberCount = 0)
      : a_(adjacency), within_(within), members_(members), memberCount_(memberCount) {}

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
    forEachColumn([&](std::size_t, std::uint64_t k) {
      ++counts[static_cast<std::size_t>(a_.row(k))];
    });
    for (std::size_t r = 2; r <= n; ++r) starts_[r] += starts_[r - 1];
    std::uint64_t* const cursors = starts_.get() + 1;
    forEachColumn([&](std::size_t c, std::uint64_t k) {
      children_[static_cast<std::size_t>(cursors[static_cast<std::size_t>(a_.row(k))]++)] =
          static_cast<std::uint32_t>(c);
    });
  }

  // visit(c, k) for each entry k of each column c that the rows need.
  template <class Visit>
  void forEachColumn(Visit visit) const {
    const auto columnEntries = [&](std::size_t c) {
      const std::uint64_t end = a_.columnStart(c + 1);
      for (std::uint64_t k = a_.columnStart(c); k < end; ++k) visit(c, k);
    };
    if (members_) {
      for (std::size_t j = 0; j < memberCount_; ++j) columnEntries(members_[j]);
      return;
    }
    for (std::size_t c = 0; c < static_cast<std::size_t>(a_.n); ++c)
      if (!within_ || within_[c]) columnEntries(c);
  }

  CscAdjacency<Index> a_;
  const std::uint8_t* within_;
  const std::uint32_t* members_;
  std::size_t memberCount_;
  std::unique_ptr<std::uint64_t[]> starts_;
  std::unique_ptr<std::uint32_t[]> children_;
};

// An(Z), then the open walks from X. To tell whether X and Y are separated,
// the walks keep to An(X u Y u Z), the three sets and their ancestors:
// separation there is separation in G, and a sparse graph's rows are needed
// only there. makeView(within, members, count) makes the view keeping to the
// nodes marked in `within` and listed in members, or to all nodes when
// within is null.
template <class MakeView>
bool searchFrom(std::size_t n, NodeList x, NodeList y, NodeList z, std::uint8_t* out, MakeView makeView) {
  if (x.count == 0 || (!out && y.count == 0)) return false;
  // flags, and within when it is needed: a byte each per node.
  const std::size_t byteCount = out ? n : 2 * n;
  Scratch<std::uint8_t> bytes(byteCount);
  bytes.clear(byteCount);
  std::uint8_t* const flags = bytes.get();
  std::uint8_t* const within = out ? nullptr : flags + n;
  auto parents = makeView(nullptr, nullptr, 0);
  {
    Scratch<std::uint32_t> ancestors(n);  // freed before the walk's own scratch is taken
    detail::markAncestors(parents, z, flags, detail::kAncestor, ancestors.get(), 0);
  }
  detail::markSets(flags, x, y, z);
  // The nodes of An(X u Y u Z), listed, when it is needed: the rows are made
  // from their columns alone.
  Scratch<std::uint32_t> listed(within ? n : 0);
  std::uint32_t* const members = within ? listed.get() : nullptr;
  std::size_t memberCount = 0;
  if (within)
    for (const NodeList& set : {x, y, z})
      memberCount = detail::markAncestors(parents, set, within, 1, members, memberCount);
  auto view = makeView(within, members, memberCount);
  return detail::searchOpenWalks(view, n, flags, x, out, !out, within);
}

template <class MakeView>
void connected(std::size_t n, NodeList x, NodeList z, std::uint8_t* out, MakeView makeView) {
  std::memset(out, 0, n);
  searchFrom(n, x, NodeList{nullptr, 0}, z, out, makeView);
}

template <class Element>
auto denseView(const DenseAdjacency<Element>& adjacency) {
  return [&adjacency](const std::uint8_t*, const std::uint32_t*, std::size_t) {
    return DenseDirected<Element>(adjacency);
  };
}

template <class Index>
auto sparseView(const CscAdjacency<Index>& adjacency) {
  return [&adjacency](const std::uint8_t* within, const std::uint32_t* members, std::size_t count) {
    return SparseDirected<Index>(adjacency, within, members, count);
  };
}

}  // namespace

void dConnected(const DenseAdjacency<double>& adjacency, NodeList x, NodeList z, std::uint8_t* out) {
  connected(static_cast<std::size_t>(adjacency.n), x, z, out, denseView(adjacency));
}

bool dSeparated(const DenseAdjacency<double>& adjacency, NodeList x, NodeList y, NodeList z) {
  return !searchFrom(static_cast<std::size_t>(adjacency.n), x, y, z, nullptr, denseView(adjacency));
}

void dConnected(const DenseAdjacency<std::uint8_t>& adjacency, NodeList x, NodeList z, std::uint8_t* out) {
  connected(static_cast<std::size_t>(adjacency.n), x, z, out, denseView(adjacency));
}

bool dSeparated(const DenseAdjacency<std::uint8_t>& adjacency, NodeList x, NodeList y, NodeList z) {
  return !searchFrom(static_cast<std::size_t>(adjacency.n), x, y, z, nullptr, denseView(adjacency));
}

template <class Index>
void dConnected(const CscAdjacency<Index>& adjacency, NodeList x, NodeList z, std::uint8_t* out) {
  connected(static_cast<std::size_t>(adjacency.n), x, z, out, sparseView(adjacency));
}

template <class Index>
bool dSeparated(const CscAdjacency<Index>& adjacency, NodeList x, NodeList y, NodeList z) {
  return !searchFrom(static_cast<std::size_t>(adjacency.n), x, y, z, nullptr, sparseView(adjacency));
}

#define INSTANTIATE(Index)                                                                 \
  template void dConnected(const CscAdjacency<Index>&, NodeList, NodeList, std::uint8_t*); \
  template bool dSeparated(const CscAdjacency<Index>&, NodeList, NodeList, NodeList);
GRAPH_FOR_EACH_CSC_INDEX(INSTANTIATE)
#undef INSTANTIATE

}  // namespace graph
