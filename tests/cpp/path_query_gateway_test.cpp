// What the three path queries share at their gateway, one table over them:
// the input count, the node numbers they refuse, and the result they create
// even when none is requested.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "host/messages.hpp"
#include "support/host_fixtures.hpp"
#include "support/query_fixtures.hpp"

namespace {

using namespace fixtures;

// Each query with the chain 1 -> 2 -> 3 in its own form, and an empty graph.
struct Query {
  const char* name;
  std::function<ArrayPtr()> chain;
  std::function<ArrayPtr()> empty;
};

const std::vector<Query>& queries() {
  static const std::vector<Query> table = {
      {"hasPath_mex",
       [] {
         return doubles(3, 3, {0, 0, 0, 1, 0, 0, 0, 1, 0});
       },
       [] {
         return doubles(0, 0);
       }},
      {"hasPathCsc_mex",
       [] {
         return sparse(3, 3, {0, 0, 0, 1, 0, 0, 0, 1, 0});
       },
       [] {
         return sparse(0, 0, {});
       }},
      {"hasPathMarks_mex",
       [] {
         return doubles(3, 3, {0, 3, 0, 2, 0, 3, 0, 2, 0});
       },
       [] {
         return doubles(0, 0);
       }},
  };
  return table;
}

TEST(PathQueryMex, NeedsExactlyThreeInputs) {
  for (const Query& q : queries()) {
    SCOPED_TRACE(q.name);
    ArrayPtr g = q.chain(), one = scalar(1);
    expectRaises(q.name, {}, host::kThreeInputs);
    expectRaises(q.name, args(g), host::kThreeInputs);
    expectRaises(q.name, args(g, one), host::kThreeInputs);
    expectRaises(q.name, args(g, one, one, one), host::kThreeInputs);
    // The count is checked before any input is looked at.
    ArrayPtr bad = doubles(2, 3);
    expectRaises(q.name, args(bad, bad), host::kThreeInputs);
  }
}

TEST(PathQueryMex, RefusesNodesOutsideTheGraph) {
  // x and y index the marks: what names no node of G is refused before the
  // result exists, for x and for y alike.
  for (const Query& q : queries()) {
    SCOPED_TRACE(q.name);
    ArrayPtr g = q.chain(), one = scalar(1);
    for (const BadNode& bad : badNodesOfThreeNodes()) {
      SCOPED_TRACE(bad.name);
      expectRaises(q.name, args(g, bad.value, one), host::kBadNode);
      expectRaises(q.name, args(g, one, bad.value), host::kBadNode);
      expectRaises(q.name, args(g, bad.value, bad.value), host::kBadNode);
    }
    // The ends of the range are nodes, truncation included.
    EXPECT_EQ(ask(q.name, g, 1, 3.999), 1.0);
    EXPECT_EQ(ask(q.name, g, 3.999, 1), 0.0);
    // A graph without nodes admits no query at all.
    expectRaises(q.name, args(q.empty(), one, one), host::kBadNode);
  }
}

TEST(PathQueryMex, FillsTheOutputEvenWhenNoneIsRequested) {
  for (const Query& q : queries()) {
    SCOPED_TRACE(q.name);
    ArrayPtr g = q.chain(), x = scalar(1), y = scalar(3);
    standin::CallOptions options;
    options.nlhs = 0;
    standin::CallResult result = call(q.name, args(g, x, y), options);
    ASSERT_TRUE(result.output);
    EXPECT_EQ(valuesOfDouble(result.output.get()), (std::vector<double>{1}));
  }
}

}  // namespace
