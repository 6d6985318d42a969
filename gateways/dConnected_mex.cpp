// R = dConnected_mex(G, X, Z): the nodes outside X and Z that an open path from
// X reaches given Z in a directed graph given as a dense double, dense logical
// or sparse adjacency matrix, as an n-by-1 logical column.
#include <cstdint>

#include "graph/separation.hpp"
#include "host/boundary.hpp"
#include "host/graph_inputs.hpp"
#include "host/messages.hpp"
#include "host/mex_api.hpp"
#include "host/node_sets.hpp"
#include "host/separation_inputs.hpp"

void mexFunction(int /*nlhs*/, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  host::runGateway("dConnected_mex", [&] {
    host::checkInputCount(nrhs, 3, host::kThreeInputs);
    const mxArray* g = prhs[0];
    host::checkSquareGraph(g);
    const std::uint64_t n = host::getGraphNodeCount(g);
    // Every node number is checked before the result exists.
    const host::NodeSet x = host::getNodeSet(prhs[1], n, "X"), z = host::getNodeSet(prhs[2], n, "Z");
    host::checkDisjoint(n, {&x, &z});
    const graph::NodeList sets[] = {host::nodeList(x), host::nodeList(z)};
    mxArray* r = host::createLogicalMatrix(n, 1);
    plhs[0] = r;
    host::withGraphView(g, n, [&](const auto& adjacency) {
      graph::dConnected(adjacency, sets[0], sets[1], host::logicalData(r));
    });
  });
}
