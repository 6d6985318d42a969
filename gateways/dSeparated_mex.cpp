// s = dSeparated_mex(G, X, Y, Z): whether X and Y are d-separated given Z in a
// directed graph given as a dense double, dense logical or sparse adjacency
// matrix; a logical scalar.
#include <cstdint>

#include "graph/separation.hpp"
#include "host/boundary.hpp"
#include "host/graph_inputs.hpp"
#include "host/messages.hpp"
#include "host/mex_api.hpp"
#include "host/node_sets.hpp"
#include "host/separation_inputs.hpp"

void mexFunction(int /*nlhs*/, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  host::runGateway("dSeparated_mex", [&] {
    host::checkInputCount(nrhs, 4, host::kFourInputs);
    const mxArray* g = prhs[0];
    host::checkSquareGraph(g);
    const std::uint64_t n = host::getGraphNodeCount(g);
    // Every node number is checked before the result exists.
    const host::NodeSet x = host::getNodeSet(prhs[1], n, "X"), y = host::getNodeSet(prhs[2], n, "Y"),
                        z = host::getNodeSet(prhs[3], n, "Z");
    host::checkDisjoint(n, {&x, &y, &z});
    const graph::NodeList sets[] = {host::nodeList(x), host::nodeList(y), host::nodeList(z)};
    mxArray* s = host::createLogicalMatrix(1, 1);
    plhs[0] = s;
    host::withGraphView(g, n, [&](const auto& adjacency) {
      host::logicalData(s)[0] = graph::dSeparated(adjacency, sets[0], sets[1], sets[2]) ? 1 : 0;
    });
  });
}
