// Results of 2^15 elements or more are asked of the host (builtin zeros or
// false through mexCallMATLABWithTrap) and written in place. Every plug-in
// that creates a result, on inputs whose result is just over that size, is
// called with every answer the stand-in can give: the host's array, its
// trapped error, and the arrays a user's own function in the host's place
// might return instead (sparse, complex, single, another size, three
// dimensions). The contract checks of every call hold (nothing created before
// an error, nothing left behind, the output in slot 0, inputs untouched);
// whatever answers, the result equals the one the plain creation gives, and
// a trapped error ends the call with the plug-in's own out-of-memory message
// (a path matrix's with the bytes the call needs).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/messages.hpp"
#include "host/results.hpp"
#include "support/host_fixtures.hpp"

namespace {

using namespace fixtures;
using standin::HostCallAnswer;

// Sets the stand-in's answer for the scope.
class Answering {
 public:
  explicit Answering(HostCallAnswer answer) : previous_(standin::setHostCallAnswer(answer)) {}
  ~Answering() { standin::setHostCallAnswer(previous_); }
  Answering(const Answering&) = delete;
  Answering& operator=(const Answering&) = delete;

 private:
  HostCallAnswer previous_;
};

struct Row {
  const char* plugin;
  const char* what;
  std::function<std::vector<ArrayPtr>(mwSize)> inputs;
  // The size parameter that makes a result of 2^15 elements, and the next one down.
  mwSize atCutOver;
  mwSize below;
};

ArrayPtr doubleChain(mwSize n) {
  const std::vector<std::uint8_t> pattern = chainPattern(n);
  return doubles(n, n, std::vector<double>(pattern.begin(), pattern.end()));
}

// A sparse chain without the n-by-n pattern, for the set searches' long columns.
ArrayPtr sparseChain(mwSize n) {
  std::vector<mwIndex> jc{0, 0}, ir;
  for (mwSize c = 1; c < n; ++c) {
    ir.push_back(c - 1);
    jc.push_back(ir.size());
  }
  ArrayPtr a(standin::createSparse(n, n, jc, ir));
  for (std::size_t k = 0; k < ir.size(); ++k) static_cast<double*>(standin::valuesOf(a.get()))[k] = 1.0;
  return a;
}

template <class... Arrays>
std::vector<ArrayPtr> inputs(Arrays... a) {
  std::vector<ArrayPtr> all;
  (all.push_back(std::move(a)), ...);
  return all;
}

ArrayPtr column(mwSize rows, double first) {
  std::vector<double> values(rows);
  for (mwSize r = 0; r < rows; ++r) values[r] = first + static_cast<double>(r % 7);
  return doubles(rows, 1, values);
}

// 182^2 = 33124 is the first square of 2^15 elements or more. The edge-mark
// set searches take dense graphs alone, whose n-by-1 result reaches the
// cut-over only at 2^15 nodes, an 8 GB graph: they are left out.
const std::vector<Row>& rows() {
  static const std::vector<Row> table = {
      {"pathMatrix_mex", "chain",
       [](mwSize n) {
         return inputs(doubleChain(n));
       },
       182, 181},
      {"pathMatrixBool_mex", "chain",
       [](mwSize n) {
         return inputs(logicals(n, n, chainPattern(n)));
       },
       182, 181},
      {"pathMatrixCsc_mex", "chain",
       [](mwSize n) {
         return inputs(sparse(n, n, chainPattern(n)));
       },
       182, 181},
      {"pathMatrixMarks_mex", "chain",
       [](mwSize n) {
         return inputs(markChain(n));
       },
       182, 181},
      {"pathsFrom_mex", "sparse chain",
       [](mwSize n) {
         return inputs(sparseChain(n), scalar(2));
       },
       32768, 32767},
      {"pathsTo_mex", "sparse chain",
       [](mwSize n) {
         return inputs(sparseChain(n), scalar(9));
       },
       32768, 32767},
      {"coordsToLinear_mex", "rows of subscripts",
       [](mwSize rowCount) {
         std::vector<double> subs(rowCount * 2);
         for (mwSize r = 0; r < rowCount; ++r) {
           subs[r] = static_cast<double>(1 + r % 5);
           subs[rowCount + r] = static_cast<double>(1 + r % 3);
         }
         return inputs(doubles(1, 2, {5, 3}), doubles(rowCount, 2, subs));
       },
       32768, 32767},
      {"linearToCoords_mex", "indices",
       [](mwSize count) {
         return inputs(doubles(1, 2, {5, 3}), column(count, 1));
       },
       16384, 16383},
  };
  return table;
}

std::vector<const mxArray*> pointers(const std::vector<ArrayPtr>& arrays) {
  std::vector<const mxArray*> all;
  for (const ArrayPtr& a : arrays) all.push_back(a.get());
  return all;
}

// The call's result with host calls answered as given; fails the test when
// the call raised.
standin::CallResult callAnswered(const Row& row, const std::vector<ArrayPtr>& in, HostCallAnswer answer) {
  const Answering answering(answer);
  standin::CallResult result = call(row.plugin, pointers(in));
  EXPECT_FALSE(result.raised) << result.message;
  EXPECT_TRUE(result.output);
  return result;
}

TEST(HostMadeResults, TheSizesAtTheCutOverMakeResultsOfTwoToTheFifteenElements) {
  // The table's sizes are where the cut-over lies: one element count at it, one below.
  EXPECT_EQ(host::kHostMadeElements, 32768u);
  EXPECT_GE(182u * 182u, host::kHostMadeElements);
  EXPECT_LT(181u * 181u, host::kHostMadeElements);
}

TEST(HostMadeResults, AtTheCutOverTheHostMakesTheResultAndBelowItThePlainCreationDoes) {
  for (const Row& row : rows()) {
    SCOPED_TRACE(std::string(row.plugin) + ", " + row.what);
    const std::vector<ArrayPtr> at = row.inputs(row.atCutOver);
    std::uint64_t calls = standin::hostCallCount();
    standin::CallResult made = callAnswered(row, at, HostCallAnswer::Made);
    EXPECT_EQ(standin::hostCallCount(), calls + 1);
    ASSERT_TRUE(made.output);
    EXPECT_GE(mxGetNumberOfElements(made.output.get()), host::kHostMadeElements);
    if (row.below == 0) continue;
    const std::vector<ArrayPtr> below = row.inputs(row.below);
    calls = standin::hostCallCount();
    standin::CallResult plain = callAnswered(row, below, HostCallAnswer::Fails);
    EXPECT_EQ(standin::hostCallCount(), calls);
    ASSERT_TRUE(plain.output);
    EXPECT_LT(mxGetNumberOfElements(plain.output.get()), host::kHostMadeElements);
  }
}

TEST(HostMadeResults, WhateverAnswersInTheHostsPlaceTheResultIsTheSame) {
  // A sparse, complex, single, wrongly sized or three-dimensional answer is
  // dropped for the plain creation; the result matches the host-made one.
  const HostCallAnswer others[] = {HostCallAnswer::Sparse, HostCallAnswer::Complex, HostCallAnswer::Single,
                                   HostCallAnswer::OtherSize, HostCallAnswer::ThreeDimensions};
  for (const Row& row : rows()) {
    SCOPED_TRACE(std::string(row.plugin) + ", " + row.what);
    const std::vector<ArrayPtr> in = row.inputs(row.atCutOver);
    standin::CallResult made = callAnswered(row, in, HostCallAnswer::Made);
    ASSERT_TRUE(made.output);
    bool anyEdge = false;  // the result is not all zeros, so a lost write would show
    const std::vector<std::uint8_t> bytes = standin::snapshot(made.output.get());
    for (std::uint8_t b : bytes) anyEdge = anyEdge || b != 0;
    EXPECT_TRUE(anyEdge);
    for (HostCallAnswer other : others) {
      SCOPED_TRACE("answer " + std::to_string(static_cast<int>(other)));
      standin::CallResult result = callAnswered(row, in, other);
      ASSERT_TRUE(result.output);
      EXPECT_EQ(standin::snapshot(result.output.get()), bytes);
    }
  }
}

TEST(HostMadeResults, AHostErrorEndsTheCallWithThePluginsOwnMessage) {
  for (const Row& row : rows()) {
    SCOPED_TRACE(std::string(row.plugin) + ", " + row.what);
    const std::vector<ArrayPtr> in = row.inputs(row.atCutOver);
    const std::size_t liveBefore = standin::liveCount();
    const Answering answering(HostCallAnswer::Fails);
    // The loader discards what a call that ran out of memory made, as a host
    // does; the arrays the host call took and gave back are counted before.
    std::uint64_t firstSerial = 0;
    std::size_t leftAtTheError = 0;
    standin::CallOptions options;
    options.before = [&] {
      firstSerial = standin::nextSerial();
    };
    options.after = [&] {
      leftAtTheError = standin::countCreatedSince(firstSerial);
    };
    standin::CallResult result = call(row.plugin, pointers(in), options);
    EXPECT_EQ(leftAtTheError, 0u) << "arrays left behind by the failed host call";
    EXPECT_TRUE(result.raised);
    // A path matrix says what it needs, after its own text; the others say the result.
    const std::string expected = std::string(row.plugin).rfind("pathMatrix", 0) == 0
                                     ? host::kNoRoomForPathMatrix.text
                                     : host::kNoRoomForResult.text;
    EXPECT_EQ(result.message.substr(0, expected.size()), expected);
    EXPECT_EQ(result.identifier, expectedIdentifier(row.plugin, host::kNoRoomForResult.id));
    EXPECT_FALSE(result.output);
    EXPECT_EQ(standin::liveCount(), liveBefore);
  }
}

TEST(HostMadeResults, AResultOverTheHostsLimitEndsTheCallWithThePluginsOwnMessage) {
  // The host's own refusal of a size, as an out-of-memory error would come.
  const Row& row = rows().front();
  const std::vector<ArrayPtr> in = row.inputs(row.atCutOver);
  const std::uint64_t previous = standin::setArrayByteLimit(8 * 32768);
  standin::CallResult result = call(row.plugin, pointers(in));
  standin::setArrayByteLimit(previous);
  EXPECT_TRUE(result.raised);
  EXPECT_EQ(result.message,
            std::string(host::kNoRoomForPathMatrix.text) + " This call needs 277550 bytes for 182 nodes.");
  EXPECT_FALSE(result.output);
}

TEST(HostMadeResults, RefusedInputsAskTheHostForNothing) {
  // Every input check comes before the host is asked: a refused call makes no host call.
  ArrayPtr g = doubleChain(200), bad = scalar(201), one = scalar(1);
  ArrayPtr wide = doubles(200, 201);
  const std::uint64_t calls = standin::hostCallCount();
  const std::vector<std::pair<const char*, std::vector<const mxArray*>>> refused = {
      {"pathMatrix_mex", args(wide)},
      {"pathMatrixBool_mex", args(g)},
      {"pathsFrom_mex", args(g, bad)},
      {"pathMatrix_mex", args(g, one)}};
  for (const auto& [name, in] : refused) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(call(name, in).raised);
  }
  EXPECT_EQ(standin::hostCallCount(), calls);
}

}  // namespace
