// counts = count(values, n): an n-by-1 column whose element v tells how many
// of the values fall on slot v (1-based).
//
// count raises nothing of its own and needs only the array library: a call it
// cannot serve safely returns without creating a result, and the host reports
// the missing output to a caller who asked for one.
#include <cstdint>

#include "host/mex_api.hpp"
#include "indexing/conversions.hpp"
#include "indexing/count_indices.hpp"

void mexFunction(int /*nlhs*/, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  if (nrhs < 2) return;
  const mxArray* values = prhs[0];
  const mxArray* length = prhs[1];
  if (!host::isFullRealDouble(values) || !host::isFullRealDouble(length) || host::isEmpty(length)) return;
  const std::uint64_t n = indexing::truncateToSize(host::doubleData(length)[0]);
  if (!host::fitsDoubleMatrix(n, 1)) return;  // a host may wrap the size and hand out too small a block
  mxArray* counts = host::createDoubleMatrix(n, 1);  // zero-filled by the host
  plhs[0] = counts;
  indexing::countIndices(host::doubleData(values), host::elementCount(values), host::doubleData(counts), n);
}
