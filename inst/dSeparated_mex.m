function varargout = dSeparated_mex(varargin)
% Conditional independence by d-separation: X, Y separated given Z in a DAG.
%   s = dSeparated_mex(G, X, Y, Z) returns logical true when the node sets X
%   and Y are d-separated given Z in the directed graph whose adjacency
%   matrix is G, so that every distribution that factorizes along G (a
%   Bayesian network, a causal model with G as its DAG) makes X independent
%   of Y given Z: the conditional-independence oracle of PC-style causal
%   discovery. A path between a node of X and a node of Y is open given Z
%   when each of its colliders (u -> v <- w) lies in An(Z), Z and its
%   ancestors, and each of its other nodes lies outside Z; X and Y are
%   d-separated when no path is open. It is ~any(R(Y)) for
%   R = dConnected_mex(G, X, Z), and it stops at the first node of Y an
%   open path reaches.
%
%   Inputs
%     G        n-by-n matrix, not complex: full double (an edge from r to c
%              is an entry G(r, c) that is not 0, NaN included), full
%              logical, or sparse double or logical (every stored entry is
%              an edge, whatever it holds). A self-loop takes no part (a
%              path visits a node once); edges both ways between two nodes
%              are two directed edges. G need not be acyclic: the criterion
%              is applied to a graph with directed cycles as it stands, with
%              no check and no error.
%     X, Y, Z  the 1-based node numbers of each set: full real double
%              vectors of whole numbers from 1 to n, in any orientation;
%              repeats count once; each may be empty; or a logical
%              vector of n elements, true at the nodes of the set. No node may lie in
%              two of the sets. An empty X or Y is d-separated from
%              anything.
%
%   Result
%     s  logical scalar: true when X and Y are d-separated given Z.
%
%   Cost
%     One search for An(Z), one for An(X u Y u Z), within which separation
%     is decided, then one search there over the at most 2 n states (node,
%     entered along an edge into it or out of it), each entered once: time
%     O(n + m) for a sparse G with m stored entries, O(n^2) reads for a full
%     one. Peak scratch about 14 n bytes; for a sparse G also its rows within
%     An(X u Y u Z), at most 8 (n + 2) + 4 m bytes, made once when the search
%     first follows an edge forwards. No recursion, no depth limit.
%
%   Messages
%     Each error carries the identifier graphmex:dSeparated_mex:<what>, the
%     <what> named first below, for try/catch (err.identifier); its text
%     is the sentence quoted, followed by what the call received. The texts
%     of the node sets name the set refused: X, Y or Z where nodes is quoted.
%     inputCount      "4 inputs required."
%         when called with any other number of inputs.
%     notGraphMatrix  "Input must be a noncomplex square matrix: sparse, or non-sparse of type 'double' or 'logical'."
%         when G is not square, is complex, or is full of another class;
%         followed by what G is (G is a 2-by-3 double array).
%     nodesNotDouble  "nodes must be a noncomplex non-sparse vector of type 'double' (or empty), or a logical vector with one element per node."
%         when X, Y or Z is of another class, complex, or sparse (a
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
%       dSeparated_mex([0 2; 0 0], 1, 2, []) is false.
%     Every node number is checked, where the queries truncate the first
%       element: dSeparated_mex([0 1; 0 0], 1.9, 2, []) raises an error.
%
%   Example
%     G = zeros(4);
%     G(1, 3) = 1; G(2, 3) = 1; G(3, 4) = 1;   % 1 -> 3 <- 2, 3 -> 4
%     dSeparated_mex(G, 1, 2, [])     % true: the collider 3 blocks
%     dSeparated_mex(G, 1, 2, 3)      % false: given the collider
%     dSeparated_mex(G, 1, 2, 4)      % false: given a descendant of it
%     dSeparated_mex(G, 1, 4, 3)      % true: the chain 1 -> 3 -> 4 cut at 3
%
%   See also dConnected_mex, mSeparated_mex, mConnected_mex, pathsTo_mex.

% This file carries the help of the compiled plug-in of the same name, which
% the host runs in its place when both lie in one folder. The body below runs
% only when the plug-in is missing.
  error('graphmex:notBuilt', ['dSeparated_mex: the compiled plug-in is missing. ' ...
        'Build it with build_mex in the graphmex folder and add the folder it ' ...
        'names to the path (mex/ by default), or install the Octave package.']);
end

%!demo
%! ## The implied independences of a 5-node DAG: every pair given nothing
%! ## and given one other node.
%! G = zeros (5);
%! G(1, 3) = 1; G(2, 3) = 1; G(3, 4) = 1; G(4, 5) = 1;   # 1 -> 3 <- 2, 3 -> 4 -> 5
%! for x = 1:5
%!   for y = x+1:5
%!     for z = [0, setdiff(1:5, [x y])]
%!       if dSeparated_mex (G, x, y, z(z > 0))
%!         printf ("%d _||_ %d | {%s}\n", x, y, num2str (z(z > 0)));
%!       end
%!     end
%!   end
%! end

%!shared G
%! G = zeros (4);
%! G(1, 3) = 1; G(2, 3) = 1; G(3, 4) = 1;
%!assert (dSeparated_mex (G, 1, 2, []), true)
%!assert (dSeparated_mex (G, 1, 2, 3), false)
%!assert (dSeparated_mex (G, 1, 2, 4), false)
%!assert (dSeparated_mex (G, 1, 4, 3), true)
%!assert (dSeparated_mex (G, 1, 4, []), false)
%!assert (dSeparated_mex (sparse (G), [1 1], 2, [3 4]), false)
%!assert (dSeparated_mex (G ~= 0, 1, [2; 4], []), false)
%!assert (dSeparated_mex (sparse (G ~= 0), 4, 1, 3), true)
%!assert (dSeparated_mex (G, [], 2, []), true)
%!assert (dSeparated_mex (G, 1, zeros (1, 0), []), true)
%!assert (dSeparated_mex ([1 1 0; 0 1 1; 0 0 1], 1, 3, 2), true)
%!assert (dSeparated_mex ([0 1 0; 1 0 1; 0 0 0], 1, 3, []), false)
%!assert (dSeparated_mex ([0 1; 1 0], 1, 2, []), false)
%!error <4 inputs required\.> dSeparated_mex (G, 1, 2)
%!error <noncomplex square matrix> dSeparated_mex (single (G), 1, 2, [])
%!error <X must be a noncomplex non-sparse vector> dSeparated_mex (G, int32 (1), 2, [])
%!error <Every element of Z must be a whole number> dSeparated_mex (G, 1, 2, 5)
%!error <Node 2 is in both Y and Z \(Y\(1\) and Z\(2\)\)\.> dSeparated_mex (G, 1, 2, [3 2])
%!error <Node 1 is in both X and Y> dSeparated_mex (G, [4 1], [1 2], [])
