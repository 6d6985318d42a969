// h = empty_mex(...): the host's own cost of calling a plug-in. It ignores its
// inputs and creates a 1-by-1 double output, as the cheapest plug-in call would;
// the host benchmark divides each plug-in's cost per call by this one's.
#include "host/mex_api.hpp"

void mexFunction(int /*nlhs*/, mxArray* plhs[], int /*nrhs*/, const mxArray* /*prhs*/[]) {
  plhs[0] = host::createDoubleMatrix(1, 1);
}
