function P = closure_by_warshall(E)
% CLOSURE_BY_WARSHALL  The transitive closure of a logical edge matrix E
% (P(r, s) true when r reaches s along one or more edges) by Warshall's loop
% in Octave, vectorized over whole columns: after step k, P covers every path
% whose inner nodes are among 1..k.
  P = logical(E);
  for k = 1:size(P, 1)
    reached = P(k, :);                          % the nodes that k reaches
    P(:, reached) = P(:, reached) | P(:, k);    % whatever reaches k reaches them
  end
end
