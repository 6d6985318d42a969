// Asking the dense path queries through the stand-in, and the node inputs they
// refuse.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "host_fixtures.hpp"

namespace fixtures {

inline const char* const kBadNodeMessage =
    "Node numbers x and y must be real doubles from 1 to the number of nodes.";

// A 1-by-n double row.
inline ArrayPtr row(const std::vector<double>& values) { return doubles(1, values.size(), values); }

// The answer of name(g, x, y); a test failure unless it comes back as a 1-by-1
// real double holding 0 or 1. NaN when the call raised.
inline double ask(const std::string& name, const ArrayPtr& g, const ArrayPtr& x, const ArrayPtr& y) {
  standin::CallResult result = call(name, args(g, x, y));
  EXPECT_FALSE(result.raised) << result.message;
  if (result.raised || !result.output) return std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(standin::classOf(result.output.get()), ClassId::Double);
  EXPECT_EQ(standin::dimsOf(result.output.get()), (std::vector<mwSize>{1, 1}));
  EXPECT_FALSE(mxIsComplex(result.output.get()));
  const double answer = valuesOfDouble(result.output.get())[0];
  EXPECT_TRUE(answer == 0.0 || answer == 1.0) << answer;
  return answer;
}

inline double ask(const std::string& name, const ArrayPtr& g, double x, double y) {
  return ask(name, g, scalar(x), scalar(y));
}

struct BadNode {
  const char* name;
  ArrayPtr value;
};

// A 1-by-1 array of a class other than double that holds the number 1.
template <class Element>
ArrayPtr oneAs(ClassId id, Element one) {
  ArrayPtr a = dense(id, {1, 1});
  *static_cast<Element*>(standin::valuesOf(a.get())) = one;
  return a;
}

// Values of x or y that name no node of a 3-node graph: the first element,
// truncated toward zero, lies outside 1..3 or is not a number, or the array is
// no dense double with at least one element.
inline std::vector<BadNode> badNodesOfThreeNodes() {
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<BadNode> bad;
  for (double v : {0.0, -0.0, 0.5, 0.999, -0.5, -1.0, 4.0, 4.5, 1e300, -1e300, inf, -inf,
                   std::numeric_limits<double>::quiet_NaN(), 2147483648.0, 4294967297.0})
    bad.push_back({"out of range or not a number", scalar(v)});
  bad.push_back({"first of two elements out of range", row({4.0, 1.0})});
  bad.push_back({"empty 0-by-0", doubles(0, 0)});
  bad.push_back({"empty 1-by-0", doubles(1, 0)});
  bad.push_back({"single", oneAs<float>(ClassId::Single, 1.0f)});
  bad.push_back({"int32", oneAs<std::int32_t>(ClassId::Int32, 1)});
  bad.push_back({"logical", logicals(1, 1, {1})});
  bad.push_back({"char", oneAs<std::uint16_t>(ClassId::Char, '1')});
  bad.push_back({"sparse", sparse(1, 1, {1})});
  return bad;
}

}  // namespace fixtures
