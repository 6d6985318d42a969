// What the kernels are measured against besides their references: Boost's
// transitive closure, and the cost floor of each kernel, the memory traffic no
// implementation can avoid: read the input once, write the result once. The
// benchmarks time every kernel and floor after the host's zero fill of the
// result, so the floor's time is zero fill, one read and one write.
#pragma once

#include <cstdint>
#include <vector>

#include "graph/adjacency.hpp"
#include "workload.hpp"

namespace bench {

// Boost's closure of g into tc; closure[r + n*s] = 1 when tc has r -> s.
void boostClosure(const BoostGraph& g, BoostGraph& tc);
bool sameClosure(const BoostGraph& tc, const std::vector<std::uint8_t>& closure, int n);

// The n-by-n result, every element written once from the element of the
// input in the same place.
void denseFloor(const double* g, std::int64_t n, double* out);
void byteFloor(const std::uint8_t* g, std::int64_t n, std::uint8_t* out);
// The edge marks' floor reads G twice: every element of the result from two
// elements of G, each in column order, half the matrix apart.
void marksFloor(const double* g, std::int64_t n, double* out);
// The n-by-n double result from a sparse pattern: each column written once,
// its stored rows read once.
void cscFloor(const graph::CscAdjacency<std::uint64_t>& g, double* out);

// Index kernels: rows of dimCount subscripts to one index per row, indices to
// rows of subscripts, values to counts.
void coordsFloor(const double* subs, std::uint64_t dimCount, std::uint64_t rowCount, double* out);
void linearFloor(const double* ind, std::uint64_t dimCount, std::uint64_t indexCount, double* out);
void countFloor(const double* values, std::uint64_t valueCount, double* counts, std::uint64_t n);

}  // namespace bench
