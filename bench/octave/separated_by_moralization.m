function s = separated_by_moralization(directed, bidirected, undirected, x, y, z)
% SEPARATED_BY_MORALIZATION  Whether X and Y are d-separated (m-separated)
% given Z, by Lauritzen's criterion: in the moral graph of the ancestral set
% of X, Y and Z, with Z removed, no path joins X and Y. DIRECTED(r, c) true
% is an edge r -> c; a mixed graph is first made its canonical DAG, a latent
% parent for each edge of BIDIRECTED, a child in Z for each of UNDIRECTED
% (both symmetric; [] for a DAG). The diagonal takes no part.
  n = rows(directed);
  G = logical(directed);
  G(1:n + 1:end) = false;
  if ~isempty(bidirected)
    [a, b] = find(triu(bidirected, 1));
    [c, d] = find(triu(undirected, 1));
    k = numel(a);
    m = numel(c);
    G(n + k + m, n + k + m) = false;
    for e = 1:k
      G(n + e, [a(e) b(e)]) = true;
    end
    for e = 1:m
      G([c(e) d(e)], n + k + e) = true;
    end
    z = [z, n + k + (1:m)];
  end
  N = rows(G);
  inA = false(N, 1);
  inA([x(:); y(:); z(:)]) = true;
  while true
    grown = inA | any(G(:, inA), 2);
    if isequal(grown, inA)
      break;
    end
    inA = grown;
  end
  H = G & (inA * inA.');
  moral = H | H.' | (double(H) * double(H).' > 0);
  blocked = false(N, 1);
  blocked(z) = true;
  reached = false(N, 1);
  reached(x) = true;
  while true
    grown = (reached | any(moral(:, reached), 2)) & ~blocked;
    if isequal(grown, reached)
      break;
    end
    reached = grown;
  end
  s = ~any(reached(y));
end
