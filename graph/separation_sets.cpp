#include "separation_sets.hpp"

#include <utility>

#include "graph/detail/scratch.hpp"

namespace graph {

namespace {

// Where node v (1-based) first lies in the sets before `last`: that set and
// the position in it, or setCount when none holds it.
std::pair<std::size_t, std::size_t> firstPlace(const NodeList* sets, std::size_t last, double v) {
  for (std::size_t s = 0; s < last; ++s)
    for (std::size_t k = 0; k < sets[s].count; ++k)
      if (sets[s].nodes[k] == v) return {s, k};
  return {last, 0};
}

}  // namespace

SharedNode findSharedNode(std::uint64_t n, const NodeList* sets, std::size_t setCount) {
  std::size_t total = 0;
  for (std::size_t s = 0; s < setCount; ++s) total += sets[s].count;
  // A few nodes in all, as most questions have: each looked up in the sets
  // before its own, with no scratch of n bytes to take and clear.
  if (total <= kFewSetNodes) {
    for (std::size_t s = 1; s < setCount; ++s)
      for (std::size_t k = 0; k < sets[s].count; ++k) {
        const auto place = firstPlace(sets, s, sets[s].nodes[k]);
        if (place.first < s)
          return {true, static_cast<std::uint64_t>(sets[s].nodes[k]), place.first, place.second, s, k};
      }
    return {false, 0, 0, 0, 0, 0};
  }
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
