/*
 * Supplies what the kernels' times are compared with: a Boost closure with a check of its result,
 * and plain loops that pass over an input and fill a result with next to no work between. Matrices
 * lie in column order, so element (r, c) is at r + n*c. The floors allocate nothing, and the
 * caller provides every output at full size.
 */
#include "baselines.hpp"

#include <boost/graph/transitive_closure.hpp>
#include <cstring>

namespace bench {

void boostClosure(const BoostGraph& g, BoostGraph& tc) { boost::transitive_closure(g, tc); }

// Rebuilds the byte matrix from tc's edges and compares it whole, so a missing edge and an extra
// one both fail.
bool sameClosure(const BoostGraph& tc, const std::vector<std::uint8_t>& closure, int n) {
  std::vector<std::uint8_t> seen(closure.size(), 0);
  for (std::size_t u = 0; u < boost::num_vertices(tc); ++u) {
    const auto targets = boost::adjacent_vertices(u, tc);
    for (auto v = targets.first; v != targets.second; ++v) seen[u + std::size_t(n) * *v] = 1;
  }
  return seen == closure;
}

void denseFloor(const double* g, std::int64_t n, double* out) {
  const std::size_t count = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  for (std::size_t k = 0; k < count; ++k) out[k] = g[k] != 0.0 ? 1.0 : 0.0;
}

void byteFloor(const std::uint8_t* g, std::int64_t n, std::uint8_t* out) {
  const std::size_t count = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  for (std::size_t k = 0; k < count; ++k) out[k] = g[k] != 0 ? 1 : 0;
}

void marksFloor(const double* g, std::int64_t n, double* out) {
  const std::size_t count = static_cast<std::size_t>(n) * static_cast<std::size_t>(n), half = count / 2;
  for (std::size_t k = 0; k < count; ++k) {
    // Steps half the matrix ahead and wraps. For n = 3, count is 9 and half 4: k = 0..4 pairs with
    // 4..8, k = 5..8 with 0..3.
    const std::size_t mirror = k < count - half ? k + half : k - (count - half);
    out[k] = g[k] == 2.0 && g[mirror] == 3.0 ? 1.0 : 0.0;
  }
}

void cscFloor(const graph::CscAdjacency<std::uint64_t>& g, double* out) {
  for (std::uint64_t s = 0; s < g.n; ++s) {
    double* column = out + s * g.n;
    std::memset(column, 0, g.n * sizeof(double));
    for (std::uint64_t k = g.jc[s]; k < g.jc[s + 1]; ++k) column[g.ir[k]] = 1.0;
  }
}

void coordsFloor(const double* subs, std::uint64_t dimCount, std::uint64_t rowCount, double* out) {
  for (std::uint64_t i = 0; i < rowCount; ++i) {
    double sum = 0.0;
    // Subscripts of one row lie rowCount apart: with 10 rows, row 2 reads elements 2, 12 and 22.
    for (std::uint64_t j = 0; j < dimCount; ++j) sum += subs[i + j * rowCount];
    out[i] = sum;
  }
}

void linearFloor(const double* ind, std::uint64_t dimCount, std::uint64_t indexCount, double* out) {
  for (std::uint64_t i = 0; i < indexCount; ++i)
    for (std::uint64_t j = 0; j < dimCount; ++j) out[i + j * indexCount] = ind[i];
}

// The values are read once; where each value lands is the kernel's own work.
void countFloor(const double* values, std::uint64_t valueCount, double* counts, std::uint64_t n) {
  // Eight sums apart, so that the additions do not wait on one another.
  double sums[8] = {};
  std::uint64_t k = 0;
  for (; k + 8 <= valueCount; k += 8)
    for (int lane = 0; lane < 8; ++lane) sums[lane] += values[k + lane];
  // The tail of fewer than eight: of 19 values, 16 went to the lanes and the last three are added
  // here.
  for (; k < valueCount; ++k) sums[0] += values[k];
  double sum = 0.0;
  for (double lane : sums) sum += lane;
  if (n > 0) counts[0] = sum;
}

}  // namespace bench
