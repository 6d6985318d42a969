// R = possiblePathsFrom_mex(M, nodes[, avoid]): the possible descendants of a set of nodes
// along possibly directed paths of a full or sparse edge-mark matrix (a PAG)
// that enter no node of avoid, the set included, as an n-by-1 logical column.
#include <cstdint>

#include "graph/possible_paths_from.hpp"
#include "host/boundary.hpp"
#include "host/edge_mark_inputs.hpp"
#include "host/graph_inputs.hpp"
#include "host/messages.hpp"
#include "host/mex_api.hpp"
#include "host/node_sets.hpp"
#include "host/results.hpp"

void mexFunction(int /*nlhs*/, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  host::runGateway("possiblePathsFrom_mex", [&] {
    host::checkInputCount(nrhs, 2, 3, host::kInputCountId, host::kTwoOrThreeInputs);
    const mxArray* m = prhs[0];
    host::checkEdgeMarkMatrix(m, "M", "pathsFrom_mex");
    const std::uint64_t n = host::getGraphNodeCount(m);
    // Every node number is checked before the result exists.
    const host::NodeSet nodes = host::getNodeSet(prhs[1], n, "nodes", "M");
    const host::NodeSet avoid = nrhs == 3 ? host::getNodeSet(prhs[2], n, "avoid", "M") : host::NodeSet();
    host::checkNoStartAvoided(nodes, avoid);
    mxArray* r = host::createLogicalResult(n, 1);
    plhs[0] = r;
    std::uint8_t* out = host::logicalData(r);
    host::withEdgeMarkView(m, n, [&](const auto& marks) {
      graph::possiblePathsFrom(marks, nodes.nodes, nodes.count, avoid.nodes, avoid.count, out);
    });
  });
}
