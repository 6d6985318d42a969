// P = pathMatrix_mex(G): the path matrix of a dense double adjacency matrix.
#include <cstdint>

#include "graph/path_matrix.hpp"
#include "host/boundary.hpp"
#include "host/graph_inputs.hpp"
#include "host/messages.hpp"
#include "host/mex_api.hpp"
#include "host/results.hpp"

void mexFunction(int /*nlhs*/, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  host::runGateway([&] {
    host::checkInputCount(nrhs, 1, host::kOneInput);
    const mxArray* g = prhs[0];
    host::checkSquareDenseDouble(g);
    const std::uint64_t n = host::getDenseNodeCount(g);
    mxArray* p = host::createDoubleResult(n, n);
    plhs[0] = p;
    graph::pathMatrix(host::getDenseAdjacency(g, n), host::doubleData(p));
  });
}
