// The set searches as they are defined, written down plainly, recursion and
// all: the yardstick for the frontier search. Never part of a plug-in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace reference {

// A directed graph as an n-by-n column-major byte pattern: edge r -> c when
// edges[r + n*c] is not 0.
struct Digraph {
  std::size_t n;
  std::vector<std::uint8_t> edges;
};

inline void descendantsVisit(const Digraph& g, std::size_t u, std::vector<std::uint8_t>& reached) {
  for (std::size_t v = 0; v < g.n; ++v)
    if (g.edges[u + g.n * v] != 0 && reached[v] == 0) {
      reached[v] = 1;
      descendantsVisit(g, v, reached);
    }
}

// Every node that a node of `starts` (0-based) reaches along one or more
// edges.
inline std::vector<std::uint8_t> descendants(const Digraph& g, const std::vector<std::size_t>& starts) {
  std::vector<std::uint8_t> reached(g.n, 0);
  for (std::size_t s : starts) descendantsVisit(g, s, reached);
  return reached;
}

// The graph with every edge turned round: its descendants are the ancestors.
inline Digraph reversed(const Digraph& g) {
  Digraph out{g.n, std::vector<std::uint8_t>(g.n * g.n, 0)};
  for (std::size_t c = 0; c < g.n; ++c)
    for (std::size_t r = 0; r < g.n; ++r) out.edges[c + g.n * r] = g.edges[r + g.n * c];
  return out;
}

}  // namespace reference
