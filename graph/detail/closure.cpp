#include "graph/detail/closure.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

#include "graph/detail/bit_words.hpp"
#include "graph/detail/column_writer.hpp"
#include "graph/detail/cpu_features.hpp"

namespace graph {
namespace {

// A result larger than the largest cache is written past the caches: it
// cannot stay in them anyway, and a store that misses would first read the
// line it fills. A smaller one stays where the caller will read it. Up to
// 4 MB, or where the processor does not say, the result counts as cached.
bool streamsPastCaches(std::size_t bytes) {
  return bytes > std::max(std::size_t{4} << 20, detail::largestCacheBytes());
}

// Calls f(w) for the words w of a set that its summary marks, in order: all
// words when most are marked, since a plain loop runs faster than one over
// the summary's bits. True when f was called for every word.
template <class F>
bool forEachFilledWord(const std::uint64_t* summary, std::size_t summaryWords, std::size_t words, F f) {
  std::size_t marked = 0;
  for (std::size_t s = 0; s < summaryWords; ++s) marked += static_cast<std::size_t>(bitCount(summary[s]));
  if (marked * 4 > words) {
    for (std::size_t w = 0; w < words; ++w) f(w);
    return true;
  }
  for (std::size_t s = 0; s < summaryWords; ++s)
    for (std::uint64_t bits = summary[s]; bits != 0; bits &= bits - 1)
      f(s * kWordBits + static_cast<std::size_t>(lowestBit(bits)));
  return false;
}

}  // namespace

Closure::Closure(PredecessorBits predecessors)
    : n_(predecessors.nodeCount()),
      words_(predecessors.wordsPerColumn()),
      summaryWords_(wordsFor(static_cast<std::int64_t>(words_))),
      bits_(std::move(predecessors).releaseWords()),
      filled_(static_cast<std::size_t>(n_) * summaryWords_),
      index_(static_cast<std::size_t>(n_)),
      low_(static_cast<std::size_t>(n_)),
      component_(static_cast<std::size_t>(n_)),
      holder_(static_cast<std::size_t>(n_)),
      members_(static_cast<std::size_t>(n_)),
      frames_(static_cast<std::size_t>(n_)),
      unvisited_(words_),
      onStack_(words_),
      predecessors_(words_),
      summed_(static_cast<std::size_t>(n_)),
      open_(summaryWords_),
      gatheredFilled_(summaryWords_),
      firstSpare_(words_),
      spare_(firstSpare_.get()),
      memberCount_(0),
      componentCount_(0) {
  // Until a column is summed up, every word of it may hold a predecessor.
  summed_.clear(static_cast<std::size_t>(n_));
  std::fill_n(filled_.get(), static_cast<std::size_t>(n_) * summaryWords_, ~std::uint64_t{0});
  if (words_ % kWordBits != 0)
    for (std::size_t k = summaryWords_ - 1; k < static_cast<std::size_t>(n_) * summaryWords_;
         k += summaryWords_)
      filled_[k] = ~bitsFrom(static_cast<int>(words_ % kWordBits));
}

void Closure::write(double* out) {
  search();
  writeColumns(out);
}

void Closure::write(std::uint8_t* out) {
  search();
  writeColumns(out);
}

// The Tarjan search, on an explicit stack. A node's scan goes word by word
// over its column: a word's first unentered predecessor is entered at once,
// and the scan resumes at that same word when the search comes back; a word
// with none left gives its predecessors on the Tarjan stack to the low link.
// The low link takes their own low links rather than their entry numbers: no
// lower than the root of the component either, since every node on the stack
// that a node reaches lies in its component, and mostly the lowest possible
// at once, which ends the word's scan. From there on the scan looks only for
// unentered predecessors, as on dense graphs it mostly does from the start,
// and only in the words that still hold unentered nodes. A column found to
// have an empty word is summed up once, and from then on its scans pass
// over only the words that hold predecessors: on sparse graphs most do not.
void Closure::search() {
  const NodeIndex n = n_;
  const auto words = static_cast<std::int32_t>(words_);
  const std::size_t summaryWords = summaryWords_;
  fillFirst(unvisited_.get(), static_cast<std::size_t>(n));
  fillFirst(open_.get(), words_);
  onStack_.clear(words_);
  std::uint64_t* const open = open_.get();
  std::uint64_t* const unvisited = unvisited_.get();
  std::uint64_t* const onStack = onStack_.get();
  std::int32_t* const index = index_.get();
  std::int32_t* const low = low_.get();
  std::int32_t entered = 0;
  std::int32_t* const component = component_.get();
  // Until a node is emitted its component number holds how many components
  // were emitted before it was entered.
  const auto enter = [&](NodeIndex v) {
    index[v] = low[v] = ++entered;
    component[v] = componentCount_;
    const std::size_t w = static_cast<std::size_t>(v) / kWordBits;
    if ((unvisited[w] &= ~bitOf(v)) == 0) open[w / kWordBits] &= ~bitOf(static_cast<std::int64_t>(w));
    onStack[w] |= bitOf(v);
    members_[memberCount_++] = v;
  };
  for (std::int32_t rootWord = 0; rootWord < words; ++rootWord) {
    while (unvisited[rootWord] != 0) {
      NodeIndex v = rootWord * kWordBits + lowestBit(unvisited[rootWord]);
      std::size_t depth = 0;
      std::int32_t w = 0;
      enter(v);
      for (;;) {
        const std::uint64_t* predecessors = column(v);
        // No low link lies below that of the bottom of the Tarjan stack.
        const std::int32_t lowest = index[members_[0]];
        NodeIndex next = -1;
        std::int32_t lowOfV = low[v];
        std::uint64_t* const summary = filled_.get() + static_cast<std::size_t>(v) * summaryWords;
        bool summed = summed_[static_cast<std::size_t>(v)] != 0;
        const auto sumUp = [&] {
          summarizeWords(predecessors, words_, summary);
          summed_[static_cast<std::size_t>(v)] = 1;
          summed = true;
        };
        // Word w of the column: its first unentered predecessor becomes next,
        // or else its predecessors on the Tarjan stack lower the low link.
        const auto scanWord = [&] {
          const std::uint64_t fresh = predecessors[w] & unvisited[w];
          if (fresh != 0) {
            next = w * kWordBits + lowestBit(fresh);
            return true;
          }
          for (std::uint64_t held = predecessors[w] & onStack[w]; held != 0 && lowOfV > lowest;
               held &= held - 1)
            lowOfV = std::min(lowOfV, low[w * kWordBits + lowestBit(held)]);
          return false;
        };
        for (; !summed && w < words && lowOfV > lowest; ++w) {
          if (scanWord()) break;
          if (predecessors[w] == 0) {
            sumUp();
            break;
          }
        }
        if (summed && next < 0) {
          std::size_t s = static_cast<std::size_t>(w) / kWordBits;
          std::uint64_t pending = s < summaryWords ? summary[s] & bitsFrom(w % kWordBits) : 0;
          for (;;) {
            while (pending == 0 && ++s < summaryWords) pending = summary[s];
            if (pending == 0) {
              w = words;
              break;
            }
            w = static_cast<std::int32_t>(s * kWordBits) + lowestBit(pending);
            if (lowOfV <= lowest) break;
            pending &= pending - 1;
            if (scanWord()) break;
          }
        }
        // At the lowest low link only unentered predecessors are left to
        // find, in the words that hold some.
        if (next < 0) {
          for (std::size_t s = static_cast<std::size_t>(w) / kWordBits; s < summaryWords && next < 0; ++s) {
            std::uint64_t candidates = summary[s] & open[s];
            if (s == static_cast<std::size_t>(w) / kWordBits) candidates &= bitsFrom(w % kWordBits);
            while (candidates != 0) {
              const auto c = static_cast<std::int32_t>(s * kWordBits) + lowestBit(candidates);
              candidates &= candidates - 1;
              const std::uint64_t fresh = predecessors[c] & unvisited[c];
              if (fresh != 0) {
                w = c;
                next = c * kWordBits + lowestBit(fresh);
                break;
              }
              if (!summed && predecessors[c] == 0) {
                sumUp();
                candidates &= summary[s];
              }
            }
          }
        }
        low[v] = lowOfV;
        if (next >= 0) {
          frames_[depth++] = {v, w};
          v = next;
          w = 0;
          enter(v);
          continue;
        }
        if (low[v] == index[v]) emit(v);
        if (depth == 0) break;
        const std::int32_t childLow = low[v];
        --depth;
        v = frames_[depth].node;
        w = frames_[depth].next;
        low[v] = std::min(low[v], childLow);
      }
    }
  }
}

// Emits the component whose root is v: the nodes above it on the Tarjan
// stack. Its ancestor set is built in the spare column, from the members'
// predecessors: the set of the latest component they lie in is copied in
// first, since a later component tends to hold the earlier ones, and the
// others are joined, a predecessor already inside the set skipped, since then
// so is its whole ancestor set. The set is column s of P for every member s: a root
// alone in its component and without a self-loop is left out of its own set,
// and a set that takes in such a node's set takes in the node too. The
// root's column is never read again and becomes the spare one.
void Closure::emit(NodeIndex root) {
  const std::size_t words = words_;
  std::size_t first = memberCount_;
  do --first;
  while (members_[first] != root);
  const NodeIndex* members = members_.get() + first;
  const std::size_t count = memberCount_ - first;
  memberCount_ = first;
  std::uint64_t* const rootColumn = column(root);
  const auto has = [](const std::uint64_t* bits, NodeIndex v) {
    return (bits[static_cast<std::size_t>(v) / kWordBits] & bitOf(v)) != 0;
  };
  // Alone and without a self-loop, the root does not reach itself, and its
  // own column holds its predecessors; else they are gathered aside, less
  // the members themselves.
  const bool lone = count == 1 && !has(rootColumn, root);
  const std::size_t summaryWords = summaryWords_;
  const std::uint64_t* gathered = rootColumn;
  const std::uint64_t* gatheredFilled = filled(root);
  if (!lone) {
    std::uint64_t* const all = predecessors_.get();
    std::uint64_t* const allFilled = gatheredFilled_.get();
    std::copy_n(rootColumn, words, all);
    std::copy_n(filled(root), summaryWords, allFilled);
    // Once every node is among the gathered, no further member adds any: a
    // large component of a dense graph gets there within a few members. Only
    // the plain loop, which visits every word, can tell, at the cost of an AND
    // a word; the bits past the last node are set meanwhile, so that a full
    // set reads as all ones.
    const std::uint64_t pastLast = n_ % kWordBits == 0 ? 0 : bitsFrom(n_ % kWordBits);
    all[words - 1] |= pastLast;
    for (std::size_t k = 1; k < count; ++k) {
      const std::uint64_t* predecessors = column(members[k]);
      const std::uint64_t* summary = filled(members[k]);
      std::uint64_t everyNode = ~std::uint64_t{0};
      const bool wholeColumn = forEachFilledWord(summary, summaryWords, words, [&](std::size_t w) {
        all[w] |= predecessors[w];
        everyNode &= all[w];
      });
      for (std::size_t s = 0; s < summaryWords; ++s) allFilled[s] |= summary[s];
      if (wholeColumn && everyNode == ~std::uint64_t{0}) break;
    }
    all[words - 1] &= ~pastLast;
    for (std::size_t k = 0; k < count; ++k)
      all[static_cast<std::size_t>(members[k]) / kWordBits] &= ~bitOf(members[k]);
    gathered = all;
    gatheredFilled = allFilled;
  }
  const auto forEachGatheredWord = [&](auto f) {
    forEachFilledWord(gatheredFilled, summaryWords, words, f);
  };
  std::int32_t* const component = component_.get();
  const std::int32_t id = componentCount_++;
  const std::int32_t before = component[root];
  for (std::size_t k = 0; k < count; ++k) {
    const NodeIndex m = members[k];
    component[m] = id;
    onStack_[static_cast<std::size_t>(m) / kWordBits] &= ~bitOf(m);
  }
  // A component emitted since the root was entered was found from a member:
  // the last of them lies among the predecessors, and none is later. Else
  // one predecessor per word is sampled, and the latest component's number
  // is kept aside, so that no sample waits for the load of the one before.
  std::int32_t latestId = -1;
  if (id > before) {
    latestId = id - 1;
  } else {
    forEachGatheredWord([&](std::size_t w) {
      if (gathered[w] == 0) return;
      const auto p = static_cast<NodeIndex>(w * kWordBits + static_cast<std::size_t>(lowestBit(gathered[w])));
      latestId = std::max(latestId, component[p]);
    });
  }
  std::uint64_t* const ancestors = spare_;
  if (latestId >= 0)
    std::copy_n(holder_[static_cast<std::size_t>(latestId)], words, ancestors);
  else
    std::fill_n(ancestors, words, std::uint64_t{0});
  const auto add = [ancestors](NodeIndex v) {
    ancestors[static_cast<std::size_t>(v) / kWordBits] |= bitOf(v);
  };
  if (!lone)
    for (std::size_t k = 0; k < count; ++k) add(members[k]);
  // A predecessor outside the set brings its own set, but a node of the
  // latest component only itself: a lone node is not in its own set.
  forEachGatheredWord([&](std::size_t w) {
    for (std::uint64_t outside = gathered[w] & ~ancestors[w]; outside != 0;
         outside = gathered[w] & ~ancestors[w]) {
      const auto p = static_cast<NodeIndex>(w * kWordBits + static_cast<std::size_t>(lowestBit(outside)));
      if (component[p] != latestId) {
        const std::uint64_t* theirs = holder_[static_cast<std::size_t>(component[p])];
        for (std::size_t v = 0; v < words; ++v) ancestors[v] |= theirs[v];
      }
      add(p);
    }
  });
  holder_[static_cast<std::size_t>(id)] = ancestors;
  spare_ = rootColumn;
}

// Once the search is done every set is final. A result too large for the
// caches streams out, every column from the bits, in the order in which the
// columns lie in memory. In one that stays in the caches, the first column of
// each component, in that order, is written and then copied, while it is still
// at hand, to the component's other members: no component's set is spread from
// the bits twice. A first column starts as a copy of the column before when
// their sets differ in fewer than half of their words, as sets that mostly
// hold the same large component do, or else as zeros when fewer than a
// quarter of its set's words hold any node, and is then mended from the bits
// where the sets differ. The C library copies and fills with the processor's
// widest stores, faster than a column is spread from the bits.
template <class Element>
void Closure::writeColumns(Element* out) {
  const std::size_t n = static_cast<std::size_t>(n_);
  const std::size_t words = words_;
  const bool stream = streamsPastCaches(n * n * sizeof(Element));
  const detail::ColumnWriter<Element> writeColumn = detail::columnWriter<Element>(stream);
  const std::int32_t* const component = component_.get();
  if (stream) {
    // The sets lie in the bits in the order their components were emitted,
    // not in column order, and the writer's stores leave the caches nothing
    // that would bring the next set in: it is asked for while this column
    // is written.
    for (NodeIndex s = 0; s < n_; ++s) {
      if (s + 1 < n_) prefetchWords(holder_[static_cast<std::size_t>(component[s + 1])], words);
      writeColumn(holder_[static_cast<std::size_t>(component[s])], n_, out + static_cast<std::size_t>(s) * n);
    }
    detail::endStreaming();
    return;
  }
  // The search is over, so its entry numbers and low links make room for
  // each component's first member and each member's next, in column order,
  // and the scratch of the gathered predecessors becomes the empty set.
  std::int32_t* const first = low_.get();
  std::int32_t* const next = index_.get();
  std::fill_n(first, componentCount_, -1);
  for (NodeIndex s = n_ - 1; s >= 0; --s) {
    next[s] = first[component[s]];
    first[component[s]] = s;
  }
  std::uint64_t* const empty = predecessors_.get();
  std::fill_n(empty, words, std::uint64_t{0});
  // The words in which two sets differ, counted as far as the limit.
  const auto differing = [words](const std::uint64_t* set, const std::uint64_t* base, std::size_t limit) {
    std::size_t count = 0;
    for (std::size_t w = 0; w < words && count < limit; ++w) count += set[w] != base[w] ? 1 : 0;
    return count;
  };
  // A column that already holds the set base is rewritten from the bits in
  // the words where set differs from it, `count` of them.
  const auto mend = [&](const std::uint64_t* set, const std::uint64_t* base, std::size_t count,
                        Element* column) {
    for (std::size_t w = 0; count != 0; ++w) {
      if (set[w] == base[w]) continue;
      const std::size_t start = w;
      for (; w < words && set[w] != base[w]; ++w) --count;
      const std::size_t row = start * kWordBits, end = std::min(n, w * kWordBits);
      writeColumn(set + start, static_cast<NodeIndex>(end - row), column + row);
    }
  };
  for (NodeIndex s = 0; s < n_; ++s) {
    if (first[component[s]] != s) continue;
    const std::uint64_t* set = holder_[static_cast<std::size_t>(component[s])];
    Element* column = out + static_cast<std::size_t>(s) * n;
    const std::size_t half = (words + 1) / 2, quarter = (words + 3) / 4;
    std::size_t count = 0;
    const std::uint64_t* previous = s == 0 ? nullptr : holder_[static_cast<std::size_t>(component[s - 1])];
    if (previous != nullptr && (count = differing(set, previous, half)) < half) {
      std::memcpy(column, column - n, n * sizeof(Element));
      mend(set, previous, count, column);
    } else if ((count = differing(set, empty, quarter)) < quarter) {
      std::memset(column, 0, n * sizeof(Element));
      mend(set, empty, count, column);
    } else {
      writeColumn(set, n_, column);
    }
    for (NodeIndex m = next[s]; m >= 0; m = next[m])
      std::memcpy(out + static_cast<std::size_t>(m) * n, column, n * sizeof(Element));
  }
}

}  // namespace graph
