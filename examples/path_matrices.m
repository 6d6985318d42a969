% PATH_MATRICES  One small graph through the four path-matrix functions.
% From the repository root, after build_mex:
%   addpath(fullfile(pwd, 'mex'))
%   run(fullfile('examples', 'path_matrices.m'))
% or, anywhere, from the Octave package:
%   pkg load graphmex
%   run(fullfile(pkg('list', 'graphmex'){1}.dir, 'examples', 'path_matrices.m'))

% Five nodes: the cycle 1 -> 2 -> 3 -> 1, an edge 3 -> 4, and node 5 alone.
G = zeros(5);
G(1, 2) = 1;
G(2, 3) = 1;
G(3, 1) = 1;
G(3, 4) = 1;

P = pathMatrix_mex(G);                % dense double in, dense double out
disp('Path matrix: P(r, s) = 1 when r reaches s');
disp(P);
fprintf('Nodes that reach node 4: %s\n', mat2str(find(P(:, 4))'));
fprintf('Nodes on a cycle:        %s\n', mat2str(find(diag(P))'));

% The same graph as a logical matrix gives a logical path matrix ...
B = pathMatrixBool_mex(G ~= 0);
% ... and as a sparse matrix a full double one, without making G full.
S = pathMatrixCsc_mex(sparse(G));
fprintf('Logical and sparse forms agree: %d\n', isequal(B, P ~= 0) && isequal(S, P));

% As an edge-mark matrix each edge r -> c is an arrowhead (2) at c, stored
% in M(r, c), and a tail (3) at r, stored in M(c, r).
[r, c] = find(G);
M = zeros(5);
M(sub2ind(size(M), r, c)) = 2;
M(sub2ind(size(M), c, r)) = 3;
fprintf('Edge-mark form agrees:          %d\n', isequal(pathMatrixMarks_mex(M), P));
