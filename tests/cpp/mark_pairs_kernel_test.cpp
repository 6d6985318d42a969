// Both marks of every stored entry of a sparse edge-mark matrix, as the
// m-separation check and the sparse possible paths read them, against the
// same matrix made full: seeded matrices symmetric or not, with stored zeros,
// values that are no mark, diagonal entries and rows out of order, in blocks
// of a few entries so that every matrix spans many.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "graph/detail/mark_pairs.hpp"

namespace {

struct Stored {
  std::uint64_t n = 0;
  std::vector<std::uint64_t> jc{0}, ir;
  std::vector<double> values;
  graph::CscMarks<std::uint64_t> marks() const { return {{n, jc.data(), ir.data()}, values.data()}; }
};

// The value of full(M) at (r, c): the one stored there, or 0.
double fullAt(const Stored& s, std::uint64_t r, std::uint64_t c) {
  for (std::uint64_t k = s.jc[c]; k < s.jc[c + 1]; ++k)
    if (s.ir[k] == r) return s.values[k];
  return 0.0;
}

std::uint8_t expectedCode(double value) {
  if (value == 1.0) return graph::detail::kCircleCode;
  if (value == 2.0) return graph::detail::kArrowheadCode;
  if (value == 3.0) return graph::detail::kTailCode;
  return 0;  // 0, NaN and every value that is no mark
}

// A seeded matrix: each pair linked with the given share, most of them both
// ways; odd entries mixed in when asked for.
Stored randomMatrix(std::size_t n, double share, bool odd, std::mt19937_64& rng) {
  const double kNaN = std::numeric_limits<double>::quiet_NaN();
  const double values[] = {1, 2, 3};
  const double oddValues[] = {0, 4, kNaN, 2.5, -3};
  std::vector<double> full(n * n, 0.0);
  std::bernoulli_distribution linked(share), lone(0.05), strange(0.05), diagonal(0.02);
  for (std::size_t c = 0; c < n; ++c)
    for (std::size_t r = c + 1; r < n; ++r) {
      if (!linked(rng)) continue;
      full[r + n * c] = values[rng() % 3];
      if (!(odd && lone(rng))) full[c + n * r] = values[rng() % 3];
      if (odd && strange(rng)) full[r + n * c] = oddValues[rng() % 5];
    }
  Stored s;
  s.n = n;
  for (std::size_t c = 0; c < n; ++c) {
    for (std::size_t r = 0; r < n; ++r) {
      const double v = full[r + n * c];
      // A stored zero now and then: on or off the diagonal, mirrored or not.
      const bool store = v != 0.0 || v != v || (odd && (r == c ? diagonal(rng) : strange(rng)));
      if (!store) continue;
      s.ir.push_back(r);
      s.values.push_back(r == c && odd ? values[rng() % 3] : v);
    }
    s.jc.push_back(s.ir.size());
  }
  return s;
}

void shuffleRows(Stored& s, std::mt19937_64& rng) {
  for (std::uint64_t c = 0; c < s.n; ++c) {
    std::vector<std::pair<std::uint64_t, double>> column;
    for (std::uint64_t k = s.jc[c]; k < s.jc[c + 1]; ++k) column.push_back({s.ir[k], s.values[k]});
    std::shuffle(column.begin(), column.end(), rng);
    for (std::size_t j = 0; j < column.size(); ++j) {
      s.ir[s.jc[c] + j] = column[j].first;
      s.values[s.jc[c] + j] = column[j].second;
    }
  }
}

// Every entry's codes against full(M); true when the one pass took the
// matrix (false when it handed it to the rows).
bool expectPairs(const Stored& s, std::uint64_t blockEntries) {
  std::vector<std::uint8_t> codes(s.ir.size() + 1, 0xFF);
  graph::detail::pairMarks(s.marks(), codes.data(), blockEntries);
  for (std::uint64_t c = 0; c < s.n; ++c)
    for (std::uint64_t k = s.jc[c]; k < s.jc[c + 1]; ++k) {
      const std::uint64_t r = s.ir[k];
      const std::uint8_t want = static_cast<std::uint8_t>(
          expectedCode(s.values[k]) | expectedCode(fullAt(s, c, r)) << graph::detail::kFarShift |
          (r == c ? graph::detail::kOnDiagonal : 0));
      EXPECT_EQ(codes[k], want) << "entry (" << r << ", " << c << ") of " << s.n << " nodes";
    }
  std::vector<std::uint8_t> again(s.ir.size() + 1);
  return graph::detail::pairSymmetric(s.marks(), again.data(), blockEntries);
}

TEST(MarkPairs, SeededMatricesMatchTheFullMatrix) {
  std::mt19937_64 rng(20270102);
  int symmetric = 0, handedOn = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const std::size_t n = 1 + rng() % 40;
    const bool odd = trial % 3 == 0;
    Stored s = randomMatrix(n, trial % 2 ? 0.1 : 0.4, odd, rng);
    if (trial % 5 == 4) shuffleRows(s, rng);
    for (std::uint64_t block : {std::uint64_t{1}, std::uint64_t{8}, graph::detail::kBlockEntries}) {
      const bool byPass = expectPairs(s, block);
      symmetric += byPass;
      handedOn += !byPass;
    }
  }
  // Both ways are taken often.
  EXPECT_GT(symmetric, 200);
  EXPECT_GT(handedOn, 200);
}

// A hub linked to every other node, its own diagonal stored: its column
// opens with more entries above the diagonal than the pass counts one by one
// (255), followed by its diagonal and entries below it.
TEST(MarkPairs, ColumnWithManyEntriesAboveTheDiagonal) {
  const std::uint64_t n = 320, hub = 300;
  const double values[] = {1, 2, 3};
  Stored s;
  s.n = n;
  for (std::uint64_t c = 0; c < n; ++c) {
    for (std::uint64_t r = 0; r < n; ++r) {
      if (c == hub || r == hub) {
        s.ir.push_back(r);
        s.values.push_back(values[(r * 7 + c * 3) % 3]);
      }
    }
    s.jc.push_back(s.ir.size());
  }
  for (std::uint64_t block : {std::uint64_t{1}, std::uint64_t{64}, graph::detail::kBlockEntries})
    EXPECT_TRUE(expectPairs(s, block));
  // Without one of the hub's mirrors the pass refuses, and the rows answer.
  Stored lone = s;
  const std::uint64_t k = lone.jc[hub] + 10;
  lone.ir.erase(lone.ir.begin() + static_cast<std::ptrdiff_t>(k));
  lone.values.erase(lone.values.begin() + static_cast<std::ptrdiff_t>(k));
  for (std::uint64_t c = hub + 1; c <= n; ++c) --lone.jc[c];
  for (std::uint64_t block : {std::uint64_t{1}, graph::detail::kBlockEntries})
    EXPECT_FALSE(expectPairs(lone, block));
}

// The pass takes exactly the symmetric patterns with rows increasing; each
// fault of a pattern it could miss is put into one that it takes.
TEST(MarkPairs, OnePassRefusesEachAsymmetry) {
  Stored s;
  s.n = 4;
  // 0 - 1, 0 - 3, 2 - 3, and (2, 2).
  s.jc = {0, 2, 3, 5, 7};
  s.ir = {1, 3, 0, 2, 3, 0, 2};
  s.values = {3, 2, 2, 1, 3, 3, 1};
  std::vector<std::uint8_t> codes(s.ir.size());
  ASSERT_TRUE(graph::detail::pairSymmetric(s.marks(), codes.data(), 1));
  EXPECT_TRUE(expectPairs(s, 1));
  struct Fault {
    const char* what;
    std::vector<std::uint64_t> jc, ir;
  };
  const Fault faults[] = {
      {"a mirror missing above the diagonal", {0, 2, 3, 5, 6}, {1, 3, 0, 2, 3, 2}},
      {"a mirror missing below the diagonal", {0, 1, 2, 4, 6}, {1, 0, 2, 3, 0, 2}},
      {"a mirror at another row", {0, 2, 3, 5, 7}, {1, 3, 0, 2, 3, 1, 2}},
      {"rows out of order", {0, 2, 3, 5, 7}, {3, 1, 0, 2, 3, 0, 2}},
      {"a row twice", {0, 3, 4, 6, 8}, {1, 1, 3, 0, 2, 3, 0, 2}},
      // (2, 1) has no mirror; column 2's cursor, past its one entry, meets
      // the next column's row 1.
      {"a cursor run into the next column", {0, 1, 3, 4, 5}, {2, 2, 3, 0, 1}},
  };
  for (const Fault& f : faults) {
    Stored bad = s;
    bad.jc = f.jc;
    bad.ir = f.ir;
    bad.values.assign(f.ir.size(), 3.0);
    std::vector<std::uint8_t> out(f.ir.size());
    EXPECT_FALSE(graph::detail::pairSymmetric(bad.marks(), out.data(), 1)) << f.what;
    EXPECT_FALSE(graph::detail::pairSymmetric(bad.marks(), out.data(), graph::detail::kBlockEntries))
        << f.what;
    if (std::string(f.what) != "a row twice") expectPairs(bad, 1);
  }
}

}  // namespace
