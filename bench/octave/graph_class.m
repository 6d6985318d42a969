function [name, G] = graph_class(k, n)
% GRAPH_CLASS  Graph class k of n nodes as a logical matrix, drawn from the
% current state of rand as the kernel benchmarks draw them: 1 out-degree 2,
% 2 out-degree 8, 3 density 10%, 4 density 50%, 5 complete, 6 chain, 7 a DAG
% of density 50% (nodes in a random order, each pair an edge from the earlier
% to the later with probability 1/2), 8 200 blocks of density 50% (fewer for
% n < 200) joined into a chain by one edge each. GRAPH_CLASS() is the number
% of classes.
  names = {'out-degree 2', 'out-degree 8', 'density 10%', 'density 50%', 'complete', 'chain', ...
           'DAG, density 50%', '200 blocks'};
  if nargin == 0
    name = numel(names);
    return;
  end
  name = names{k};
  switch k
    case 1
      G = rand(n) < 2 / n;
    case 2
      G = rand(n) < 8 / n;
    case 3
      G = rand(n) < 0.1;
    case 4
      G = rand(n) < 0.5;
    case 5
      G = true(n);
    case 6
      G = logical(diag(ones(n - 1, 1), 1));
    case 7
      order = randperm(n);
      G = false(n);
      G(order, order) = triu(rand(n) < 0.5, 1);
    case 8
      blocks = min(200, n);
      order = randperm(n);
      first = floor((0:blocks) * n / blocks) + 1;
      G = false(n);
      for b = 1:blocks
        members = order(first(b):first(b + 1) - 1);
        G(members, members) = rand(numel(members)) < 0.5;
        if b < blocks
          next = order(first(b + 1):first(b + 2) - 1);
          G(members(randi(numel(members))), next(randi(numel(next)))) = true;
        end
      end
  end
end
