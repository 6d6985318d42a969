% PAG_QUERIES  Ancestor and possible-ancestor queries on a partial ancestral graph (PAG).
% From the repository root, after build_mex:
%   addpath(fullfile(pwd, 'mex'))
%   run(fullfile('examples', 'pag_queries.m'))
% or, anywhere, from the Octave package:
%   pkg load graphmex
%   run(fullfile(pkg('list', 'graphmex'){1}.dir, 'examples', 'pag_queries.m'))
%
% A PAG is stored as an edge-mark matrix: M(a, b) is the mark that the edge
% between a and b bears at its b end (1 circle, 2 arrowhead, 3 tail, 0 no
% edge). a -> b is a directed edge when M(a, b) is 2 and M(b, a) is 3.

names = {'A', 'B', 'C', 'D', 'E'};
% One row per edge: a, b, mark at a, mark at b.
edges = [1 2 1 2     % A o-> B
         2 3 3 2     % B --> C
         3 4 3 2     % C --> D
         5 4 2 2];   % E <-> D
M = zeros(5);
for k = 1:size(edges, 1)
  a = edges(k, 1);
  b = edges(k, 2);
  M(a, b) = edges(k, 4);
  M(b, a) = edges(k, 3);
end

% Ancestors along directed edges only: the path matrix and single queries.
P = pathMatrixMarks_mex(M);
fprintf('Ancestors of D:     %s\n', strjoin(names(P(:, 4) == 1), ' '));
fprintf('B ancestor of D:    %d\n', hasPathMarks_mex(M, 2, 4));
fprintf('A ancestor of D:    %d  (A o-> B is not a directed edge)\n', hasPathMarks_mex(M, 1, 4));
fprintf('E ancestor of D:    %d  (E <-> D is not either)\n', hasPathMarks_mex(M, 5, 4));

% Possible ancestry: a step a -> b can still be directed when the mark at b
% is any mark and the mark at a a circle or a tail (a -> b, a o-> b, a o-o b,
% a --o b, a -- b). possiblePathsFrom_mex and possiblePathsTo_mex follow such
% steps from a whole set at once; the set itself is in the result, as pcalg's
% possDe and possAn return it, and a third input names nodes to keep off the
% paths (the forbidden set of an adjustment criterion, say).
De = possiblePathsFrom_mex(M, 1);          % possible descendants of A
An = possiblePathsTo_mex(M, 4);            % possible ancestors of D
AnAvoidingB = possiblePathsTo_mex(M, 4, 2);
fprintf('Possible descendants of A: %s\n', strjoin(names(De), ' '));
fprintf('Possible ancestors of D:   %s\n', strjoin(names(An), ' '));
fprintf('... on paths avoiding B:   %s\n', strjoin(names(AnAvoidingB), ' '));

% A large PAG fits in a sparse matrix, which both take, as do
% pathsFromMarks_mex and pathsToMarks_mex: the same answers as on the full one.
S = sparse(M);
fprintf('Sparse gives the same:    %d\n', isequal(possiblePathsTo_mex(S, 4), An));

% The steps as a plain 0/1 graph, for the dense and sparse queries.
possible = double(ismember(M, [1 2 3]) & ismember(M.', [1 3]));
fprintf('A possible ancestor of D: %d\n', hasPath_mex(possible, 1, 4));
fprintf('E possible ancestor of D: %d\n', hasPathCsc_mex(sparse(possible), 5, 4));
