// Building host arrays and calling plug-ins through the stand-in loader with
// its contract checks on: every call made here fails the test if the plug-in
// changed an input, created an array before an error, wrote another output
// slot or left an array behind.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "error_identifiers.hpp"
#include "host/messages.hpp"
#include "loader.hpp"

namespace fixtures {

using standin::ArrayPtr;
using standin::ClassId;

inline ArrayPtr dense(ClassId id, std::vector<mwSize> dims, bool complex = false) {
  return ArrayPtr(standin::createDense(id, dims, complex));
}

// An m-by-n double matrix from its column-major values (zeros when omitted).
inline ArrayPtr doubles(mwSize m, mwSize n, const std::vector<double>& values = {}) {
  ArrayPtr a = dense(ClassId::Double, {m, n});
  if (!values.empty()) std::memcpy(standin::valuesOf(a.get()), values.data(), values.size() * sizeof(double));
  return a;
}

inline ArrayPtr scalar(double value) { return doubles(1, 1, {value}); }

inline ArrayPtr logicals(mwSize m, mwSize n, const std::vector<std::uint8_t>& values = {}) {
  ArrayPtr a = dense(ClassId::Logical, {m, n});
  if (!values.empty()) std::memcpy(standin::valuesOf(a.get()), values.data(), values.size());
  return a;
}

// A sparse n-by-n matrix storing exactly the entries whose pattern value is
// non-zero; stored doubles take `storedValue`.
inline ArrayPtr sparse(mwSize m, mwSize n, const std::vector<std::uint8_t>& pattern, bool logical = false,
                       double storedValue = 1.0, bool complex = false) {
  std::vector<mwIndex> jc{0}, ir;
  for (mwSize c = 0; c < n; ++c) {
    for (mwSize r = 0; r < m; ++r)
      if (!pattern.empty() && pattern[r + m * c]) ir.push_back(r);
    jc.push_back(ir.size());
  }
  ArrayPtr a(standin::createSparse(m, n, jc, ir, logical, complex));
  for (std::size_t k = 0; k < ir.size(); ++k) {
    if (logical)
      static_cast<std::uint8_t*>(standin::valuesOf(a.get()))[k] = 1;
    else
      static_cast<double*>(standin::valuesOf(a.get()))[k] = storedValue;
  }
  return a;
}

// A sparse n-by-n double matrix storing the entries of a full one (column-
// major) that compare unequal to 0, NaN included, with their values.
inline ArrayPtr sparseDoubles(mwSize n, const std::vector<double>& full) {
  std::vector<mwIndex> jc{0}, ir;
  std::vector<double> stored;
  for (mwSize c = 0; c < n; ++c) {
    for (mwSize r = 0; r < n; ++r)
      if (full[r + n * c] != 0.0) {
        ir.push_back(r);
        stored.push_back(full[r + n * c]);
      }
    jc.push_back(ir.size());
  }
  ArrayPtr a(standin::createSparse(n, n, jc, ir));
  if (!stored.empty()) std::memcpy(standin::valuesOf(a.get()), stored.data(), stored.size() * sizeof(double));
  return a;
}

// A chain 0 -> 1 -> ... -> n-1: its pattern as n-by-n bytes, and as an edge-mark
// matrix (a tail mark 2 at each edge's start, an arrowhead 3 at its end).
inline std::vector<std::uint8_t> chainPattern(mwSize n) {
  std::vector<std::uint8_t> pattern(n * n, 0);
  for (mwSize r = 0; r + 1 < n; ++r) pattern[r + n * (r + 1)] = 1;
  return pattern;
}

inline ArrayPtr markChain(mwSize n) {
  std::vector<double> g(n * n, 0.0);
  for (mwSize r = 0; r + 1 < n; ++r) {
    g[r + n * (r + 1)] = 2.0;
    g[(r + 1) + n * r] = 3.0;
  }
  return doubles(n, n, g);
}

// Arrays that every function taking a square real dense double graph refuses:
// wrong shape, sparse storage, other classes, complex, 3-D, empty but not square.
inline std::vector<ArrayPtr> notSquareRealDenseDouble() {
  std::vector<ArrayPtr> refused;
  refused.push_back(doubles(2, 3));
  refused.push_back(sparse(2, 2, {0, 1, 0, 0}));
  refused.push_back(dense(ClassId::Single, {2, 2}));
  refused.push_back(dense(ClassId::Int32, {2, 2}));
  refused.push_back(logicals(2, 2));
  refused.push_back(dense(ClassId::Double, {2, 2}, true));
  refused.push_back(dense(ClassId::Char, {3, 3}));
  refused.push_back(dense(ClassId::Double, {2, 2, 2}));  // 2-by-4 as the host sees it
  refused.push_back(doubles(0, 3));
  return refused;
}

inline std::vector<double> valuesOfDouble(const mxArray* a) {
  const auto* p = static_cast<const double*>(standin::valuesOf(a));
  return std::vector<double>(p, p + mxGetNumberOfElements(a));
}

inline std::vector<std::uint8_t> valuesOfLogical(const mxArray* a) {
  const auto* p = static_cast<const std::uint8_t*>(standin::valuesOf(a));
  return std::vector<std::uint8_t>(p, p + mxGetNumberOfElements(a));
}

inline const standin::Plugin& plugin(const std::string& name) {
  static std::map<std::string, std::unique_ptr<standin::Plugin>> cache;
  auto& slot = cache[name];
  if (!slot)
    slot = std::make_unique<standin::Plugin>(std::string(GRAPHMEX_PLUGIN_DIR) + "/" + name +
                                             GRAPHMEX_PLUGIN_SUFFIX);
  return *slot;
}

inline standin::CallResult call(const std::string& name, const std::vector<const mxArray*>& inputs,
                                const standin::CallOptions& options = {}) {
  standin::CallResult result = standin::call(plugin(name), inputs, options);
  for (const std::string& violation : result.violations) ADD_FAILURE() << name << ": " << violation;
  return result;
}

template <class... Arrays>
std::vector<const mxArray*> args(const Arrays&... arrays) {
  return {arrays.get()...};
}

// Runs a double path matrix on g and checks that the result is a real, dense
// n-by-n double; returns its values, column-major.
inline std::vector<double> pathMatrixOf(const std::string& name, const ArrayPtr& g, mwSize n) {
  standin::CallResult result = call(name, {g.get()});
  EXPECT_FALSE(result.raised) << result.message;
  if (!result.output) {
    ADD_FAILURE() << "no output";
    return {};
  }
  EXPECT_EQ(standin::classOf(result.output.get()), ClassId::Double);
  EXPECT_FALSE(mxIsSparse(result.output.get()));
  EXPECT_FALSE(mxIsComplex(result.output.get()));
  EXPECT_EQ(standin::dimsOf(result.output.get()), (std::vector<mwSize>{n, n}));
  return valuesOfDouble(result.output.get());
}

// Checks that the call raised exactly `message`, with the identifier
// graphmex:<name>:<id>, or none where the function raises its text alone.
inline void expectRaises(const std::string& name, const std::vector<const mxArray*>& inputs,
                         const std::string& id, const std::string& message) {
  standin::CallResult result = call(name, inputs);
  EXPECT_TRUE(result.raised) << name << " should raise \"" << message << "\"";
  EXPECT_EQ(result.message, message);
  EXPECT_EQ(result.identifier, expectedIdentifier(name, id));
}

inline void expectRaises(const std::string& name, const std::vector<const mxArray*>& inputs,
                         const host::Message& message) {
  expectRaises(name, inputs, message.id, message.text);
}

}  // namespace fixtures
