// d-separation in a directed graph: X and Y are d-separated given Z when no
// path between a node of X and a node of Y is open, a path being open when
// each of its colliders (u -> v <- w) lies in An(Z), Z and its ancestors, and
// each other node on it lies outside Z. Self-loops take no part (a path
// visits a node once); edges both ways are two directed edges; directed
// cycles are allowed and the criterion is applied to them as it stands.
// One set search for An(Z), then one search over the states (node, arrived
// along an edge into it or out of it): O(n + m) for a sparse graph.
#pragma once

#include <cstddef>
#include <cstdint>

#include "graph/adjacency.hpp"
#include "graph/separation_sets.hpp"

namespace graph {

// X, Y and Z are disjoint (findSharedNode finds none). out has n bytes:
// dConnected sets out[v] = 1 for each node v outside X and Z that an open path
// from a node of X reaches, else 0. dSeparated is true when no node of Y is
// so reached; it stops at the first one.

// Edge r -> c: G(r, c) compares unequal to 0.0, NaN included.
void dConnected(const DenseAdjacency<double>& adjacency, NodeList x, NodeList z, std::uint8_t* out);
bool dSeparated(const DenseAdjacency<double>& adjacency, NodeList x, NodeList y, NodeList z);

// Edge r -> c: the byte G(r, c) is not 0.
void dConnected(const DenseAdjacency<std::uint8_t>& adjacency, NodeList x, NodeList z, std::uint8_t* out);
bool dSeparated(const DenseAdjacency<std::uint8_t>& adjacency, NodeList x, NodeList y, NodeList z);

// Edge r -> c: row r is stored in column c; no stored value is read.
template <class Index>
void dConnected(const CscAdjacency<Index>& adjacency, NodeList x, NodeList z, std::uint8_t* out);
template <class Index>
bool dSeparated(const CscAdjacency<Index>& adjacency, NodeList x, NodeList y, NodeList z);

}  // namespace graph
