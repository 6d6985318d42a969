// linear = coordsToLinear_mex(dims, subs): the 1-based column-major linear
// index of each row of 1-based subscripts, in unsigned 32-bit arithmetic.
#include <cstdint>

#include "host/boundary.hpp"
#include "host/index_inputs.hpp"
#include "host/messages.hpp"
#include "host/mex_api.hpp"
#include "host/results.hpp"
#include "indexing/coords_to_linear.hpp"

// Runs its input checks before it creates the result, then hands the kernel plain pointers and
// counts. The length of dims sets how many subscript columns are expected, and the row count of
// subs sets the length of the output column.
void mexFunction(int /*nlhs*/, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  host::runGateway([&] {
    host::checkInputCount(nrhs, 2, host::kTwoInputs);
    const mxArray* dims = prhs[0];
    const mxArray* subs = prhs[1];
    host::checkFullDouble(dims);
    host::checkFullDouble(subs);
    const std::uint64_t dimCount = host::getVectorLength(dims);
    const std::uint64_t rowCount = host::rows(subs);
    host::checkDims(dims, dimCount, rowCount);
    host::checkSubscriptColumns(subs, dimCount);
    // Tests the same rowCount-by-1 shape that is created below, so it has to come before that
    // allocation.
    host::checkResultFits(rowCount, 1);
    const host::RealParts dimValues(dims), subValues(subs);
    mxArray* linear = host::createDoubleResult(rowCount, 1);
    plhs[0] = linear;
    indexing::coordsToLinear(dimValues.get(), subValues.get(), dimCount, rowCount, host::doubleData(linear));
  });
}
