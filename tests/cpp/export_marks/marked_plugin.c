/* A plug-in as the host's build tools leave it: mexFunction, and the marks
   that mkoctfile adds (__mx_has_interleaved_complex__ with -R2018a,
   __octave_mex_soversion__ from Octave 10 on), which the export list must
   keep. */
struct mxArray_tag;

void mexFunction(int nlhs, struct mxArray_tag* plhs[], int nrhs, const struct mxArray_tag* prhs[]);
void mexFunction(int nlhs, struct mxArray_tag* plhs[], int nrhs, const struct mxArray_tag* prhs[]) {
  (void)nlhs;
  (void)plhs;
  (void)nrhs;
  (void)prhs;
}

extern const int __mx_has_interleaved_complex__;
const int __mx_has_interleaved_complex__ = 1;
extern const int __octave_mex_soversion__;
const int __octave_mex_soversion__ = 1;
