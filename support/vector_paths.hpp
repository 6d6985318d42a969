// Runs a test on each vector path the kernels take on this machine: the
// widest the processor has, then with the wider ones turned off (SSE2 on
// x86-64); off x86 both runs take the plain loops.
#pragma once

#include "graph/detail/cpu_features.hpp"

namespace vectors {

template <class Body>
void onEveryPath(Body body) {
  struct Restore {
    ~Restore() { graph::detail::wideVectorsAllowed() = true; }
  } restore;
  for (bool widest : {true, false}) {
    graph::detail::wideVectorsAllowed() = widest;
    body(widest ? "widest vectors" : "wider vectors off");
  }
}

}  // namespace vectors
