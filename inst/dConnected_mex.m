function varargout = dConnected_mex(varargin)
% Conditional independence by d-separation: the nodes d-connected to X given Z.
%   R = dConnected_mex(G, X, Z) returns the n-by-1 logical column that is
%   true at each node v outside X and Z that an open path from a node of X
%   reaches given Z in the directed graph whose adjacency matrix is G: the
%   nodes not d-separated from X given Z, the ones a distribution that
%   factorizes along G may make dependent on X given Z. A path is open
%   given Z when each of its colliders (u -> v <- w) lies in An(Z), Z and
%   its ancestors, and each of its other nodes lies outside Z. So
%   dSeparated_mex(G, X, Y, Z) is ~any(R(Y)), and the nodes false in R
%   outside X and Z are those d-separated from X given Z.
%
%   Inputs
%     G      n-by-n matrix, not complex: full double (an edge from r to c
%            is an entry G(r, c) that is not 0, NaN included), full
%            logical, or sparse double or logical (every stored entry is an
%            edge, whatever it holds). A self-loop takes no part (a path
%            visits a node once); edges both ways between two nodes are two
%            directed edges. G need not be acyclic: the criterion is applied
%            to a graph with directed cycles as it stands, with no check and
%            no error.
%     X, Z   the 1-based node numbers of each set: full real double vectors
%            of whole numbers from 1 to n, in any orientation; repeats count
%            once; each may be empty; or a logical vector of n elements,
%            true at the nodes of the set. No node may lie in both.
%
%   Result
%     R  n-by-1 logical, false on X and on Z; all false for an empty X.
%
%   Cost
%     One search for An(Z), then one search over the at most 2 n states
%     (node, entered along an edge into it or out of it), each entered once:
%     time O(n + m) for a sparse G with m stored entries, O(n^2) reads for
%     a full one. Peak scratch about 9 n bytes; for a sparse G also its
%     rows, 8 (n + 2) + 4 m bytes, made once when the search first follows
%     an edge forwards. No recursion, no depth limit.
%
%   Messages
%     Each error carries the identifier graphmex:dConnected_mex:<what>, the
%     <what> named first below, for try/catch (err.identifier); its text
%     is the sentence quoted, followed by what the call received. The texts
%     of the node sets name the set refused: X or Z where nodes is quoted.
%     inputCount      "3 inputs required."
%         when called with any other number of inputs.
%     notGraphMatrix  "Input must be a noncomplex square matrix: sparse, or non-sparse of type 'double' or 'logical'."
%         when G is not square, is complex, or is full of another class;
%         followed by what G is (G is a 2-by-3 double array).
%     nodesNotDouble  "nodes must be a noncomplex non-sparse vector of type 'double' (or empty), or a logical vector with one element per node."
%         when X or Z is of another class, complex, or sparse (a
%         logical vector of n elements marks its nodes); followed by what
%         it is (X is a 1-by-1 int32 array).
%     nodesNotVector  the same text, when a set is not empty and has more
%         than one dimension other than 1; followed by its size.
%     maskLength      the same text, when a set is logical and has other
%         than n elements; followed by numel(X) and n.
%     nodeNotWhole    "Every element of nodes must be a whole number from 1 to the number of nodes."
%         when an element is a fraction or NaN; followed by which one and
%         its value (X(2) is 1.5).
%     nodeOutOfRange  the same text, when an element is a whole number
%         outside 1..n, Inf included; followed by which one, its value
%         and n (Z(2) is 4 and G has 3 nodes).
%     setsOverlap     "The node sets must be disjoint: no node may lie in two of them."
%         followed by the node, the two sets and its place in each (Node 2
%         is in both X and Z (X(1) and Z(3)).): libraries differ on what
%         such a question means, and a silent answer would mislead.
%     tooManyNodes    "Input has more than 2147483647 nodes, the most this function serves."
%         for a full G, followed by n;
%                     "Input has more than 2147483648 nodes, the most this function serves."
%         for a sparse G, followed by n.
%     outOfMemory     "Out of memory: no room for the plug-in's scratch space."
%
%   Differs on purpose from the other functions
%     An edge of a full double G is any entry other than 0, as for
%       pathMatrix_mex, where hasPath_mex takes only entries equal to 1:
%       dConnected_mex([0 2; 0 0], 1, [])' is 0 1.
%     Every node number is checked, where the queries truncate the first
%       element: dConnected_mex([0 1; 0 0], 1.9, []) raises an error.
%
%   Example
%     G = zeros(4);
%     G(1, 3) = 1; G(2, 3) = 1; G(3, 4) = 1;   % 1 -> 3 <- 2, 3 -> 4
%     dConnected_mex(G, 1, [])'       % 0 0 1 1: the collider 3 blocks 2
%     dConnected_mex(G, 1, 4)'        % 0 1 1 0: given a descendant of 3
%     dConnected_mex(G, 4, 3)'        % 0 0 0 0: 3 cuts 4 off
%
%   See also dSeparated_mex, mConnected_mex, mSeparated_mex, pathsFrom_mex.

% This file carries the help of the compiled plug-in of the same name, which
% the host runs in its place when both lie in one folder. The body below runs
% only when the plug-in is missing.
  error('graphmex:notBuilt', ['dConnected_mex: the compiled plug-in is missing. ' ...
        'Build it with build_mex in the graphmex folder and add the folder it ' ...
        'names to the path (mex/ by default), or install the Octave package.']);
end

%!demo
%! ## In a random sparse DAG of 10^5 nodes, the nodes d-connected to node 1
%! ## given nothing and given 100 random nodes.
%! n = 1e5;
%! G = triu (sprand (n, n, 3 / n), 1);
%! Z = randperm (n - 1, 100) + 1;
%! printf ("given {}: %d of %d nodes\n", nnz (dConnected_mex (G, 1, [])), n);
%! printf ("given 100 nodes: %d of %d nodes\n", nnz (dConnected_mex (G, 1, Z)), n);

%!shared G
%! G = zeros (4);
%! G(1, 3) = 1; G(2, 3) = 1; G(3, 4) = 1;
%!assert (dConnected_mex (G, 1, []), logical ([0; 0; 1; 1]))
%!assert (dConnected_mex (G, 1, 4), logical ([0; 1; 1; 0]))
%!assert (dConnected_mex (G, 1, 3), logical ([0; 1; 0; 0]))
%!assert (dConnected_mex (G, 4, 3), false (4, 1))
%!assert (dConnected_mex (sparse (G), [1 2], []), logical ([0; 0; 1; 1]))
%!assert (dConnected_mex (G ~= 0, 2, [4; 4]), logical ([1; 0; 1; 0]))
%!assert (dConnected_mex (G, [], 3), false (4, 1))
%!assert (dConnected_mex (zeros (0), [], []), false (0, 1))
%!error <3 inputs required\.> dConnected_mex (G, 1)
%!error <noncomplex square matrix> dConnected_mex (G * 1i, 1, [])
%!error <X must be a noncomplex non-sparse vector> dConnected_mex (G, [1 2; 3 4], [])
%!error <Every element of Z must be a whole number> dConnected_mex (G, 1, NaN)
%!error <disjoint.* Node 3 is in both X and Z \(X\(2\) and Z\(1\)\)\.> dConnected_mex (G, [1 3], 3)
