// Whether the kernels take their SSE2 paths. Every x86-64 processor has SSE2,
// but only gcc and clang say so (__SSE2__); Microsoft's compiler defines
// _M_X64 and never __SSE2__. GRAPHMEX_NO_SIMD forces the plain loops, so that
// they can be tested on x86-64 too. A function-like macro, so that a file
// that forgot this header fails to compile instead of losing its vector paths.
#pragma once

#if !defined(GRAPHMEX_NO_SIMD) && (defined(__SSE2__) || defined(_M_X64))
#define GRAPHMEX_SSE2() 1
#else
#define GRAPHMEX_SSE2() 0
#endif

// Whether the kernels have AVX2 paths, taken where detail::useWideVectors()
// says so. Not with GCC on 64-bit Windows without optimisation: it cannot
// align the stack to 32 bytes there (GCC bug 54412), and unoptimised code
// keeps every vector on the stack.
#if GRAPHMEX_SSE2() && !(defined(__MINGW32__) && !defined(__clang__) && !defined(__OPTIMIZE__))
#define GRAPHMEX_AVX2() 1
#else
#define GRAPHMEX_AVX2() 0
#endif

// A function with AVX2 paths: gcc and clang compile it for AVX2 alone,
// Microsoft's compiler takes AVX2 intrinsics anywhere.
#if GRAPHMEX_AVX2() && !(defined(_MSC_VER) && !defined(__clang__))
#define GRAPHMEX_AVX2_FUNCTION __attribute__((target("avx2")))
#else
#define GRAPHMEX_AVX2_FUNCTION
#endif

// A function that runs inside its callers, whatever the optimisation: so that
// one body serves a caller compiled for AVX2 and one that is not.
#if defined(__GNUC__) || defined(__clang__)
#define GRAPHMEX_ALWAYS_INLINE __attribute__((always_inline)) inline
#elif defined(_MSC_VER)
#define GRAPHMEX_ALWAYS_INLINE __forceinline
#else
#define GRAPHMEX_ALWAYS_INLINE inline
#endif
