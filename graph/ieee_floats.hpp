// Every kernel source includes this header, through graph/adjacency.hpp or
// indexing/conversions.hpp. The kernels' node numbers and index arithmetic
// rest on IEEE comparisons (NaN is unequal to everything) and rounding;
// -ffast-math, -Ofast and -ffinite-math-only (gcc, clang) or /fp:fast
// (Microsoft) let the compiler assume there are no NaNs and change documented
// results, so a build with them stops here. What is an edge or a mark is
// decided on the bits of an entry (graph/detail/entry_words.hpp), under any
// option: clang's -fno-honor-nans alone does not reach this test.
#pragma once

#if (defined(__FAST_MATH__) && __FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__) || \
    defined(_M_FP_FAST)
#error \
    "graphmex: the kernels need IEEE floating point; build without -ffast-math, -Ofast, -ffinite-math-only or /fp:fast"
#endif
