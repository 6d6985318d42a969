function G = random_digraph(n, degree)
% RANDOM_DIGRAPH  A random directed graph on n nodes with average out-degree
% degree, as a logical adjacency matrix (G(r, c) true for an edge r -> c),
% drawn from the current state of rand. Each pair of distinct nodes is joined
% with probability 2*degree/(n - 1), in a direction chosen by a coin: no
% self-loops and no opposite edges, so the same graph has an edge-mark form
% (2 at the head of each edge, 3 at its tail). Needs n > 2*degree.
  joined = triu(rand(n) < 2 * degree / (n - 1), 1);
  flip = rand(n) < 0.5;
  G = (joined & ~flip) | (joined & flip)';
end
