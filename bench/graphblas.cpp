/*
 * Computes reachability with GraphBLAS in two forms: a closure of all nodes at once and a search
 * from a set of start nodes. Each constructor turns its input into a boolean matrix once, with row
 * as source and column as target, and later calls read that matrix without changing it. A closure
 * stays in the object so that matches can compare it, which needs an earlier close, while a search
 * keeps its vectors local and writes bytes to the caller. Any GraphBLAS call that fails ends in an
 * exception.
 */
#include "graphblas.hpp"

extern "C" {
#include <GraphBLAS.h>
}

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace bench {
namespace {

void check(GrB_Info info) {
  if (info != GrB_SUCCESS) throw std::runtime_error("GraphBLAS failed");
}

// GraphBLAS must be initialized once per process, before any other call to it, so both
// constructors come through here. If the initialization throws, the static stays unset and the
// next constructor tries again.
void initialize() {
  static const bool done = [] {
    check(GrB_init(GrB_NONBLOCKING));
    return true;
  }();
  (void)done;
}

}  // namespace

// Owns the handles. Freeing a null handle does nothing, so this also cleans up after a constructor
// or a close that threw halfway.
struct GraphBlasGraph::Matrices {
  GrB_Matrix a = nullptr, reached = nullptr, frontier = nullptr, dense = nullptr;
  ~Matrices() {
    GrB_Matrix_free(&dense);
    GrB_Matrix_free(&a);
    GrB_Matrix_free(&reached);
    GrB_Matrix_free(&frontier);
  }
};

GraphBlasGraph::GraphBlasGraph(const std::vector<std::uint8_t>& pattern, int n)
    : n_(n), matrices_(std::make_unique<Matrices>()) {
  initialize();
  std::vector<GrB_Index> rows, columns;
  for (int c = 0; c < n; ++c)
    for (int r = 0; r < n; ++r)
      if (pattern[static_cast<std::size_t>(r) + static_cast<std::size_t>(n) * c]) {
        rows.push_back(static_cast<GrB_Index>(r));
        columns.push_back(static_cast<GrB_Index>(c));
      }
  const auto size = static_cast<GrB_Index>(n);
  check(GrB_Matrix_new(&matrices_->a, GrB_BOOL, size, size));
  std::vector<std::uint8_t> ones(rows.size(), 1);
  check(GrB_Matrix_build_BOOL(matrices_->a, rows.data(), columns.data(), reinterpret_cast<bool*>(ones.data()),
                              static_cast<GrB_Index>(rows.size()), GrB_LOR));
  // In nonblocking mode the build may still be pending; waiting here keeps its cost out of the
  // first close.
  check(GrB_Matrix_wait(matrices_->a, GrB_MATERIALIZE));
}

GraphBlasGraph::~GraphBlasGraph() = default;

void GraphBlasGraph::close(int threads) {
  // The thread count is a process-wide setting, so each call sets its own.
  check(GxB_Global_Option_set_INT32(GxB_GLOBAL_NTHREADS, threads));
  Matrices& m = *matrices_;
  GrB_Matrix_free(&m.reached);
  GrB_Matrix_free(&m.frontier);
  GrB_Matrix_free(&m.dense);
  check(GrB_Matrix_dup(&m.reached, m.a));
  // Starting from A itself, not from the identity, puts a node on the diagonal only when it lies
  // on a cycle. With edges 0 -> 1 and 1 -> 2, the first product leaves only (0, 2), the second
  // nothing, and the loop ends.
  check(GrB_Matrix_dup(&m.frontier, m.a));
  for (;;) {
    GrB_Index fresh = 0;
    check(GrB_Matrix_nvals(&fresh, m.frontier));
    if (fresh == 0) break;
    // The nodes one more edge away, not reached before.
    check(GrB_mxm(m.frontier, m.reached, nullptr, GrB_LOR_LAND_SEMIRING_BOOL, m.frontier, m.a, GrB_DESC_RSC));
    check(GrB_Matrix_eWiseAdd_BinaryOp(m.reached, nullptr, nullptr, GrB_LOR, m.reached, m.frontier, nullptr));
  }
  // The result as the path matrices give it: n-by-n doubles, 1.0 where R
  // holds an entry, every other element 0.0, held in full.
  const auto size = static_cast<GrB_Index>(n_);
  check(GrB_Matrix_new(&m.dense, GrB_FP64, size, size));
  check(GxB_Matrix_Option_set_INT32(m.dense, GxB_FORMAT, GxB_BY_COL));
  check(GrB_Matrix_assign_FP64(m.dense, nullptr, nullptr, 0.0, GrB_ALL, size, GrB_ALL, size, nullptr));
  // The mask goes by the presence of entries in R; without the replace option, the elements
  // outside it keep the 0.0 just assigned.
  check(GrB_Matrix_assign_FP64(m.dense, m.reached, nullptr, 1.0, GrB_ALL, size, GrB_ALL, size, GrB_DESC_S));
  check(GrB_Matrix_wait(m.dense, GrB_MATERIALIZE));
}

bool GraphBlasGraph::matches(const std::vector<std::uint8_t>& closure) const {
  GrB_Index count = 0;
  check(GrB_Matrix_nvals(&count, matrices_->reached));
  std::vector<GrB_Index> rows(count), columns(count);
  check(GrB_Matrix_extractTuples_BOOL(rows.data(), columns.data(), nullptr, &count, matrices_->reached));
  std::vector<std::uint8_t> seen(closure.size(), 0);
  // Entry (r, s) lands at r + n*s: with n = 3, (0, 2) sets element 6.
  for (GrB_Index k = 0; k < count; ++k) seen[rows[k] + static_cast<std::size_t>(n_) * columns[k]] = 1;
  return seen == closure;
}

struct GraphBlasPattern::Matrix {
  GrB_Matrix a = nullptr;
  ~Matrix() { GrB_Matrix_free(&a); }
};

GraphBlasPattern::GraphBlasPattern(std::uint64_t n, const std::uint64_t* jc, const std::uint64_t* ir)
    : n_(n), matrix_(std::make_unique<Matrix>()) {
  initialize();
  const std::uint64_t entries = jc[n];
  std::vector<GrB_Index> rows(ir, ir + entries), columns(entries);
  // Expands the column starts to one column index per entry: jc = {0, 1, 3} gives columns {0, 1,
  // 1}.
  for (std::uint64_t c = 0; c < n; ++c)
    std::fill(columns.begin() + static_cast<std::ptrdiff_t>(jc[c]),
              columns.begin() + static_cast<std::ptrdiff_t>(jc[c + 1]), c);
  // A plain bool array, since std::vector<bool> has no bool array to pass.
  std::unique_ptr<bool[]> ones(new bool[entries]);
  std::fill(ones.get(), ones.get() + entries, true);
  check(GrB_Matrix_new(&matrix_->a, GrB_BOOL, n, n));
  check(GrB_Matrix_build_BOOL(matrix_->a, rows.data(), columns.data(), ones.get(), entries, GrB_LOR));
  check(GrB_Matrix_wait(matrix_->a, GrB_MATERIALIZE));
}

GraphBlasPattern::~GraphBlasPattern() = default;

void GraphBlasPattern::search(const std::vector<std::uint64_t>& starts, bool descendants, int threads,
                              std::uint8_t* out) const {
  check(GxB_Global_Option_set_INT32(GxB_GLOBAL_NTHREADS, threads));
  struct Vectors {
    GrB_Vector frontier = nullptr, reached = nullptr;
    ~Vectors() {
      GrB_Vector_free(&frontier);
      GrB_Vector_free(&reached);
    }
  } v;
  check(GrB_Vector_new(&v.frontier, GrB_BOOL, n_));
  check(GrB_Vector_new(&v.reached, GrB_BOOL, n_));
  // The starts enter the frontier but not the reached set, so a start is reported only if an edge
  // leads back to it from a reached node or a start.
  for (std::uint64_t s : starts) check(GrB_Vector_setElement_BOOL(v.frontier, true, s));
  for (;;) {
    // The nodes one more edge away, not reached before.
    if (descendants)
      check(GrB_vxm(v.frontier, v.reached, nullptr, GrB_LOR_LAND_SEMIRING_BOOL, v.frontier, matrix_->a,
                    GrB_DESC_RSC));
    else
      check(GrB_mxv(v.frontier, v.reached, nullptr, GrB_LOR_LAND_SEMIRING_BOOL, matrix_->a, v.frontier,
                    GrB_DESC_RSC));
    GrB_Index fresh = 0;
    check(GrB_Vector_nvals(&fresh, v.frontier));
    if (fresh == 0) break;
    // Adds the new nodes and keeps the earlier ones; the next product's complemented mask then
    // excludes them, which ends the loop even on cycles.
    check(GrB_Vector_assign_BOOL(v.reached, v.frontier, nullptr, true, GrB_ALL, n_, GrB_DESC_S));
  }
  GrB_Index count = 0;
  check(GrB_Vector_nvals(&count, v.reached));
  std::vector<GrB_Index> nodes(count);
  check(GrB_Vector_extractTuples_BOOL(nodes.data(), nullptr, &count, v.reached));
  std::fill(out, out + n_, std::uint8_t{0});
  for (GrB_Index k = 0; k < count; ++k) out[nodes[k]] = 1;
}

}  // namespace bench
