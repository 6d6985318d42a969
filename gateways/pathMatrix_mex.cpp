// P = pathMatrix_mex(G): the path matrix of a dense double adjacency matrix.
#include <cstdint>

#include "graph/path_matrix.hpp"
#include "host/boundary.hpp"
#include "host/graph_inputs.hpp"
#include "host/messages.hpp"
#include "host/mex_api.hpp"
#include "host/results.hpp"

// Takes one square dense double matrix and has the kernel write its n-by-n path matrix into a
// double result created here.
void mexFunction(int /*nlhs*/, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  host::PathMatrixNeed need;
  host::runGateway(need, "pathsFrom_mex(G, nodes) and pathsTo_mex(G, nodes)", [&] {
    host::checkInputCount(nrhs, 1, host::kOneInput);
    const mxArray* g = prhs[0];
    host::checkSquareDenseDouble(g);
    const std::uint64_t n = host::getDenseNodeCount(g);
    // Elements are doubles, so n = 1000 means 1000 * 1000 * 8 = 8,000,000 bytes, recorded before
    // the allocation that could fail.
    need = host::pathMatrixNeed(n, sizeof(double));
    mxArray* p = host::createDoubleResult(n, n);
    plhs[0] = p;
    graph::pathMatrix(host::getDenseAdjacency(g, n), host::doubleData(p));
  });
}
