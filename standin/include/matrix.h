/* Array library of the stand-in host: the subset of the host's array API that the
 * plug-ins use. Large-array entry points are bound the way the host's large-array
 * build binds them: a call of mxCreateDoubleMatrix links against
 * mxCreateDoubleMatrix_730, and so on. */
#ifndef STANDIN_MATRIX_H
#define STANDIN_MATRIX_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct mxArray_tag mxArray;
typedef uint64_t mwSize;
typedef uint64_t mwIndex;
typedef bool mxLogical;
typedef enum { mxREAL = 0, mxCOMPLEX = 1 } mxComplexity;

#define mxCreateDoubleMatrix mxCreateDoubleMatrix_730
#define mxCreateLogicalMatrix mxCreateLogicalMatrix_730
#define mxGetIr mxGetIr_730
#define mxGetJc mxGetJc_730
#define mxGetNumberOfDimensions mxGetNumberOfDimensions_730
#define mxGetDimensions mxGetDimensions_730

mwSize mxGetM(const mxArray* array);
mwSize mxGetN(const mxArray* array);
mwSize mxGetNumberOfElements(const mxArray* array);
mwSize mxGetNumberOfDimensions_730(const mxArray* array);
const mwSize* mxGetDimensions_730(const mxArray* array);
const char* mxGetClassName(const mxArray* array);
bool mxIsSparse(const mxArray* array);
bool mxIsDouble(const mxArray* array);
bool mxIsLogical(const mxArray* array);
bool mxIsComplex(const mxArray* array);
double* mxGetPr(const mxArray* array);
void* mxGetData(const mxArray* array);
mwIndex* mxGetIr_730(const mxArray* array);
mwIndex* mxGetJc_730(const mxArray* array);
mxArray* mxCreateDoubleMatrix_730(mwSize m, mwSize n, mxComplexity complexity);
mxArray* mxCreateLogicalMatrix_730(mwSize m, mwSize n);
mxArray* mxCreateDoubleScalar(double value);
mxArray* mxCreateString(const char* text);
void mxDestroyArray(mxArray* array);

#ifdef __cplusplus
}
#endif

#endif
