// d- and m-separation written down plainly, twice over, as yardsticks for the
// separation kernels; never part of a plug-in.
//
// - separatedByMoralization: Lauritzen's criterion. X and Y are separated
//   given Z exactly when, in the moral graph of the ancestral set of
//   X, Y and Z, every path from X to Y meets Z. A mixed graph is first made
//   its canonical DAG: a new latent parent for each bidirected edge, a new
//   child, added to Z, for each undirected one. (So the ends of an undirected
//   edge and their ancestors are ancestors of Z; where no such end bears an
//   arrowhead, as in a MAG, none of them can be a collider, and the two
//   formulations agree.)
// - separatedByPaths: the definition. Every path from X, each node on it
//   once, is followed edge by edge; it is blocked at a collider outside
//   An(Z), Z and its ancestors along directed edges, or at a non-collider in
//   Z. Exponential: for small graphs only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace reference {

// An edge between a and b with the mark at each end: an arrowhead or a tail.
struct MixedEdge {
  std::size_t a, b;
  bool headAtA, headAtB;
};

struct MixedGraph {
  std::size_t n = 0;
  std::vector<MixedEdge> edges;
};

using Nodes = std::vector<std::size_t>;  // 0-based

// pattern[r + n*c] != 0 is an edge r -> c; the diagonal is left out.
inline MixedGraph fromDigraph(std::size_t n, const std::vector<std::uint8_t>& pattern) {
  MixedGraph g;
  g.n = n;
  for (std::size_t c = 0; c < n; ++c)
    for (std::size_t r = 0; r < n; ++r)
      if (r != c && pattern[r + n * c]) g.edges.push_back({r, c, false, true});
  return g;
}

// marks[r + n*c] is the mark at c of the edge between r and c: 0, 2 or 3.
inline MixedGraph fromMarks(std::size_t n, const std::vector<double>& marks) {
  MixedGraph g;
  g.n = n;
  for (std::size_t c = 0; c < n; ++c)
    for (std::size_t r = 0; r < c; ++r)
      if (marks[r + n * c] != 0.0)
        g.edges.push_back({r, c, marks[c + n * r] == 2.0, marks[r + n * c] == 2.0});
  return g;
}

inline void markAncestors(const std::vector<std::vector<std::size_t>>& parents, std::size_t v,
                          std::vector<bool>& in) {
  if (in[v]) return;
  in[v] = true;
  for (std::size_t p : parents[v]) markAncestors(parents, p, in);
}

inline bool separatedInGraph(const std::vector<std::vector<std::size_t>>& links, std::size_t v,
                             const std::vector<bool>& blocked, const std::vector<bool>& inY,
                             std::vector<bool>& seen) {
  if (seen[v] || blocked[v]) return true;
  seen[v] = true;
  if (inY[v]) return false;
  for (std::size_t u : links[v])
    if (!separatedInGraph(links, u, blocked, inY, seen)) return false;
  return true;
}

inline bool separatedByMoralization(const MixedGraph& g, const Nodes& x, const Nodes& y, const Nodes& z) {
  // The canonical DAG: parents of every node, new nodes after the first n.
  std::vector<std::vector<std::size_t>> parents(g.n);
  Nodes given = z;
  for (const MixedEdge& e : g.edges) {
    if (e.headAtA && e.headAtB) {
      parents.push_back({});
      parents[e.a].push_back(parents.size() - 1);
      parents[e.b].push_back(parents.size() - 1);
    } else if (!e.headAtA && !e.headAtB) {
      parents.push_back({e.a, e.b});
      given.push_back(parents.size() - 1);
    } else if (e.headAtB) {
      parents[e.b].push_back(e.a);
    } else {
      parents[e.a].push_back(e.b);
    }
  }
  const std::size_t nodes = parents.size();
  std::vector<bool> ancestral(nodes, false), blocked(nodes, false), inY(nodes, false);
  for (const Nodes* set : {&x, &y, static_cast<const Nodes*>(&given)})
    for (std::size_t v : *set) markAncestors(parents, v, ancestral);
  for (std::size_t v : given) blocked[v] = true;
  for (std::size_t v : y) inY[v] = true;
  // The moral graph of the ancestral set: each node linked to its parents,
  // and its parents to one another.
  std::vector<std::vector<std::size_t>> links(nodes);
  for (std::size_t c = 0; c < nodes; ++c) {
    if (!ancestral[c]) continue;
    for (std::size_t i = 0; i < parents[c].size(); ++i) {
      links[c].push_back(parents[c][i]);
      links[parents[c][i]].push_back(c);
      for (std::size_t j = 0; j < i; ++j) {
        links[parents[c][i]].push_back(parents[c][j]);
        links[parents[c][j]].push_back(parents[c][i]);
      }
    }
  }
  std::vector<bool> seen(nodes, false);
  for (std::size_t v : x)
    if (!separatedInGraph(links, v, blocked, inY, seen)) return false;
  return true;
}

// The path search of separatedByPaths: the path has come to v, at an
// arrowhead when atHead; v is its first node when first.
inline bool openPathFrom(const MixedGraph& g, std::size_t v, bool atHead, bool first,
                         const std::vector<bool>& inAnZ, const std::vector<bool>& inZ,
                         const std::vector<bool>& inY, std::vector<bool>& onPath) {
  for (const MixedEdge& e : g.edges) {
    if (e.a != v && e.b != v) continue;
    const bool fromA = e.a == v;
    const std::size_t u = fromA ? e.b : e.a;
    const bool headAtV = fromA ? e.headAtA : e.headAtB, headAtU = fromA ? e.headAtB : e.headAtA;
    if (onPath[u]) continue;
    if (!first) {
      const bool collider = atHead && headAtV;
      if (collider ? !inAnZ[v] : inZ[v]) continue;
    }
    if (inY[u]) return true;
    onPath[u] = true;
    const bool open = openPathFrom(g, u, headAtU, false, inAnZ, inZ, inY, onPath);
    onPath[u] = false;
    if (open) return true;
  }
  return false;
}

inline bool separatedByPaths(const MixedGraph& g, const Nodes& x, const Nodes& y, const Nodes& z) {
  std::vector<std::vector<std::size_t>> directedParents(g.n);
  for (const MixedEdge& e : g.edges) {
    if (e.headAtB && !e.headAtA) directedParents[e.b].push_back(e.a);
    if (e.headAtA && !e.headAtB) directedParents[e.a].push_back(e.b);
  }
  std::vector<bool> inAnZ(g.n, false), inZ(g.n, false), inY(g.n, false), onPath(g.n, false);
  for (std::size_t v : z) {
    inZ[v] = true;
    markAncestors(directedParents, v, inAnZ);
  }
  for (std::size_t v : y) inY[v] = true;
  for (std::size_t v : x) {
    onPath[v] = true;
    const bool open = openPathFrom(g, v, false, true, inAnZ, inZ, inY, onPath);
    onPath[v] = false;
    if (open) return false;
  }
  return true;
}

}  // namespace reference
