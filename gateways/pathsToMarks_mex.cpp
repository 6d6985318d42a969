// R = pathsToMarks_mex(G, nodes): the ancestors of a set of nodes over the directed
// edges of a full or sparse edge-mark matrix, as an n-by-1 logical column.
#include <cstdint>

#include "graph/paths_to_marks.hpp"
#include "host/boundary.hpp"
#include "host/edge_mark_inputs.hpp"
#include "host/graph_inputs.hpp"
#include "host/messages.hpp"
#include "host/mex_api.hpp"
#include "host/node_sets.hpp"
#include "host/results.hpp"

void mexFunction(int /*nlhs*/, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  host::runGateway("pathsToMarks_mex", [&] {
    host::checkInputCount(nrhs, 2, host::kTwoInputs);
    const mxArray* g = prhs[0];
    host::checkEdgeMarkMatrix(g, "G", "pathsTo_mex");
    const std::uint64_t n = host::getGraphNodeCount(g);
    // Every node number is checked before the result exists.
    const host::NodeSet nodes = host::getNodeSet(prhs[1], n);
    mxArray* r = host::createLogicalResult(n, 1);
    plhs[0] = r;
    std::uint8_t* out = host::logicalData(r);
    host::withEdgeMarkView(g, n, [&](const auto& marks) {
      graph::pathsToMarks(marks, nodes.nodes, nodes.count, out);
    });
  });
}
