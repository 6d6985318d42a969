// R = pathsTo_mex(G, nodes): the ancestors of a set of nodes, as an n-by-1
// logical column, in a dense double, dense logical or sparse adjacency matrix.
#include <cstdint>

#include "graph/paths_to.hpp"
#include "host/boundary.hpp"
#include "host/graph_inputs.hpp"
#include "host/messages.hpp"
#include "host/mex_api.hpp"
#include "host/node_sets.hpp"
#include "host/results.hpp"

void mexFunction(int /*nlhs*/, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  host::runGateway("pathsTo_mex", [&] {
    host::checkInputCount(nrhs, 2, host::kTwoInputs);
    const mxArray* g = prhs[0];
    host::checkSquareGraph(g);
    const std::uint64_t n = host::getGraphNodeCount(g);
    // Every node number is checked before the result exists.
    const host::NodeSet nodes = host::getNodeSet(prhs[1], n);
    mxArray* r = host::createLogicalResult(n, 1);
    plhs[0] = r;
    std::uint8_t* out = host::logicalData(r);
    host::withGraphView(g, n, [&](const auto& adjacency) {
      graph::pathsTo(adjacency, nodes.nodes, nodes.count, out);
    });
  });
}
