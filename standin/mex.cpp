// The stand-in gateway library (libmex): raising a host error ends the call by
// unwinding to the loader, which plays the host's part.
#include "mex.h"

#include "arrays.hpp"

extern "C" void mexErrMsgTxt(const char* message) { throw standin::Raised(message); }
