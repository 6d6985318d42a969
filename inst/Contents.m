% graphmex  Reachability on directed graphs, and index chores, as compiled plug-ins.
% Version 0.1.0 22-Dec-2026
%
% Path matrices (transitive closure without the reflexive part)
%   pathMatrix_mex      - Path matrix (reachability, transitive closure) of a graph given as a dense double matrix.
%   pathMatrixBool_mex  - Path matrix (reachability, transitive closure) of a graph given as a dense logical matrix.
%   pathMatrixCsc_mex   - Path matrix (reachability, transitive closure) of a graph given as a sparse matrix.
%   pathMatrixMarks_mex - Path matrix (ancestors) over the directed edges of edge marks, as in a partial ancestral graph (PAG).
%
% Path queries (does x reach y?)
%   hasPath_mex         - Whether x reaches y (x an ancestor, y a descendant) in a graph given as a dense double matrix.
%   hasPathCsc_mex      - Whether x reaches y (x an ancestor, y a descendant) in a graph given as a sparse matrix.
%   hasPathMarks_mex    - Whether x is an ancestor of y along the directed edges of edge marks, as in a PAG.
%
% Reachability of a set of nodes (descendants and ancestors)
%   pathsFrom_mex       - Descendants of a set of nodes: reachability from them in a directed graph.
%   pathsTo_mex         - Ancestors of a set of nodes: reachability to them in a directed graph.
%   pathsFromMarks_mex  - Descendants of a set of nodes along the directed edges of an edge-mark matrix (PAG).
%   pathsToMarks_mex    - Ancestors of a set of nodes along the directed edges of an edge-mark matrix (PAG).
%   possiblePathsFrom_mex - Possible descendants in a PAG: semi-directed paths from a set of nodes, over edge marks.
%   possiblePathsTo_mex - Possible ancestors in a PAG: semi-directed paths to a set of nodes, over edge marks.
%
% Index chores
%   coordsToLinear_mex  - Linear indices of rows of subscripts, in unsigned 32-bit arithmetic.
%   linearToCoords_mex  - Subscripts of linear indices, in unsigned 32-bit arithmetic.
%   count               - Counts: how often each slot 1..n is hit by a set of 1-based values.
%
% Each function is a compiled plug-in; its help lives in a .m file of the
% same name beside it. Build the plug-ins with build_mex, or install the
% Octave package (pkg install graphmex-0.1.0.tar.gz; pkg load graphmex).
