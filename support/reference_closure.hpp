// An independent oracle for every path matrix and path query: Warshall's
// closure over a plain boolean edge relation. reach[r + n*c] is true when r
// reaches c by one or more edges.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace oracle {

template <class IsEdge>
std::vector<std::uint8_t> closure(std::size_t n, IsEdge isEdge) {
  std::vector<std::uint8_t> reach(n * n);
  for (std::size_t c = 0; c < n; ++c)
    for (std::size_t r = 0; r < n; ++r) reach[r + n * c] = isEdge(r, c) ? 1 : 0;
  for (std::size_t k = 0; k < n; ++k)
    for (std::size_t j = 0; j < n; ++j)
      if (reach[k + n * j])
        for (std::size_t i = 0; i < n; ++i)
          if (reach[i + n * k]) reach[i + n * j] = 1;
  return reach;
}

// A random 0/1 edge pattern of the given density, column-major.
inline std::vector<std::uint8_t> randomPattern(std::size_t n, double density, std::mt19937_64& rng) {
  std::bernoulli_distribution edge(density);
  std::vector<std::uint8_t> pattern(n * n);
  for (auto& e : pattern) e = edge(rng) ? 1 : 0;
  return pattern;
}

}  // namespace oracle
