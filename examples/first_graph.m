% FIRST_GRAPH  A small directed graph and its path matrix.
% From the repository root, after build_mex:
%   addpath(fullfile(pwd, 'mex'))
%   run(fullfile('examples', 'first_graph.m'))
% or, anywhere, from the Octave package:
%   pkg load graphmex
%   run(fullfile(pkg('list', 'graphmex'){1}.dir, 'examples', 'first_graph.m'))
G = [0 1 0 0
     0 0 1 0
     0 0 0 0
     0 0 1 1];
disp('Adjacency matrix G (G(r,c) ~= 0 is an edge r -> c):');
disp(G);
P = pathMatrix_mex(G);
disp('Path matrix P (P(r,s) = 1 when r reaches s):');
disp(P);
