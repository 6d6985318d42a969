/* Gateway library of the stand-in host: the plug-in entry point and error raising. */
#ifndef STANDIN_MEX_H
#define STANDIN_MEX_H

#include "matrix.h"

/* Like Octave, the stand-in returns the arrays its own functions make as they
 * are: plug-ins built against it ask it for their large results. */
#define STANDIN_HOST 1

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

/* Calls a host function; the stand-in answers builtin("zeros", m, n) and
 * builtin("false", m, n) alone (standin::setHostCallAnswer). Returns NULL on
 * success, else an exception array that the caller destroys. */
mxArray* mexCallMATLABWithTrap(int nlhs, mxArray* plhs[], int nrhs, mxArray* prhs[],
                               const char* functionName);

/* The one entry point every plug-in exports. */
void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]);

#ifdef __cplusplus
}
#endif

#endif
