function varargout = mSeparated_mex(varargin)
% mSeparated_mex  Conditional independence by m-separation: whether X and Y are m-separated given Z in a MAG or ADMG.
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
%              repeats count once; each may be empty. No node may lie in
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
%     is checked, about 9 n + 6 m bytes, then m bytes kept for the search
%     (the mark at the far end of each stored entry). No recursion, no
%     depth limit.
%
%   Messages
%     "4 inputs required."
%         when called with any other number of inputs.
%     "M must be a noncomplex square matrix of type 'double', sparse or not."
%         when M is not square, is complex, or is not double.
%     "nodes must be a noncomplex non-sparse vector of type 'double' (or empty)."
%         when X, Y or Z is of another class, complex, sparse, or a matrix.
%     "Every element of nodes must be a whole number from 1 to the number of nodes."
%         when an element of X, Y or Z is not a whole number, lies outside
%         1..n, or is NaN or Inf.
%     Node 2 is in both X and Z (X(1) and Z(3)); the node sets must be disjoint.
%         when a node lies in two of the sets (identifier
%         graphmex:mSeparated_mex:setsOverlap).
%     M(2,1) is 1, a circle: m-separation is not defined on a PAG; resolve its circles first.
%         (identifier graphmex:mSeparated_mex:circleMark)
%     M(2,1) is 4; an edge mark must be 0 (no edge), 2 (arrowhead) or 3 (tail).
%         for any other value, NaN and Inf included (notEdgeMark).
%     M(2,1) is 2 but M(1,2) is 0: an edge needs a mark at both ends.
%         (unmirroredMark)
%     M(2,2) is 3: the diagonal must be 0 (a node has no edge to itself).
%         (diagonalMark)
%         Each names the entry, row, column and value: the first value
%         other than 0, 2 and 3 in column order, else the first mark in
%         column order whose mirror is 0.
%     "Input has more than 2147483647 nodes, the most this function serves."
%         for a full M.
%     "Input has more than 2147483648 nodes, the most this function serves."
%         for a sparse M.
%     "Out of memory: no room for the plug-in's scratch space."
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
%!error <M\(2,1\) is 1, a circle> mSeparated_mex ([0 1; 1 0], 1, 2, [])
%!error <M\(1,2\) is NaN; an edge mark must be 0> mSeparated_mex ([0 NaN; 3 0], 1, 2, [])
%!error <M\(1,2\) is 2 but M\(2,1\) is 0> mSeparated_mex ([0 2; 0 0], 1, 2, [])
%!error <M\(1,2\) is 2 but M\(2,1\) is 0> mSeparated_mex (sparse ([0 2; 0 0]), 1, 2, [])
%!error <M\(2,2\) is 3: the diagonal must be 0> mSeparated_mex ([0 0; 0 3], 1, 2, [])
%!error <Node 1 is in both X and Z> mSeparated_mex (M, 1, 2, 1)
