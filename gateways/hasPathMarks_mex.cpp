// h = hasPathMarks_mex(G, x, y): 1 when node x reaches node y along the directed
// edges of a dense edge-mark matrix, else 0.
#include <cstdint>

#include "graph/has_path_marks.hpp"
#include "host/boundary.hpp"
#include "host/graph_inputs.hpp"
#include "host/messages.hpp"
#include "host/mex_api.hpp"
#include "host/results.hpp"

void mexFunction(int /*nlhs*/, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  host::runGateway([&] {
    host::checkInputCount(nrhs, 3, host::kThreeInputs);
    const mxArray* g = prhs[0];
    host::checkSquareDenseDouble(g);
    const std::uint64_t n = host::getDenseNodeCount(g);
    // The nodes index the search's marks: refused before the result exists.
    const graph::NodeIndex y0 = host::getQueryNode(prhs[2], n);
    const graph::NodeIndex x0 = host::getQueryNode(prhs[1], n);
    mxArray* h = host::createDoubleResult(1, 1);
    plhs[0] = h;
    graph::hasPathMarks(host::getDenseAdjacency(g, n), host::doubleData(h), x0, y0);
  });
}
