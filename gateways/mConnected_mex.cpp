// R = mConnected_mex(M, X, Z): the nodes outside X and Z that an open path from
// X reaches given Z in a mixed graph given by its edge marks, dense or sparse,
// as an n-by-1 logical column.
#include <cstdint>

#include "graph/m_separation.hpp"
#include "host/boundary.hpp"
#include "host/graph_inputs.hpp"
#include "host/messages.hpp"
#include "host/mex_api.hpp"
#include "host/node_sets.hpp"
#include "host/separation_inputs.hpp"

void mexFunction(int /*nlhs*/, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  host::runGateway("mConnected_mex", [&] {
    host::checkInputCount(nrhs, 3, host::kThreeInputs);
    const mxArray* m = prhs[0];
    host::checkSquareMarks(m);
    const std::uint64_t n = host::getGraphNodeCount(m);
    // Every node number is checked before the result exists.
    const host::NodeSet x = host::getNodeSet(prhs[1], n, "X", "M"),
                        z = host::getNodeSet(prhs[2], n, "Z", "M");
    host::checkDisjoint(n, {&x, &z});
    const graph::NodeList sets[] = {host::nodeList(x), host::nodeList(z)};
    if (host::isSparse(m)) {
      const graph::SparseMarks<mwIndex> marks(host::getCscMarks(m, n));
      host::checkMarks(marks.defect());
      mxArray* r = host::createLogicalMatrix(n, 1);
      plhs[0] = r;
      marks.connected(sets[0], sets[1], host::logicalData(r));
    } else {
      const graph::DenseMarks marks(host::getDenseAdjacency(m, n));
      host::checkMarks(marks.defect());
      mxArray* r = host::createLogicalMatrix(n, 1);
      plhs[0] = r;
      marks.connected(sets[0], sets[1], host::logicalData(r));
    }
  });
}
