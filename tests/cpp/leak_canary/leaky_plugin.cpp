// A plug-in that loses a heap block on purpose. The sanitizer build runs it to
// show that the leak check is on and names frames inside a plug-in that the
// host opened at run time.
#include "mex.h"

namespace {

__attribute__((noinline)) void leakedBlock() {
  auto* block = new int[16];
  static_cast<volatile int*>(block)[0] = 1;  // keeps the allocation from being elided
}

}  // namespace

void mexFunction(int /*nlhs*/, mxArray* /*plhs*/[], int /*nrhs*/, const mxArray* /*prhs*/[]) {
  leakedBlock();
}
