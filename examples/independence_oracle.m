% INDEPENDENCE_ORACLE  d-separation as the oracle of a PC-style search.
% From the repository root, after build_mex:
%   addpath(fullfile(pwd, 'mex'))
%   run(fullfile('examples', 'independence_oracle.m'))
% or, anywhere, from the Octave package:
%   pkg load graphmex
%   run(fullfile(pkg('list', 'graphmex'){1}.dir, 'examples', 'independence_oracle.m'))
%
% The skeleton phase of the PC algorithm asks, for each pair of adjacent
% nodes x and y and each set S of x's other neighbours of size 0, 1, 2, ...,
% whether x and y are independent given S; if so it removes the edge and
% keeps S as their separating set. With dSeparated_mex as the independence
% test on a known DAG (the oracle version used in simulation studies) it
% must find that DAG's skeleton.

names = {'A', 'B', 'C', 'D', 'E', 'F'};
% The true DAG: A -> C <- B, C -> D -> F, C -> E -> F.
G = zeros(6);
G(1, 3) = 1; G(2, 3) = 1; G(3, 4) = 1; G(3, 5) = 1; G(4, 6) = 1; G(5, 6) = 1;
n = rows(G);

adjacent = ~eye(n);                 % start from the complete undirected graph
sepset = cell(n);
calls = 0;
for level = 0:n - 2
  for x = 1:n
    for y = find(adjacent(x, :))
      others = setdiff(find(adjacent(x, :)), y);
      if numel(others) < level
        continue;
      end
      subsets = nchoosek(others, level);
      if level == 0
        subsets = zeros(1, 0);
      end
      for s = 1:rows(subsets)
        S = subsets(s, :);
        calls = calls + 1;
        if dSeparated_mex(G, x, y, S)
          adjacent(x, y) = false;
          adjacent(y, x) = false;
          sepset{x, y} = S;
          sepset{y, x} = S;
          break;
        end
      end
    end
  end
end

skeleton = adjacent;
fprintf('%d independence tests\n', calls);
[a, b] = find(triu(skeleton));
for k = 1:numel(a)
  fprintf('%s - %s\n', names{a(k)}, names{b(k)});
end
% A and B are separated by the empty set, so C is a collider: A -> C <- B.
fprintf('A and B separated given {%s}\n', strjoin(names(sepset{1, 2}), ', '));
sepsetAB = sepset{1, 2};
% m-separation answers the same question on a mixed graph: with C's parents
% confounded instead (A <-> C <-> B as edge marks), A and B stay independent.
M = zeros(6);
M(1, 3) = 2; M(3, 1) = 2; M(2, 3) = 2; M(3, 2) = 2;
M(3, 4) = 2; M(4, 3) = 3; M(3, 5) = 2; M(5, 3) = 3; M(4, 6) = 2; M(6, 4) = 3; M(5, 6) = 2; M(6, 5) = 3;
confounded = [mSeparated_mex(M, 1, 2, []), mSeparated_mex(M, 1, 2, 3)];
fprintf('A, B m-separated given {}: %d, given {C}: %d\n', confounded);
