// P = pathMatrixMarks_mex(G): the path matrix over the directed edges of a dense
// edge-mark matrix.
#include "graph/path_matrix_marks.hpp"
#include "host/gateway.hpp"

void mexFunction(int /*nlhs*/, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  host::runGateway([&] {
    host::checkInputCount(nrhs, 1, host::kOneInput);
    const mxArray* g = prhs[0];
    host::checkSquareDenseDouble(g);
    const graph::NodeIndex n = host::getDenseNodeCount(g);
    mxArray* p = host::createDoubleMatrix(n, n);
    plhs[0] = p;
    graph::pathMatrixMarks(host::getDenseAdjacency(g, n), host::doubleData(p));
  });
}
