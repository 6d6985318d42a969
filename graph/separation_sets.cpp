#include "separation_sets.hpp"

#include "graph/detail/scratch.hpp"

namespace graph {

SharedNode findSharedNode(std::uint64_t n, const NodeList* sets, std::size_t setCount) {
  // owner[v] is one more than the first set holding v; sets are at most a few.
  Scratch<std::uint8_t> owner(static_cast<std::size_t>(n));
  owner.clear(static_cast<std::size_t>(n));
  for (std::size_t s = 0; s < setCount; ++s) {
    for (std::size_t k = 0; k < sets[s].count; ++k) {
      const auto v = static_cast<std::size_t>(sets[s].nodes[k]) - 1;
      const std::size_t first = owner[v];
      if (first == 0) {
        owner[v] = static_cast<std::uint8_t>(s + 1);
      } else if (first != s + 1) {
        const NodeList& earlier = sets[first - 1];
        std::size_t position = 0;
        while (earlier.nodes[position] != sets[s].nodes[k]) ++position;
        return {true, v + 1, first - 1, position, s, k};
      }
    }
  }
  return {false, 0, 0, 0, 0, 0};
}

}  // namespace graph
