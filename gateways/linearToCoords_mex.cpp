// subs = linearToCoords_mex(dims, ind): one row of 1-based subscripts per
// 1-based column-major linear index, in unsigned 32-bit arithmetic.
#include <cstdint>

#include "host/boundary.hpp"
#include "host/index_inputs.hpp"
#include "host/messages.hpp"
#include "host/mex_api.hpp"
#include "host/results.hpp"
#include "indexing/linear_to_coords.hpp"

// Turns a vector of linear indices into a matrix with one row per index and one column per
// dimension: 5 indices over 3 dimensions give a 5-by-3 result. The checks come first, then the
// allocation, then the kernel.
void mexFunction(int /*nlhs*/, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  host::runGateway([&] {
    host::checkInputCount(nrhs, 2, host::kTwoInputs);
    const mxArray* dims = prhs[0];
    const mxArray* ind = prhs[1];
    host::checkFullDouble(dims);
    host::checkFullDouble(ind);
    const std::uint64_t dimCount = host::getVectorLength(dims);
    const std::uint64_t indexCount = host::getVectorLength(ind);
    host::checkIndices(ind, indexCount);
    host::checkDims(dims, dimCount, indexCount);
    const host::RealParts dimValues(dims);
    // This check reads the dimension values themselves, so dimValues must exist by now, while
    // indValues can wait until the checks are done.
    host::checkDivisors(dimValues.get(), dimCount, indexCount);
    host::checkResultFits(indexCount, dimCount);
    const host::RealParts indValues(ind);
    mxArray* subs = host::createDoubleResult(indexCount, dimCount);
    plhs[0] = subs;
    indexing::linearToCoords(dimValues.get(), indValues.get(), dimCount, indexCount, host::doubleData(subs));
  });
}
