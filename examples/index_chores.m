% INDEX_CHORES  Subscripts to linear indices and back, and counting.
% From the repository root, after build_mex:
%   addpath(fullfile(pwd, 'mex'))
%   run(fullfile('examples', 'index_chores.m'))
% or, anywhere, from the Octave package:
%   pkg load graphmex
%   run(fullfile(pkg('list', 'graphmex'){1}.dir, 'examples', 'index_chores.m'))

dims = [3 4 2];
subs = [2 3 1
        3 4 2
        1 1 1];

% One linear index per row of subscripts, as sub2ind gives them ...
ind = coordsToLinear_mex(dims, subs);
fprintf('Linear indices:        %s\n', mat2str(ind'));
fprintf('Same as sub2ind:       %d\n', isequal(ind, sub2ind(dims, subs(:, 1), subs(:, 2), subs(:, 3))));

% ... and back to one row of subscripts per index.
back = linearToCoords_mex(dims, ind);
fprintf('Back to the subscripts: %d\n', isequal(back, subs));
% An index past the last element wraps to the start of the array.
fprintf('Index 25 of 24:        %s\n', mat2str(linearToCoords_mex(dims, 25)));

% How often each label 1..3 occurs.
labels = [2 1 2 3 2];
counts = count(labels, 3);
fprintf('Counts of labels 1..3: %s\n', mat2str(counts'));
