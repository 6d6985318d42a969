// What each plug-in must do with a call, as far as the fuzz target can tell
// on its own: the documented refusals and, for every call inside the
// documented limits, the documented result from an independent reference.
// Calls outside the limits may end in any error or any result; the loader's
// contract checks apply to all of them.
#pragma once

#include <string>
#include <vector>

#include "loader.hpp"

namespace fuzzexpect {

using Inputs = std::vector<const mxArray*>;
using Problems = std::vector<std::string>;
using Check = void (*)(const Inputs& inputs, const standin::CallResult& result, Problems& problems);

struct Deliverable {
  const char* name;
  Check check;
};

// The entry for a plug-in by name, or nullptr.
const Deliverable* find(const std::string& name);

}  // namespace fuzzexpect
