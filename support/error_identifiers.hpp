// The identifier each plug-in's errors carry: graphmex:<plug-in>:<what>, but
// none for the functions whose documented errors are raised through
// mexErrMsgTxt with their text alone.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>

namespace fixtures {

inline bool raisesTextAlone(const std::string& plugin) {
  static const char* const kTextAlone[] = {"pathMatrix_mex",      "pathMatrixBool_mex", "pathMatrixCsc_mex",
                                           "pathMatrixMarks_mex", "hasPath_mex",        "hasPathCsc_mex",
                                           "hasPathMarks_mex",    "coordsToLinear_mex", "linearToCoords_mex"};
  return std::find(std::begin(kTextAlone), std::end(kTextAlone), plugin) != std::end(kTextAlone);
}

// The identifier of the refusal `id` (its last part) raised by `plugin`.
inline std::string expectedIdentifier(const std::string& plugin, const std::string& id) {
  return raisesTextAlone(plugin) ? std::string() : "graphmex:" + plugin + ":" + id;
}

}  // namespace fixtures
