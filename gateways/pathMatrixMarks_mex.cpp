// P = pathMatrixMarks_mex(G): the path matrix over the directed edges of a dense
// edge-mark matrix.
#include <cstdint>

#include "graph/path_matrix_marks.hpp"
#include "host/boundary.hpp"
#include "host/graph_inputs.hpp"
#include "host/messages.hpp"
#include "host/mex_api.hpp"
#include "host/results.hpp"

// Checks for one square dense double matrix of edge marks, then creates the n-by-n double result
// and lets the kernel write into it.
void mexFunction(int /*nlhs*/, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  // Declared outside the lambda because runGateway takes it too; the lambda assigns it by
  // reference once n is known.
  host::PathMatrixNeed need;
  host::runGateway(need, "pathsFromMarks_mex(G, nodes) and pathsToMarks_mex(G, nodes)", [&] {
    host::checkInputCount(nrhs, 1, host::kOneInput);
    const mxArray* g = prhs[0];
    host::checkSquareDenseDouble(g);
    const std::uint64_t n = host::getDenseNodeCount(g);
    need = host::pathMatrixNeed(n, sizeof(double));
    mxArray* p = host::createDoubleResult(n, n);
    plhs[0] = p;
    graph::pathMatrixMarks(host::getDenseAdjacency(g, n), host::doubleData(p));
  });
}
