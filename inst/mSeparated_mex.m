function varargout = mSeparated_mex(varargin)
% Conditional independence by m-separation: X, Y separated given Z, MAG/ADMG.
%   s = mSeparated_mex(M, X, Y, Z) returns logical true when the node sets X
%   and Y are m-separated given Z in the mixed graph (a maximal ancestral
%   graph, MAG, or an acyclic directed mixed graph, ADMG) whose edge marks
%   are M: the conditional independences the graph implies, the oracle of
%   FCI-style causal discovery with latent variables and selection. A node
%   v is a collider on a path u *-> v <-* w, with arrowheads at v from both
%   sides; a path is open given Z when each collider lies in An(Z), Z and
%   its ancestors along directed edges, and each other node lies outside Z.
%   It is ~any(R(Y)) for R = mConnected_mex(M, X, Z), and it stops at the
%   first node of Y an open path reaches.
%
%   Inputs
%     M        n-by-n double matrix, full or sparse, not complex: M(r, c) is
%              the mark at c's end of the edge between r and c, as in the
%              edge-mark matrices of the other functions and pcalg's
%              amat.pag: 0 no edge, 2 an arrowhead, 3 a tail. So r -> c is
%              M(r, c) == 2 with M(c, r) == 3; r <-> c both 2; r -- c both
%              3. In a sparse M a stored 0 is no edge. A circle (1) is
%              refused: m-separation is not defined on a PAG, whose circles
%              must be resolved first (into a MAG of its class).
%     X, Y, Z  the 1-based node numbers of each set: full real double
%              vectors of whole numbers from 1 to n, in any orientation;
%              repeats count once; each may be empty; or a logical
%              vector of n elements, true at the nodes of the set. No node may lie in
%              two of the sets. An empty X or Y is m-separated from
%              anything.
%
%   Result
%     s  logical scalar: true when X and Y are m-separated given Z.
%
%   Directed cycles are allowed, with no check and no error: the criterion
%   is applied as it stands. An undirected edge r -- c is read as its
%   canonical DAG reads it, a selected child of r and c: r, c and their
%   ancestors count as ancestors of Z. In a MAG, where no end of an
%   undirected edge bears an arrowhead, that is the textbook rule; in other
%   graphs it is the reading under which the answer is Lauritzen's
%   criterion on the canonical DAG.
%
%   Cost
%     Every entry of M is checked; then one search for An(Z) and one over
%     the at most 2 n states (node, entered at an arrowhead or at a tail),
%     each entered once: O(n^2) reads for a full M, O(n + m) time for a
%     sparse one with m stored entries. Peak scratch about 9 n bytes, and 8
%     n more for a full M with undirected edges; for a sparse M, while it
%     is checked, about 5 m + n bytes (both marks of each stored entry, m
%     bytes kept for the search, found by one pass over the columns in
%     blocks), and at most 17 n + 5 m more for rows out of order or a
%     pattern that is not symmetric. No recursion, no depth limit.
%
%   Messages
%     Each error carries the identifier graphmex:mSeparated_mex:<what>, the
%     <what> named first below, for try/catch (err.identifier); its text
%     is the sentence quoted, followed by what the call received. The texts
%     of the node sets name the set refused: X, Y or Z where nodes is quoted.
%     inputCount      "4 inputs required."
%         when called with any other number of inputs.
%     notMarkMatrix   "M must be a noncomplex square matrix of type 'double', sparse or not."
%         when M is not square, is complex, or is not double; followed by
%         what M is (M is a 2-by-2 logical array).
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
%         and n (Z(2) is 4 and M has 3 nodes).
%     setsOverlap     "The node sets must be disjoint: no node may lie in two of them."
%         followed by the node, the two sets and its place in each (Node 2
%         is in both X and Z (X(1) and Z(3)).): libraries differ on what
%         such a question means, and a silent answer would mislead.
%     circleMark      "M holds a circle (1): m-separation is not defined on a PAG; resolve its circles first."
%         followed by the entry (M(2,1) is 1.).
%     notEdgeMark     "Every entry of M must be an edge mark: 0 (no edge), 2 (arrowhead) or 3 (tail)."
%         for any other value, NaN and Inf included; followed by the entry
%         and its value (M(1,2) is NaN.).
%     unmirroredMark  "Every edge of M needs a mark at both ends: M(r,c) and M(c,r) are both 0 or both marks."
%         followed by the entry and its mirror (M(1,2) is 2 but M(2,1) is 0.).
%     diagonalMark    "The diagonal of M must be 0: a node has no edge to itself."
%         followed by the entry (M(2,2) is 3.).
%         The entry named is the first value other than 0, 2 and 3 in
%         column order, else the first mark in column order whose mirror
%         is 0. Every set is checked before M's entries.
%     tooManyNodes    "Input has more than 2147483647 nodes, the most this function serves."
%         for a full M, followed by n;
%                     "Input has more than 2147483648 nodes, the most this function serves."
%         for a sparse M, followed by n.
%     outOfMemory     "Out of memory: no room for the plug-in's scratch space."
%
%   Differs on purpose from the other functions
%     Every edge counts, bidirected and undirected too, where the other
%       edge-mark functions follow only directed ones:
%       mSeparated_mex([0 2; 2 0], 1, 2, []) is false.
%     Every entry is checked, where the other edge-mark functions take any
%       value but the pair 2, 3 as no edge: mSeparated_mex([0 1; 1 0], 1, 2, [])
%       raises an error.
%     M may be sparse, where the other edge-mark functions take it full.
%     Every node number is checked, where the queries truncate the first
%       element: mSeparated_mex([0 2; 3 0], 1.9, 2, []) raises an error.
%
%   Example
%     M = zeros(4);
%     M(1, 2) = 2; M(2, 1) = 2;     % 1 <-> 2
%     M(3, 2) = 2; M(2, 3) = 3;     % 3 -> 2
%     M(4, 3) = 2; M(3, 4) = 3;     % 4 -> 3
%     mSeparated_mex(M, 1, 3, [])   % true: the collider 2 blocks
%     mSeparated_mex(M, 1, 4, 2)    % false: 2 opens, 3 is no collider
%     mSeparated_mex(M, 1, 4, [2 3])   % true
%
%   See also mConnected_mex, dSeparated_mex, dConnected_mex, pathsToMarks_mex.

% This file carries the help of the compiled plug-in of the same name, which
% the host runs in its place when both lie in one folder. The body below runs
% only when the plug-in is missing.
  error('graphmex:notBuilt', ['mSeparated_mex: the compiled plug-in is missing. ' ...
        'Build it with build_mex in the graphmex folder and add the folder it ' ...
        'names to the path (mex/ by default), or install the Octave package.']);
end

%!demo
%! ## The M-structure with a latent confounder: 1 -> 2 <-> 3 <- 4.
%! M = zeros (4);
%! M(1, 2) = 2; M(2, 1) = 3;
%! M(2, 3) = 2; M(3, 2) = 2;
%! M(4, 3) = 2; M(3, 4) = 3;
%! printf ("1 _||_ 4 | {}: %d\n", mSeparated_mex (M, 1, 4, []));
%! printf ("1 _||_ 4 | {2}: %d\n", mSeparated_mex (M, 1, 4, 2));
%! printf ("1 _||_ 4 | {2, 3}: %d\n", mSeparated_mex (sparse (M), 1, 4, [2 3]));

%!shared M
%! M = zeros (4);
%! M(1, 2) = 2; M(2, 1) = 2;
%! M(3, 2) = 2; M(2, 3) = 3;
%! M(4, 3) = 2; M(3, 4) = 3;
%!assert (mSeparated_mex (M, 1, 3, []), true)
%!assert (mSeparated_mex (M, 1, 3, 2), false)
%!assert (mSeparated_mex (M, 1, 4, 2), false)
%!assert (mSeparated_mex (M, 1, 4, [2 3]), true)
%!assert (mSeparated_mex (sparse (M), 1, 4, [2; 3]), true)
%!assert (mSeparated_mex (sparse (M), 1, 3, 2), false)
%!assert (mSeparated_mex (M, [], 3, []), true)
%!assert (mSeparated_mex ([0 3; 3 0], 1, 2, []), false)
%!assert (mSeparated_mex ([0 2; 2 0], 1, 2, []), false)
%!assert (mSeparated_mex (zeros (3), 1, 3, 2), true)
%!error <4 inputs required\.> mSeparated_mex (M, 1, 2)
%!error <M must be a noncomplex square matrix> mSeparated_mex (M ~= 0, 1, 2, [])
%!error <M holds a circle \(1\).* M\(2,1\) is 1\.> mSeparated_mex ([0 1; 1 0], 1, 2, [])
%!error <must be an edge mark.* M\(1,2\) is NaN\.> mSeparated_mex ([0 NaN; 3 0], 1, 2, [])
%!error <M\(1,2\) is 2 but M\(2,1\) is 0\.> mSeparated_mex ([0 2; 0 0], 1, 2, [])
%!error <M\(1,2\) is 2 but M\(2,1\) is 0\.> mSeparated_mex (sparse ([0 2; 0 0]), 1, 2, [])
%!error <The diagonal of M must be 0.* M\(2,2\) is 3\.> mSeparated_mex ([0 0; 0 3], 1, 2, [])
%!error <Node 1 is in both X and Z> mSeparated_mex (M, 1, 2, 1)
