// The frontier search's views of edge-mark matrices, dense and sparse, under
// a step rule: a step from u to v when the mark at v's end, M(u, v), passes
// the rule's head test and the mark at u's end, M(v, u), its tail test. Each
// view reads one column, the column serving in sequence, and confirms each
// candidate by the one entry that pairs with it (strided in a dense matrix,
// found by bisection in a sparse one, or read from the codes of both marks
// of each entry once a search has made them). Nodes that no path may enter (the
// Blocked set) are never reached and never taken as a predecessor.
//   Into v: the heads in column v, confirmed by their tails: the successors
//     of a search that walks steps backwards, the predecessors of one that
//     walks them forwards.
//   Out of u: the tails in column u, confirmed by their heads: the other way.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#include "graph/adjacency.hpp"
#include "graph/csc_marks.hpp"
#include "graph/detail/edge_marks.hpp"
#include "graph/detail/entry_words.hpp"
#include "graph/detail/frontier_search.hpp"
#include "graph/detail/frontier_views.hpp"
#include "graph/detail/mark_pairs.hpp"

namespace graph {
namespace detail {

// r -> c: an arrowhead at c and a tail at r.
struct DirectedStep {
  static bool head(double mark) { return isExactly(mark, kArrowhead); }
  static bool tail(double mark) { return isExactly(mark, kTail); }
  static std::uint64_t headWord(const double* values, int rows) {
    return equalWord(values, rows, kArrowhead);
  }
  static std::uint64_t tailWord(const double* values, int rows) { return equalWord(values, rows, kTail); }
  static constexpr bool headCode(std::uint8_t code) { return code == kArrowheadCode; }
  static constexpr bool tailCode(std::uint8_t code) { return code == kTailCode; }
};

// A possibly directed step r -> c: any mark at c, and a circle or a tail at r.
struct PossibleStep {
  static constexpr double kAnyMark[3] = {kCircle, kArrowhead, kTail};
  static constexpr double kNoArrowhead[2] = {kCircle, kTail};
  static bool head(double mark) {
    return isExactly(mark, kCircle) || isExactly(mark, kArrowhead) || isExactly(mark, kTail);
  }
  static bool tail(double mark) { return isExactly(mark, kCircle) || isExactly(mark, kTail); }
  static std::uint64_t headWord(const double* values, int rows) {
    return equalAnyWord(values, rows, kAnyMark);
  }
  static std::uint64_t tailWord(const double* values, int rows) {
    return equalAnyWord(values, rows, kNoArrowhead);
  }
  static constexpr bool headCode(std::uint8_t code) { return code != 0; }
  static constexpr bool tailCode(std::uint8_t code) { return code == kCircleCode || code == kTailCode; }
};

// The word tests that passing() takes, for one end of a rule.
template <class Rule>
struct HeadTest {
  static bool passes(double mark) { return Rule::head(mark); }
  static constexpr bool passesCode(std::uint8_t code) { return Rule::headCode(code); }
  bool at(const double* values, NodeIndex r) const { return Rule::head(values[r]); }
  std::uint64_t word(const double* values, int rows) const { return Rule::headWord(values, rows); }
};

template <class Rule>
struct TailTest {
  static bool passes(double mark) { return Rule::tail(mark); }
  static constexpr bool passesCode(std::uint8_t code) { return Rule::tailCode(code); }
  bool at(const double* values, NodeIndex r) const { return Rule::tail(values[r]); }
  std::uint64_t word(const double* values, int rows) const { return Rule::tailWord(values, rows); }
};

// No node is kept off the paths.
struct NoneBlocked {
  bool has(NodeIndex) const { return false; }
  std::uint64_t word(std::size_t) const { return 0; }
};

// The nodes of a set are.
struct BlockedNodes {
  const NodeBits* nodes;
  bool has(NodeIndex v) const { return nodes->has(v); }
  std::uint64_t word(std::size_t w) const { return nodes->word(w); }
};

// ---- Dense edge-mark matrices ----

// The candidates of a dense column whose entries pass `test`, each kept when
// confirm(r) holds; visit(r) for each kept one, until it returns true.
template <class Test, class Confirm, class Visit>
bool forEachStep(const double* column, NodeIndex n, std::size_t w, std::uint64_t candidates, Test test,
                 Confirm confirm, Visit visit) {
  bool stop = false;
  forEachBit(passing(column, n, w, candidates, test), w, [&](NodeIndex r) {
    if (!stop && confirm(r)) stop = visit(r);
  });
  return stop;
}

// The steps of column c: its entries M(r, c) that pass the Near test, each
// confirmed by the Far test on M(c, r), strided. With the head test near
// (DenseStepsInto) they are the steps r -> c into c; with the tail test near
// (DenseStepsOutOf), the steps c -> r out of c.
template <class Near, class Far, class Blocked>
struct DenseSteps {
  DenseAdjacency<double> adjacency;
  Blocked blocked;
  static constexpr bool kSweeps = false;
  static constexpr bool kPushBuildsRows = false;

  std::uint64_t entries() const { return squareOf(adjacency.n); }

  Lookup anySeen(NodeIndex c, const NodeBits& seen) const {
    std::uint64_t reads = 0;
    if (blocked.has(c)) return {false, reads};
    const double* column = adjacency.column(c);
    for (std::size_t w = 0; w < seen.wordCount(); ++w) {
      const std::uint64_t candidates = seen.word(w);
      ++reads;
      if (candidates == 0) continue;
      reads += kWordBits;
      if (forEachStep(column, adjacency.n, w, candidates, Near{}, confirm(c), [](NodeIndex) {
            return true;
          }))
        return {true, reads};
    }
    return {false, reads};
  }

  void expand(NodeIndex c, FrontierSearch& search) const {
    const double* column = adjacency.column(c);
    const NodeBits& reached = search.reached();
    for (std::size_t w = 0; w < reached.wordCount(); ++w) {
      const std::uint64_t open = ~(reached.word(w) | blocked.word(w)) & nodesInWord(adjacency.n, w);
      if (open == 0) continue;
      forEachStep(column, adjacency.n, w, open, Near{}, confirm(c), [&](NodeIndex r) {
        search.reach(r);
        return false;
      });
    }
  }

  auto confirm(NodeIndex c) const {
    return [this, c](NodeIndex r) {
      return Far::passes(adjacency.at(c, r));
    };
  }
};

template <class Rule, class Blocked>
using DenseStepsInto = DenseSteps<HeadTest<Rule>, TailTest<Rule>, Blocked>;
template <class Rule, class Blocked>
using DenseStepsOutOf = DenseSteps<TailTest<Rule>, HeadTest<Rule>, Blocked>;

// ---- Sparse edge-mark matrices: the stored entries and their values ----

// What a sparse search keeps beside its view: the look-ups of far ends it
// made, and both marks of every stored entry (mark_pairs.hpp), made once
// those look-ups have cost enough: a look-up costs a few cache misses, the
// pass that makes the codes about a look-up's worth for each of a few stored
// entries. A search that stops early never pays for them.
//
// A look-up bisects the column of the far end when its rows increase, as
// hosts store them; each column is checked once, the first time it is looked
// in, and one whose rows do not increase is scanned instead, each scan
// counted as a look-up for each entry it reads.
class PairedMarks {
 public:
  // Made once the look-ups in a matrix of n nodes and `entries` stored
  // entries have cost enough: after `budget` look-ups, by default
  // defaultBudget(entries).
  PairedMarks(std::uint64_t n, std::uint64_t entries) : PairedMarks(n, entries, defaultBudget(entries)) {}
  PairedMarks(std::uint64_t n, std::uint64_t entries, std::uint64_t budget)
      : entries_(entries), budget_(budget), checked_(n), increasing_(n) {}

  // A matrix whose rows and values fit in cache with room to spare is
  // looked in at the cost of cache hits, cheaper than the pass; a larger one
  // makes its pairs after entries / kLookupsPerPair look-ups.
  static std::uint64_t defaultBudget(std::uint64_t entries) {
    return entries < kCachedEntries ? ~std::uint64_t{0} : entries / kLookupsPerPair;
  }
  // Made already (pairMarks), kept by the caller.
  explicit PairedMarks(const std::uint8_t* codes) : codes_(codes), checked_(0), increasing_(0) {}

  const std::uint8_t* codes() const { return codes_; }

  // Entry (r, c), exact for rows in any order: the value stored at row r of
  // column c (the first, should the row repeat), or 0.
  template <class Marks>
  double at(const Marks& marks, std::uint64_t r, std::uint64_t c) {
    ++lookups_;
    const auto column = static_cast<NodeIndex>(c);
    const std::uint64_t begin = marks.pattern.columnStart(c), end = marks.pattern.columnStart(c + 1);
    if (!checked_.has(column)) {
      checked_.add(column);
      bool increasing = true;
      for (std::uint64_t k = begin + 1; k < end; ++k)
        increasing = increasing && marks.pattern.row(k - 1) < marks.pattern.row(k);
      if (increasing) increasing_.add(column);
    }
    if (increasing_.has(column)) return marks.at(r, c);
    lookups_ += end - begin;
    for (std::uint64_t k = begin; k < end; ++k)
      if (marks.pattern.row(k) == r) return marks.values[k];
    return 0.0;
  }

  // Past the budget, makes the codes, or, with no memory for them, keeps to
  // look-ups.
  template <class Marks>
  void pairIfDue(const Marks& marks) {
    if (lookups_ <= budget_) return;
    budget_ = ~std::uint64_t{0};
    try {
      std::unique_ptr<std::uint8_t[]> codes(new std::uint8_t[entries_ == 0 ? 1 : entries_]);
      pairMarks(marks, codes.get());
      owned_ = std::move(codes);
      codes_ = owned_.get();
    } catch (const std::bad_alloc&) {
    }
  }

 private:
  static constexpr std::uint64_t kLookupsPerPair = 256;
  static constexpr std::uint64_t kCachedEntries = std::uint64_t{1} << 21;
  std::uint64_t entries_ = 0, budget_ = ~std::uint64_t{0}, lookups_ = 0;
  const std::uint8_t* codes_ = nullptr;
  std::unique_ptr<std::uint8_t[]> owned_;
  NodeBits checked_, increasing_;  // columns looked in; those with rows increasing
};

// Reaches the rows r of column c whose stored mark passes near() and whose
// mark at the far end, entry (c, r), passes far(). Each look-up of a far end
// is a bisection in another column, a few cache misses one after the other:
// the candidates are taken a batch at a time, their column starts asked for
// ahead, then their rows and marks, so that the misses of a batch overlap.
template <class Marks, class Blocked, class Near, class Far>
void reachConfirmed(const Marks& marks, NodeIndex c, const Blocked& blocked, FrontierSearch& search,
                    Near near, Far far, PairedMarks& paired) {
  constexpr int kBatch = 16;
  std::uint64_t candidates[kBatch];
  const auto column = static_cast<std::uint64_t>(c);
  const auto end = marks.pattern.columnEnd(c);
  for (auto k = marks.pattern.columnBegin(c); k < end;) {
    int count = 0;
    for (; k < end && count < kBatch; ++k) {
      const std::uint64_t r = marks.pattern.row(k);
      const auto node = static_cast<NodeIndex>(r);
      if (search.reached().has(node) || blocked.has(node) || !near(marks.mark(k))) continue;
      candidates[count++] = r;
      prefetch(marks.pattern.jc + r);
    }
    for (int b = 0; b < count; ++b) {
      const std::uint64_t start = marks.pattern.columnStart(candidates[b]);
      prefetch(marks.pattern.ir + start);
      prefetch(marks.values + start);
    }
    for (int b = 0; b < count; ++b) {
      const auto node = static_cast<NodeIndex>(candidates[b]);
      if (!search.reached().has(node) && far(paired.at(marks, column, candidates[b]))) search.reach(node);
    }
  }
}

// True when some row r of column c is in `seen`, its stored mark passes
// near() and its mark at the far end, entry (c, r), passes far(), and the
// entries read to find out. Stops at the first such row.
template <class Marks, class Near, class Far>
Lookup anyConfirmed(const Marks& marks, NodeIndex c, const NodeBits& seen, Near near, Far far,
                    PairedMarks& paired) {
  const auto column = static_cast<std::uint64_t>(c);
  const auto begin = marks.pattern.columnBegin(c), end = marks.pattern.columnEnd(c);
  for (auto k = begin; k < end; ++k) {
    const std::uint64_t r = marks.pattern.row(k);
    if (seen.has(static_cast<NodeIndex>(r)) && near(marks.mark(k)) && far(paired.at(marks, column, r)))
      return {true, k - begin + 1};
  }
  return {false, end - begin};
}

// Which of the 16 pairs of codes pass near() and far(), a bit each: the
// table that picks the steps of a column read along the column alone
// (reachPaired).
template <class Near, class Far>
constexpr std::uint32_t passingPairs() {
  std::uint32_t passing = 0;
  for (std::uint8_t code = 0; code < 16; ++code)
    passing |= (Near::passesCode(nearCode(code)) && Far::passesCode(farCode(code)) ? 1u : 0u) << code;
  return passing;
}

// Calls reach(r) for the rows r of column c that pass(k, r) picks, entry k
// at row r, and that are not blocked. Which entries pass follows no
// pattern: they are picked without a branch, a batch at a time, before any
// is reached.
template <class Marks, class Blocked, class Pass, class Reach>
GRAPHMEX_ALWAYS_INLINE void forEachPassingRow(const Marks& marks, NodeIndex c, const Blocked& blocked,
                                              Pass pass, Reach reach) {
  constexpr int kBatch = 32;
  NodeIndex rows[kBatch];
  const auto end = marks.pattern.columnEnd(c);
  for (auto k = marks.pattern.columnBegin(c); k < end;) {
    int count = 0;
    for (const auto last = std::min<std::uint64_t>(end, k + kBatch); k < last; ++k) {
      const std::uint64_t row = marks.pattern.row(k);
      const auto node = static_cast<NodeIndex>(row);
      rows[count] = node;
      count += (pass(k, row) ? 1 : 0) & (blocked.has(node) ? 0 : 1);
    }
    for (int b = 0; b < count; ++b) reach(rows[b]);
  }
}

template <class Near, class Far, class Marks, class Blocked>
void reachPaired(const Marks& marks, const std::uint8_t* codes, NodeIndex c, const Blocked& blocked,
                 FrontierSearch& search) {
  forEachPassingRow(
      marks, c, blocked,
      [codes](std::uint64_t k, std::uint64_t) {
        constexpr std::uint32_t passing = passingPairs<Near, Far>();
        return (passing >> (codes[k] & 15u) & 1u) != 0;
      },
      [&search](NodeIndex r) {
        search.reach(r);
      });
}

// The steps of column c of a sparse matrix: its stored rows r whose mark
// passes the Near test, each confirmed by the Far test on M(c, r), looked up
// in column r, or, once the look-ups have cost enough, read from both marks
// of each entry made once. As DenseSteps: into c with the head test near,
// out of c with the tail test near. Marks is a CscMarks of the host's index
// type; `paired` lives as long as the search.
template <class Near, class Far, class Marks, class Blocked>
struct CscSteps {
  Marks marks;
  Blocked blocked;
  PairedMarks* paired;
  static constexpr bool kSweeps = true;
  static constexpr bool kPushBuildsRows = false;

  std::uint64_t entries() const { return marks.pattern.entryCount(); }

  Lookup anySeen(NodeIndex c, const NodeBits& seen) const {
    if (blocked.has(c)) return {false, 0};
    return anyConfirmed(marks, c, seen, Near::passes, Far::passes, *paired);
  }

  void expand(NodeIndex c, FrontierSearch& search) const {
    if (const std::uint8_t* codes = paired->codes())
      return reachPaired<Near, Far>(marks, codes, c, blocked, search);
    reachConfirmed(marks, c, blocked, search, Near::passes, Far::passes, *paired);
    paired->pairIfDue(marks);
  }
};

template <class Rule, class Marks, class Blocked>
using CscStepsInto = CscSteps<HeadTest<Rule>, TailTest<Rule>, Marks, Blocked>;
template <class Rule, class Marks, class Blocked>
using CscStepsOutOf = CscSteps<TailTest<Rule>, HeadTest<Rule>, Marks, Blocked>;

// ---- Sparse steps whose far mark is checked at the far end ----

// Out of u, a possibly directed step u -> v needs a circle or a tail at u,
// M(v, u), in u's own column, and any mark at v, M(u, v), in v's column: a
// mark that the far end of an edge bears in every PAG. A forward search
// reads v's column anyway when it expands v; so v is reached on the mark at
// u alone, u kept as its parent, and the mark at v is checked in v's column
// before any step out of v is taken; a node reached and never expanded (the
// search ends once every node is reached) is checked at the end. Then every
// expanded node has a path of checked steps from a start node, and every
// step out of it is taken: the result is exact. Should a check fail, the
// search starts over with every far mark confirmed (CscSteps).
class ParentChecks {
 public:
  // Scratch: n node numbers and n bits.
  ParentChecks(std::uint64_t n, const double* nodes, std::size_t count)
      : parent_(static_cast<std::size_t>(n)), starts_(n) {
    for (std::size_t k = 0; k < count; ++k) {
      NodeIndex v = 0;
      if (toNodeIndex(nodes[k], n, v)) starts_.add(v);
    }
  }

  bool failed() const { return failed_; }
  void fail() { failed_ = true; }
  bool isStart(NodeIndex v) const { return starts_.has(v); }
  NodeIndex parent(NodeIndex v) const { return parent_[static_cast<std::size_t>(v)]; }
  void setParent(NodeIndex v, NodeIndex u) { parent_[static_cast<std::size_t>(v)] = u; }

 private:
  Scratch<NodeIndex> parent_;  // the node whose expansion reached each node
  NodeBits starts_;
  bool failed_ = false;
};

// Whether column c stores row p once, with a mark there that passes Far. A
// row stored twice fails, and the search that confirms each far mark decides.
template <class Far, class Marks>
bool storesOnce(const Marks& marks, NodeIndex c, NodeIndex p) {
  const auto row = static_cast<std::uint64_t>(p);
  std::uint64_t hits = 0, passing = 0;
  const auto end = marks.pattern.columnEnd(c);
  for (auto k = marks.pattern.columnBegin(c); k < end; ++k) {
    const bool at = marks.pattern.row(k) == row;
    hits += at ? 1 : 0;
    passing += at && Far::passesCode(markCode(marks.mark(k))) ? 1 : 0;
  }
  return hits == 1 && passing == 1;
}

// The steps out of column c by their near marks, as CscSteps out of c, each
// far mark checked when its far end is expanded (ParentChecks).
template <class Near, class Far, class Marks, class Blocked>
struct CscCheckedSteps {
  Marks marks;
  Blocked blocked;
  ParentChecks* checks;

  // The column's start, rows and marks, asked for before expand(c).
  void ahead(NodeIndex c) const {
    const std::uint64_t k = marks.pattern.columnBegin(c);
    prefetch(marks.pattern.ir + k);
    prefetch(marks.values + k);
  }

  // A node not a start is reached already, its mark at the far end of the
  // step from its parent unchecked: checked here, where that mark lies in
  // c's own column. The steps out of c are taken meanwhile: should the
  // check fail, the search starts over.
  void expand(NodeIndex c, FrontierSearch& search) const {
    if (checks->failed()) return;
    const auto parent =
        checks->isStart(c) ? ~std::uint64_t{0} : static_cast<std::uint64_t>(checks->parent(c));
    std::uint64_t hits = 0, passing = 0;
    forEachPassingRow(
        marks, c, blocked,
        [&](std::uint64_t k, std::uint64_t row) {
          const std::uint8_t code = markCode(marks.mark(k));
          const bool atParent = row == parent;
          hits += atParent ? 1 : 0;
          passing += (atParent & Far::passesCode(code)) ? 1 : 0;
          return Near::passesCode(code);
        },
        [&](NodeIndex r) {
          if (search.reached().has(r)) return;
          checks->setParent(r, c);
          search.reach(r);
        });
    if (parent != ~std::uint64_t{0} && !(hits == 1 && passing == 1)) checks->fail();
  }

  // The reached nodes the search left unexpanded, checked; false when a
  // check fails.
  bool checkUnexpanded(const FrontierSearch& search) const {
    const NodeBits& reached = search.reached();
    const NodeBits& expanded = search.expanded();
    bool passed = !checks->failed();
    for (std::size_t w = 0; passed && w < reached.wordCount(); ++w)
      forEachBit(reached.word(w) & ~expanded.word(w), w, [&](NodeIndex v) {
        passed = passed && (checks->isStart(v) || storesOnce<Far>(marks, v, checks->parent(v)));
      });
    return passed;
  }
};

// The nodes that `nodes` reach along the steps out of each column, the Near
// test on the mark at the near end and the Far test on the mark at the far
// end, into out (n bytes): by the search that checks far marks at the far
// end, or, should a check fail, by the one that confirms each (CscSteps).
template <class Near, class Far, class Marks, class Blocked>
void searchCheckingFarEnds(std::uint64_t n, const double* nodes, std::size_t count, std::uint8_t* out,
                           const Marks& marks, const Blocked& blocked) {
  if (count == 0 || n == 0) {
    for (std::uint64_t v = 0; v < n; ++v) out[v] = 0;
    return;
  }
  // Without room for the parents, the search that confirms each far mark,
  // which needs less, answers instead.
  try {
    ParentChecks checks(n, nodes, count);
    const CscCheckedSteps<Near, Far, Marks, Blocked> steps{marks, blocked, &checks};
    FrontierSearch search(n);
    search.start(nodes, count);
    search.push(steps);
    if (steps.checkUnexpanded(search)) return search.write(out);
  } catch (const std::bad_alloc&) {
  }
  PairedMarks paired(n, marks.pattern.entryCount());
  searchPushing(n, nodes, count, out, CscSteps<Near, Far, Marks, Blocked>{marks, blocked, &paired});
}

// ---- The start and the avoided nodes ----

// Calls search(blocked) with the nodes of `avoid` (1-based, repeats allowed,
// a number that names no node skipped) as the Blocked set, or with none.
template <class Search>
void withBlocked(std::uint64_t n, const double* avoid, std::size_t count, Search search) {
  if (count == 0 || n == 0) return search(NoneBlocked{});
  NodeBits nodes(n);
  for (std::size_t k = 0; k < count; ++k) {
    NodeIndex v = 0;
    if (toNodeIndex(avoid[k], n, v)) nodes.add(v);
  }
  search(BlockedNodes{&nodes});
}

// The start nodes into the result, which holds each of them whatever the
// search found.
inline void addStartNodes(std::uint64_t n, const double* nodes, std::size_t count, std::uint8_t* out) {
  for (std::size_t k = 0; k < count; ++k) {
    NodeIndex v = 0;
    if (toNodeIndex(nodes[k], n, v)) out[v] = 1;
  }
}

}  // namespace detail
}  // namespace graph
