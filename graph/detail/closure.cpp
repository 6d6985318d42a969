#include "graph/detail/closure.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

#include "graph/detail/bit_words.hpp"
#include "graph/detail/simd.hpp"

namespace graph {
namespace {

// A result of this many bytes or more is written past the caches: it is the
// size of a large last-level cache, past which the result would not stay
// there, and a store that misses first reads the line it fills.
constexpr std::size_t kStreamBytes = std::size_t{32} << 20;

// A first column is copied from the column before, or started as zeros, and
// mended from the bits, when their sets differ in under a half of the words,
// or under a quarter of its set's words hold nodes: past these shares the
// mending's stores outweigh what the copy or the zeros save.
constexpr std::size_t kCopyShare = 2, kZeroShare = 4;

void add(std::uint64_t* set, NodeIndex v) { set[static_cast<std::size_t>(v) / kWordBits] |= bitOf(v); }

void remove(std::uint64_t* set, NodeIndex v) { set[static_cast<std::size_t>(v) / kWordBits] &= ~bitOf(v); }

NodeIndex nodeAt(std::size_t word, std::uint64_t bits) {
  return static_cast<NodeIndex>(word * kWordBits + static_cast<std::size_t>(lowestBit(bits)));
}

// Sets bit w of the summary when words[w] is not 0, for w < count.
void summarize(const std::uint64_t* words, std::size_t count, std::uint64_t* summary) {
  for (std::size_t s = 0, w = 0; w < count; ++s) {
    std::uint64_t bits = 0;
    for (const std::size_t end = std::min(count, w + kWordBits); w < end; ++w)
      bits |= std::uint64_t{words[w] != 0} << (w % kWordBits);
    summary[s] = bits;
  }
}

// The words of a column that a scan of it passes: every word until the scan
// meets an empty one; then the column is summed up, and from there on only
// the words that hold predecessors. A scan for unentered nodes alone passes
// only the words that still hold some. Its fields are copies, so that the
// scan keeps them at hand whatever it writes.
struct ColumnWords {
  const std::uint64_t* column;
  std::uint64_t* summary;
  std::uint8_t* summed;
  const std::uint64_t* openWords;
  std::size_t words, summaryWords;

  // The first word from w on that may hold a predecessor, unentered if asked,
  // or words. Inlined, since the scan's loop calls it for every word.
  GRAPHMEX_ALWAYS_INLINE std::size_t next(std::size_t w, bool unenteredOnly) const {
    const std::uint64_t* open = unenteredOnly ? openWords : nullptr;
    if (*summed == 0) {
      if (open != nullptr) w = firstMarked(open, nullptr, w);
      if (w >= words || column[w] != 0) return w;
      summarize(column, words, summary);
      *summed = 1;
    }
    return firstMarked(summary, open, w);
  }

  // The first word from w on that marks, and also if not null, mark; or
  // words.
  std::size_t firstMarked(const std::uint64_t* marks, const std::uint64_t* also, std::size_t w) const {
    for (std::size_t s = w / kWordBits; s < summaryWords; ++s) {
      std::uint64_t bits = also != nullptr ? marks[s] & also[s] : marks[s];
      if (s == w / kWordBits) bits &= bitsFrom(static_cast<int>(w % kWordBits));
      if (bits != 0) return s * kWordBits + static_cast<std::size_t>(lowestBit(bits));
    }
    return words;
  }
};

}  // namespace

Closure::Closure(PredecessorBits predecessors)
    : n_(predecessors.nodeCount()),
      words_(predecessors.wordsPerColumn()),
      bits_(std::move(predecessors).releaseWords()),
      index_(static_cast<std::size_t>(n_)),
      low_(static_cast<std::size_t>(n_)),
      component_(static_cast<std::size_t>(n_)),
      ancestors_(static_cast<std::size_t>(n_)),
      firstColumn_(static_cast<std::size_t>(n_)),
      nextColumn_(static_cast<std::size_t>(n_)),
      stack_(static_cast<std::size_t>(n_)),
      frames_(static_cast<std::size_t>(n_)),
      unentered_(words_),
      onStack_(words_),
      gathered_(words_),
      firstSet_(words_),
      summaryWords_(wordsFor(static_cast<std::int64_t>(words_))),
      summaries_(static_cast<std::size_t>(n_) * summaryWords_),
      summed_(static_cast<std::size_t>(n_)),
      gatheredSummary_(summaryWords_),
      openWords_(summaryWords_),
      spare_(firstSet_.get()) {}

// Tarjan's search over the predecessors, on an explicit stack of frames: the
// top frame's node enters its next unentered predecessor, or, with none left,
// is done: a root emits its component, and its parent takes its low link.
// Its steps, emit's and the writer's run inside their callers
// (GRAPHMEX_ALWAYS_INLINE; docs/performance.md has the figures).
void Closure::search() {
  fillFirst(unentered_.get(), static_cast<std::size_t>(n_));
  fillFirst(openWords_.get(), words_);
  onStack_.clear(words_);
  summed_.clear(static_cast<std::size_t>(n_));
  for (std::size_t startWord = 0; startWord < words_; ++startWord) {
    while (unentered_[startWord] != 0) {
      std::size_t depth = 0;
      enter(nodeAt(startWord, unentered_[startWord]), depth);
      // No low link of this tree lies below its start node's entry number.
      const std::int32_t lowest = entered_;
      while (depth != 0) {
        Frame& top = frames_[depth - 1];
        const NodeIndex next = nextUnentered(top, lowest);
        if (next >= 0) {
          enter(next, depth);
          continue;
        }
        const NodeIndex v = top.node;
        if (low_[static_cast<std::size_t>(v)] == index_[static_cast<std::size_t>(v)]) emit(top);
        if (--depth != 0) {
          std::int32_t& parentLow = low_[static_cast<std::size_t>(frames_[depth - 1].node)];
          parentLow = std::min(parentLow, low_[static_cast<std::size_t>(v)]);
        }
      }
    }
  }
}

// Gives v its entry number and pushes it on Tarjan's stack and on the path.
GRAPHMEX_ALWAYS_INLINE void Closure::enter(NodeIndex v, std::size_t& depth) {
  index_[static_cast<std::size_t>(v)] = low_[static_cast<std::size_t>(v)] = ++entered_;
  remove(unentered_.get(), v);
  if (unentered_[static_cast<std::size_t>(v) / kWordBits] == 0) remove(openWords_.get(), v / kWordBits);
  add(onStack_.get(), v);
  stack_[stackSize_++] = v;
  frames_[depth++] = {v, 0, emitted_};
}

// The frame node's first unentered predecessor from the frame's word on, or
// -1; the predecessors on Tarjan's stack in the words passed lower its low
// link. They are of its component, so their own low links, which are entry
// numbers of that component, serve as well as their entry numbers, and often
// reach the lowest possible at once, after which only unentered predecessors
// are looked for.
GRAPHMEX_ALWAYS_INLINE NodeIndex Closure::nextUnentered(Frame& frame, std::int32_t lowest) {
  const auto v = static_cast<std::size_t>(frame.node);
  const ColumnWords scan{
      column(frame.node), summaries_.get() + v * summaryWords_, summed_.get() + v, openWords_.get(), words_,
      summaryWords_};
  const std::uint64_t* const unentered = unentered_.get();
  const std::uint64_t* const onStack = onStack_.get();
  std::int32_t* const lows = low_.get();
  std::int32_t low = lows[v];
  std::size_t w = scan.next(static_cast<std::size_t>(frame.word), low == lowest);
  for (; w < scan.words; w = scan.next(w + 1, low == lowest)) {
    if ((scan.column[w] & unentered[w]) != 0) break;
    for (std::uint64_t held = scan.column[w] & onStack[w]; held != 0 && low > lowest; held &= held - 1)
      low = std::min(low, lows[static_cast<std::size_t>(nodeAt(w, held))]);
  }
  lows[v] = low;
  frame.word = static_cast<std::int32_t>(w);
  return w < scan.words ? nodeAt(w, scan.column[w] & unentered[w]) : -1;
}

// Calls f(w) for each word w, from the last down, that the summary marks, or
// for every word if the summary is null.
template <class F>
GRAPHMEX_ALWAYS_INLINE void Closure::forEachWord(const std::uint64_t* summary, F f) const {
  if (summary == nullptr) {
    for (std::size_t w = words_; w-- != 0;) f(w);
    return;
  }
  for (std::size_t s = summaryWords_; s-- != 0;)
    for (std::uint64_t bits = summary[s]; bits != 0; bits &= ~bitOf(highestBit(bits)))
      f(s * kWordBits + static_cast<std::size_t>(highestBit(bits)));
}

// Emits the frame node's component, it and the nodes above it on Tarjan's
// stack, its set built in the spare column; the root's column is the next spare.
void Closure::emit(const Frame& root) {
  std::size_t first = stackSize_ - 1;
  while (stack_[first] != root.node) --first;
  const NodeIndex* members = stack_.get() + first;
  const std::size_t count = stackSize_ - first;
  stackSize_ = first;
  const std::uint64_t* summary = nullptr;
  const std::uint64_t* predecessors = predecessorsOutside(members, count, summary);
  const std::int32_t id = emitted_++;
  for (std::size_t k = 0; k < count; ++k) {
    component_[static_cast<std::size_t>(members[k])] = id;
    remove(onStack_.get(), members[k]);
  }
  std::uint64_t* const set = spare_;
  const std::uint64_t* seed = seedFromLatest(set, root, predecessors, summary);
  // A component reaches itself unless it is one node without a self-loop.
  if (count > 1 || (predecessors[static_cast<std::size_t>(root.node) / kWordBits] & bitOf(root.node)) != 0)
    for (std::size_t k = 0; k < count; ++k) add(set, members[k]);
  joinAncestors(set, seed, predecessors, summary);
  ancestors_[static_cast<std::size_t>(id)] = set;
  spare_ = column(root.node);
}

// The predecessors of the members, and their summary (null for every word):
// a lone node's own column, else the union of the members' columns without
// the members, gathered aside. A summed-up column adds its words that hold
// predecessors; any other adds every word, and once the union holds every
// node, the members left can add none.
GRAPHMEX_ALWAYS_INLINE const std::uint64_t* Closure::predecessorsOutside(const NodeIndex* members,
                                                                         std::size_t count,
                                                                         const std::uint64_t*& summary) {
  summary = summaryOf(members[0]);
  if (count == 1) return column(members[0]);
  std::uint64_t* const gathered = gathered_.get();
  std::fill_n(gathered, words_, std::uint64_t{0});
  std::fill_n(gatheredSummary_.get(), summaryWords_, std::uint64_t{0});
  const std::size_t last = words_ - 1;
  const std::uint64_t everyNodeOfLast =
      ~std::uint64_t{0} >> (kWordBits - rowsInWord(static_cast<std::uint64_t>(n_), last));
  bool allSummed = true;
  for (std::size_t k = 0; k < count; ++k) {
    const std::uint64_t* predecessors = column(members[k]);
    if (const std::uint64_t* theirs = summaryOf(members[k])) {
      forEachWord(theirs, [&](std::size_t w) {
        gathered[w] |= predecessors[w];
      });
      for (std::size_t s = 0; s < summaryWords_; ++s) gatheredSummary_[s] |= theirs[s];
      continue;
    }
    allSummed = false;
    std::uint64_t everyNode = ~std::uint64_t{0};
    for (std::size_t w = 0; w < last; ++w) everyNode &= gathered[w] |= predecessors[w];
    gathered[last] |= predecessors[last];
    if (everyNode == ~std::uint64_t{0} && gathered[last] == everyNodeOfLast) break;
  }
  for (std::size_t k = 0; k < count; ++k) remove(gathered, members[k]);
  summary = allSummed ? gatheredSummary_.get() : nullptr;
  return gathered;
}

// The set starts as the set of the latest component among the predecessors,
// which tends to hold the others. When a component was emitted after the root
// was entered, the last one is it: the search found it from a member. Else it
// is the latest among one predecessor sampled from each word; with none, the
// set starts empty. Returns the set taken, or null.
GRAPHMEX_ALWAYS_INLINE const std::uint64_t* Closure::seedFromLatest(std::uint64_t* set, const Frame& root,
                                                                    const std::uint64_t* predecessors,
                                                                    const std::uint64_t* summary) {
  const std::int32_t id = emitted_ - 1;  // this component's: emit has counted it
  std::int32_t latest = id - 1;
  if (latest < root.emittedBefore) {
    latest = -1;
    forEachWord(summary, [&](std::size_t w) {
      if (predecessors[w] == 0) return;
      const std::int32_t sampled = component_[static_cast<std::size_t>(nodeAt(w, predecessors[w]))];
      if (sampled != id) latest = std::max(latest, sampled);
    });
  }
  const std::uint64_t* seed = latest >= 0 ? ancestors_[static_cast<std::size_t>(latest)] : nullptr;
  if (seed != nullptr)
    std::copy_n(seed, words_, set);
  else
    std::fill_n(set, words_, std::uint64_t{0});
  return seed;
}

// Each predecessor p outside the set brings p and p's component's set, which
// for the seed's component is in already; one inside the set needs nothing,
// since its component's set is inside too. The predecessors are taken from
// the highest node down: where edges mostly go from lower to higher nodes,
// the first sets taken in then hold the others.
GRAPHMEX_ALWAYS_INLINE void Closure::joinAncestors(std::uint64_t* set, const std::uint64_t* seed,
                                                   const std::uint64_t* predecessors,
                                                   const std::uint64_t* summary) {
  forEachWord(summary, [&](std::size_t w) {
    for (std::uint64_t outside = predecessors[w] & ~set[w]; outside != 0;
         outside = predecessors[w] & ~set[w]) {
      const auto p = static_cast<NodeIndex>(w * kWordBits + static_cast<std::size_t>(highestBit(outside)));
      const std::uint64_t* theirs =
          ancestors_[static_cast<std::size_t>(component_[static_cast<std::size_t>(p)])];
      if (theirs != seed)
        for (std::size_t v = 0; v < words_; ++v) set[v] |= theirs[v];
      add(set, p);
    }
  });
}

// Column s of P is the set of s's component. A result that stays in the
// caches writes a component's first column from its set (writeSet) and copies
// it to the component's other columns while it is at hand; a larger one
// streams every column from the bits.
template <class Element>
void Closure::writeColumns(Element* out) {
  const auto n = static_cast<std::size_t>(n_);
  const bool stream = n * n * sizeof(Element) >= kStreamBytes;
  const detail::ColumnWriter<Element> writeColumn = detail::columnWriter<Element>(stream);
  std::fill_n(firstColumn_.get(), emitted_, -1);
  for (NodeIndex s = n_ - 1; s >= 0; --s)  // each column's next in its component, each component's first
    nextColumn_[static_cast<std::size_t>(s)] =
        std::exchange(firstColumn_[static_cast<std::size_t>(component_[static_cast<std::size_t>(s)])], s);
  for (NodeIndex s = 0; s < n_; ++s) {
    const auto c = static_cast<std::size_t>(component_[static_cast<std::size_t>(s)]);
    Element* const column = out + static_cast<std::size_t>(s) * n;
    if (stream) {
      writeColumn(ancestors_[c], n_, column);
    } else if (firstColumn_[c] == s) {
      writeSet(writeColumn, s, column);
      for (NodeIndex m = s; (m = nextColumn_[static_cast<std::size_t>(m)]) >= 0;)
        std::memcpy(out + static_cast<std::size_t>(m) * n, column, n * sizeof(Element));
    }
  }
  if (stream) detail::endStreaming();
}

template void Closure::writeColumns(double*);
template void Closure::writeColumns(std::uint8_t*);

// Column s from its set: as a copy of column s - 1 mended where their sets
// differ, if they differ in few words; else as zeros mended where the set
// holds nodes, if few words do; else from the bits.
template <class Element>
GRAPHMEX_ALWAYS_INLINE void Closure::writeSet(detail::ColumnWriter<Element> writeColumn, NodeIndex s,
                                              Element* column) {
  const auto n = static_cast<std::size_t>(n_);
  const std::uint64_t* set = ancestors_[static_cast<std::size_t>(component_[static_cast<std::size_t>(s)])];
  const std::uint64_t* before =
      s == 0 ? nullptr : ancestors_[static_cast<std::size_t>(component_[static_cast<std::size_t>(s - 1)])];
  const std::size_t copyLimit = (words_ + kCopyShare - 1) / kCopyShare;
  const std::size_t zeroLimit = (words_ + kZeroShare - 1) / kZeroShare;
  std::size_t count = 0;
  if (before != nullptr && (count = differingWords(set, before, copyLimit)) < copyLimit) {
    std::memcpy(column, column - n, n * sizeof(Element));
  } else if ((count = differingWords(set, nullptr, zeroLimit)) < zeroLimit) {
    std::memset(column, 0, n * sizeof(Element));
    before = nullptr;
  } else {
    writeColumn(set, n_, column);
    return;
  }
  mend(writeColumn, set, before, count, column);
}

// The words in which set differs from base (from the empty set if base is
// null), counted up to limit.
GRAPHMEX_ALWAYS_INLINE std::size_t Closure::differingWords(const std::uint64_t* set,
                                                           const std::uint64_t* base,
                                                           std::size_t limit) const {
  std::size_t count = 0;
  for (std::size_t w = 0; w < words_ && count < limit; ++w) count += set[w] != (base ? base[w] : 0) ? 1 : 0;
  return count;
}

// Rewrites from the bits, in a column that holds base, each run of words in
// which set differs from base, `count` words in all.
template <class Element>
void Closure::mend(detail::ColumnWriter<Element> writeColumn, const std::uint64_t* set,
                   const std::uint64_t* base, std::size_t count, Element* column) const {
  const auto differs = [set, base](std::size_t w) {
    return set[w] != (base != nullptr ? base[w] : 0);
  };
  for (std::size_t w = 0; count != 0; ++w) {
    if (!differs(w)) continue;
    const std::size_t start = w;
    for (; w < words_ && differs(w); ++w) --count;
    const std::size_t row = start * kWordBits, end = std::min(static_cast<std::size_t>(n_), w * kWordBits);
    writeColumn(set + start, static_cast<NodeIndex>(end - row), column + row);
  }
}

}  // namespace graph
