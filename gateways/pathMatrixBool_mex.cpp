// P = pathMatrixBool_mex(G): the logical path matrix of a dense logical adjacency matrix.
#include <cstdint>

#include "graph/path_matrix_bool.hpp"
#include "host/boundary.hpp"
#include "host/graph_inputs.hpp"
#include "host/messages.hpp"
#include "host/mex_api.hpp"
#include "host/results.hpp"

// Checks for one square dense logical input, then has the kernel fill an n-by-n logical result
// from it.
void mexFunction(int /*nlhs*/, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  host::PathMatrixNeed need;
  host::runGateway(need, "pathsFrom_mex(G, nodes) and pathsTo_mex(G, nodes)", [&] {
    host::checkInputCount(nrhs, 1, host::kOneInput);
    const mxArray* g = prhs[0];
    host::checkSquareDenseLogical(g);
    const std::uint64_t n = host::getDenseNodeCount(g);
    // Assigned before the allocation, so need already holds the size if creating the result fails;
    // a logical element takes one byte.
    need = host::pathMatrixNeed(n, 1);
    mxArray* p = host::createLogicalResult(n, n);
    plhs[0] = p;
    graph::pathMatrixBool(host::getDenseLogicalAdjacency(g, n), host::logicalData(p));
  });
}
