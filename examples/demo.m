% DEMO  A small directed graph and its path matrix.
% Run after build_mex, with the mex/ folder on the path.
G = [0 1 0 0
     0 0 1 0
     0 0 0 0
     0 0 1 1];
disp('Adjacency matrix G (G(r,c) ~= 0 is an edge r -> c):');
disp(G);
P = pathMatrix_mex(G);
disp('Path matrix P (P(r,s) = 1 when r reaches s):');
disp(P);
