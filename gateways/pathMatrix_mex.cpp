// P = pathMatrix_mex(G): the path matrix of a dense double adjacency matrix.
#include "graph/path_matrix.hpp"
#include "host/gateway.hpp"

void mexFunction(int /*nlhs*/, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  host::runGateway([&] {
    host::checkInputCount(nrhs, 1, host::kOneInput);
    const mxArray* g = prhs[0];
    host::checkSquareDenseDouble(g);
    const graph::NodeIndex n = host::getDenseNodeCount(g);
    mxArray* p = host::createDoubleMatrix(n, n);
    plhs[0] = p;
    graph::pathMatrix(host::getDenseAdjacency(g, n), host::doubleData(p));
  });
}
