// The kernels of this tree that the benchmarks measure. Each switch turns on
// when its kernel's header is found; a kernel not in the tree is listed by the
// benchmark program as missing, and its benchmarks are left out. To add one
// under another header name, change its line here.
#pragma once

#include "graph/path_matrix.hpp"
#define BENCH_PATH_MATRIX 1

#if __has_include("graph/path_matrix_bool.hpp")
#include "graph/path_matrix_bool.hpp"
#define BENCH_PATH_MATRIX_BOOL 1
#endif
#if __has_include("graph/path_matrix_csc.hpp")
#include "graph/path_matrix_csc.hpp"
#define BENCH_PATH_MATRIX_CSC 1
#endif
#if __has_include("graph/path_matrix_marks.hpp")
#include "graph/path_matrix_marks.hpp"
#define BENCH_PATH_MATRIX_MARKS 1
#endif
#if __has_include("graph/has_path.hpp")
#include "graph/has_path.hpp"
#define BENCH_HAS_PATH 1
#endif
#if __has_include("graph/has_path_csc.hpp")
#include "graph/has_path_csc.hpp"
#define BENCH_HAS_PATH_CSC 1
#endif
#if __has_include("graph/has_path_marks.hpp")
#include "graph/has_path_marks.hpp"
#define BENCH_HAS_PATH_MARKS 1
#endif
#if __has_include("indexing/coords_to_linear.hpp")
#include "indexing/coords_to_linear.hpp"
#define BENCH_COORDS_TO_LINEAR 1
#endif
#if __has_include("indexing/linear_to_coords.hpp")
#include "indexing/linear_to_coords.hpp"
#define BENCH_LINEAR_TO_COORDS 1
#endif
#if __has_include("indexing/count_indices.hpp")
#include "indexing/count_indices.hpp"
#define BENCH_COUNT_INDICES 1
#endif
