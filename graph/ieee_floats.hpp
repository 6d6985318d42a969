// Every kernel source includes this header, through graph/adjacency.hpp or
// indexing/conversions.hpp. The kernels' results on NaN and the infinities
// rest on IEEE comparisons (NaN is unequal to everything, 0 included) and
// their index arithmetic on IEEE rounding; -ffast-math, -Ofast and
// -ffinite-math-only (gcc, clang) or /fp:fast (Microsoft) let the compiler
// assume there are no NaNs and change documented results, so a build with
// them stops here.
#pragma once

#if (defined(__FAST_MATH__) && __FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__) || \
    defined(_M_FP_FAST)
#error \
    "graphmex: the kernels need IEEE floating point; build without -ffast-math, -Ofast, -ffinite-math-only or /fp:fast"
#endif
