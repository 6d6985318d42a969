// The kernels that the benchmarks measure: the kernel of every plug-in, each
// named after its plug-in (a test holds these names to gateways/).
#pragma once

#include "graph/has_path.hpp"             // hasPath_mex
#include "graph/has_path_csc.hpp"         // hasPathCsc_mex
#include "graph/has_path_marks.hpp"       // hasPathMarks_mex
#include "graph/m_separation.hpp"         // mSeparated_mex
#include "graph/m_separation.hpp"         // mConnected_mex
#include "graph/path_matrix.hpp"          // pathMatrix_mex
#include "graph/path_matrix_bool.hpp"     // pathMatrixBool_mex
#include "graph/path_matrix_csc.hpp"      // pathMatrixCsc_mex
#include "graph/path_matrix_marks.hpp"    // pathMatrixMarks_mex
#include "graph/paths_from.hpp"           // pathsFrom_mex
#include "graph/paths_from_marks.hpp"     // pathsFromMarks_mex
#include "graph/paths_to.hpp"             // pathsTo_mex
#include "graph/paths_to_marks.hpp"       // pathsToMarks_mex
#include "graph/possible_paths_from.hpp"  // possiblePathsFrom_mex
#include "graph/possible_paths_to.hpp"    // possiblePathsTo_mex
#include "graph/separation.hpp"           // dSeparated_mex
#include "graph/separation.hpp"           // dConnected_mex
#include "indexing/coords_to_linear.hpp"  // coordsToLinear_mex
#include "indexing/count_indices.hpp"     // count
#include "indexing/linear_to_coords.hpp"  // linearToCoords_mex
