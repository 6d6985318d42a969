// P = pathMatrixBool_mex(G): the logical path matrix of a dense logical adjacency matrix.
#include "graph/path_matrix_bool.hpp"
#include "host/gateway.hpp"

void mexFunction(int /*nlhs*/, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  host::runGateway([&] {
    host::checkInputCount(nrhs, 1, host::kOneInput);
    const mxArray* g = prhs[0];
    host::checkSquareDenseLogical(g);
    const graph::NodeIndex n = host::getDenseNodeCount(g);
    mxArray* p = host::createLogicalMatrix(n, n);
    plhs[0] = p;
    graph::pathMatrixBool(host::getDenseLogicalAdjacency(g, n), host::logicalData(p));
  });
}
