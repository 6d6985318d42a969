// The stand-in gateway library (libmex): raising a host error ends the call by
// unwinding to the loader, which plays the host's part.
#include "mex.h"

#include <cstdarg>
#include <cstdio>

#include "arrays.hpp"

extern "C" void mexErrMsgTxt(const char* message) { throw standin::Raised("", message); }

extern "C" void mexErrMsgIdAndTxt(const char* identifier, const char* format, ...) {
  char message[512];
  std::va_list values;
  va_start(values, format);
  const int length = std::vsnprintf(message, sizeof message, format, values);
  va_end(values);
  if (length < 0) message[0] = '\0';
  throw standin::Raised(identifier, message);
}

extern "C" mxArray* mexCallMATLABWithTrap(int nlhs, mxArray* plhs[], int nrhs, mxArray* prhs[],
                                          const char* functionName) {
  return standin::callHost(nlhs, plhs, nrhs, prhs, functionName);
}
