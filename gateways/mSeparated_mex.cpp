// s = mSeparated_mex(M, X, Y, Z): whether X and Y are m-separated given Z in a
// mixed graph given by its edge marks, dense or sparse; a logical scalar.
#include <cstdint>

#include "graph/m_separation.hpp"
#include "host/boundary.hpp"
#include "host/graph_inputs.hpp"
#include "host/messages.hpp"
#include "host/mex_api.hpp"
#include "host/node_sets.hpp"
#include "host/separation_inputs.hpp"

void mexFunction(int /*nlhs*/, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  host::runGateway("mSeparated_mex", [&] {
    host::checkInputCount(nrhs, 4, host::kFourInputs);
    const mxArray* m = prhs[0];
    host::checkSquareMarks(m);
    const std::uint64_t n = host::getGraphNodeCount(m);
    // Every node number is checked before the result exists.
    const host::NodeSet x = host::getNodeSet(prhs[1], n, "X", "M"),
                        y = host::getNodeSet(prhs[2], n, "Y", "M"),
                        z = host::getNodeSet(prhs[3], n, "Z", "M");
    host::checkDisjoint(n, {&x, &y, &z});
    const graph::NodeList sets[] = {host::nodeList(x), host::nodeList(y), host::nodeList(z)};
    if (host::isSparse(m)) {
      const graph::SparseMarks<mwIndex> marks(host::getCscMarks(m, n));
      host::checkMarks(marks.defect());
      mxArray* s = host::createLogicalMatrix(1, 1);
      plhs[0] = s;
      host::logicalData(s)[0] = marks.separated(sets[0], sets[1], sets[2]) ? 1 : 0;
    } else {
      const graph::DenseMarks marks(host::getDenseAdjacency(m, n));
      host::checkMarks(marks.defect());
      mxArray* s = host::createLogicalMatrix(1, 1);
      plhs[0] = s;
      host::logicalData(s)[0] = marks.separated(sets[0], sets[1], sets[2]) ? 1 : 0;
    }
  });
}
