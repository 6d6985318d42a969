% graphmex  Reachability and separation on directed and mixed graphs, and index chores, as compiled plug-ins.
% Version 0.2.0 02-Jan-2027
%
% Path matrices (transitive closure without the reflexive part)
%   pathMatrix_mex      - Reachability (transitive closure): path matrix of a dense double graph.
%   pathMatrixBool_mex  - Reachability (transitive closure): path matrix of a dense logical graph.
%   pathMatrixCsc_mex   - Reachability (transitive closure): path matrix of a sparse graph.
%   pathMatrixMarks_mex - Ancestors in a PAG (partial ancestral graph): path matrix over edge marks.
%
% Path queries (does x reach y?)
%   hasPath_mex         - Ancestor or descendant path query: whether x reaches y, dense double graph.
%   hasPathCsc_mex      - Ancestor or descendant path query: whether x reaches y, sparse graph.
%   hasPathMarks_mex    - Ancestor path query in a PAG: whether x reaches y along edge marks.
%
% Reachability of a set of nodes (descendants and ancestors)
%   pathsFrom_mex       - Descendants of a set of nodes: reachability from them, in any stored graph.
%   pathsTo_mex         - Ancestors of a set of nodes: reachability to them, in any stored graph.
%   pathsFromMarks_mex  - Descendants of a set of nodes in a PAG, along directed edge marks.
%   pathsToMarks_mex    - Ancestors of a set of nodes in a PAG, along directed edge marks.
%   possiblePathsFrom_mex - Possible descendants in a PAG, semi-directed paths.
%   possiblePathsTo_mex - Possible ancestors in a PAG, semi-directed paths.
%
% Conditional independence (d-separation and m-separation)
%   dSeparated_mex      - Conditional independence by d-separation: X, Y separated given Z in a DAG.
%   dConnected_mex      - Conditional independence by d-separation: the nodes d-connected to X given Z.
%   mSeparated_mex      - Conditional independence by m-separation: X, Y separated given Z, MAG/ADMG.
%   mConnected_mex      - Conditional independence by m-separation: nodes m-connected to X given Z.
%
% Index chores
%   coordsToLinear_mex  - Subscripts to linear indices (sub2ind), in unsigned 32-bit arithmetic.
%   linearToCoords_mex  - Linear indices to subscripts (ind2sub), in unsigned 32-bit arithmetic.
%   count               - Counts: how often each slot 1..n is hit by a set of 1-based values.
%
% Each function is a compiled plug-in; its help lives in a .m file of the
% same name beside it. Build the plug-ins with build_mex, or install the
% Octave package (pkg install graphmex-0.2.0.tar.gz; pkg load graphmex).
