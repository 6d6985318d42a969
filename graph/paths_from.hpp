// Descendants of a set of nodes: out[s] = 1 when some start node reaches s
// along one or more edges, else 0; a start node itself only when a start node
// reaches it (a cycle or a self-loop). One search from all the start nodes
// together; every node is queued at most once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "graph/adjacency.hpp"

namespace graph {

// `nodes` holds `count` 1-based node numbers (repeats allowed); a number that
// names no node is skipped. out has n bytes.

// Edge r -> c: G(r, c) is neither +0.0 nor -0.0, NaN included.
void pathsFrom(const DenseAdjacency<double>& adjacency, const double* nodes, std::size_t count,
               std::uint8_t* out);

// Edge r -> c: the byte G(r, c) is not 0.
void pathsFrom(const DenseAdjacency<std::uint8_t>& adjacency, const double* nodes, std::size_t count,
               std::uint8_t* out);

// Edge r -> c: row r is stored in column c; no stored value is read. Index
// is the host's index type (graph/adjacency.hpp).
template <class Index>
void pathsFrom(const CscAdjacency<Index>& adjacency, const double* nodes, std::size_t count,
               std::uint8_t* out);

}  // namespace graph
