// P = pathMatrixCsc_mex(G): the path matrix of a sparse adjacency matrix,
// double or logical, from its stored pattern alone.
#include <cstdint>

#include "graph/path_matrix_csc.hpp"
#include "host/boundary.hpp"
#include "host/graph_inputs.hpp"
#include "host/messages.hpp"
#include "host/mex_api.hpp"
#include "host/results.hpp"

void mexFunction(int /*nlhs*/, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  host::PathMatrixNeed need;
  host::runGateway(need, "pathsFrom_mex(G, nodes) and pathsTo_mex(G, nodes)", [&] {
    host::checkInputCount(nrhs, 1, host::kOneInput);
    const mxArray* g = prhs[0];
    host::checkSquareSparse(g);
    const std::uint64_t n = host::getSparseNodeCount(g);
    need = host::pathMatrixNeed(n, sizeof(double));
    // A sparse graph of 2^30 nodes or more asks for a dense result whose byte count wraps.
    host::checkResultFits(n, n);
    mxArray* p = host::createDoubleResult(n, n);
    plhs[0] = p;
    graph::pathMatrixCsc(host::getCscAdjacency(g, n), host::doubleData(p));
  });
}
