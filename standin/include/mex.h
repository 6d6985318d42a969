/* Gateway library of the stand-in host: the plug-in entry point and error raising. */
#ifndef STANDIN_MEX_H
#define STANDIN_MEX_H

#include "matrix.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Raises a host error with the given message; never returns. */
#ifdef __cplusplus
[[noreturn]]
#endif
void mexErrMsgTxt(const char* message);

/* Raises a host error with an identifier and a printf-formatted message; never returns. */
#ifdef __cplusplus
[[noreturn]]
#endif
void mexErrMsgIdAndTxt(const char* identifier, const char* format, ...);

/* The one entry point every plug-in exports. */
void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]);

#ifdef __cplusplus
}
#endif

#endif
