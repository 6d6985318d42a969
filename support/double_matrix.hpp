// A double matrix written into a table of cases by its size and column-major
// values, made into a host array when the case runs.
#pragma once

#include <utility>
#include <vector>

#include "host_fixtures.hpp"

namespace fixtures {

struct DoubleMatrix {
  // A constructor, not an aggregate: GCC 12 warns falsely about tables of
  // nested aggregates that hold vectors.
  DoubleMatrix(mwSize rows, mwSize columns, std::vector<double> columnMajor = {})
      : m(rows), n(columns), values(std::move(columnMajor)) {}
  ArrayPtr make() const { return doubles(m, n, values); }

  mwSize m, n;
  std::vector<double> values;
};

}  // namespace fixtures
