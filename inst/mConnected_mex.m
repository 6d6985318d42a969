function varargout = mConnected_mex(varargin)
% Conditional independence by m-separation: nodes m-connected to X given Z.
%   R = mConnected_mex(M, X, Z) returns the n-by-1 logical column that is
%   true at each node v outside X and Z that an open path from a node of X
%   reaches given Z in the mixed graph (a maximal ancestral graph, MAG, or
%   an acyclic directed mixed graph, ADMG) whose edge marks are M: the nodes
%   not m-separated from X given Z. A node v is a collider on a path
%   u *-> v <-* w, with arrowheads at v from both sides; a path is open
%   given Z when each collider lies in An(Z), Z and its ancestors along
%   directed edges, and each other node lies outside Z. So
%   mSeparated_mex(M, X, Y, Z) is ~any(R(Y)).
%
%   Inputs
%     M      n-by-n double matrix, full or sparse, not complex: M(r, c) is
%            the mark at c's end of the edge between r and c, as in pcalg's
%            amat.pag: 0 no edge, 2 an arrowhead, 3 a tail. So r -> c is
%            M(r, c) == 2 with M(c, r) == 3; r <-> c both 2; r -- c both 3.
%            In a sparse M a stored 0 is no edge. A circle (1) is refused:
%            m-separation is not defined on a PAG, whose circles must be
%            resolved first (into a MAG of its class).
%     X, Z   the 1-based node numbers of each set: full real double vectors
%            of whole numbers from 1 to n, in any orientation; repeats count
%            once; each may be empty; or a logical vector of n elements,
%            true at the nodes of the set. No node may lie in both.
%
%   Result
%     R  n-by-1 logical, false on X and on Z; all false for an empty X.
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
%     Each error carries the identifier graphmex:mConnected_mex:<what>, the
%     <what> named first below, for try/catch (err.identifier); its text
%     is the sentence quoted, followed by what the call received. The texts
%     of the node sets name the set refused: X or Z where nodes is quoted.
%     inputCount      "3 inputs required."
%         when called with any other number of inputs.
%     notMarkMatrix   "M must be a noncomplex square matrix of type 'double', sparse or not."
%         when M is not square, is complex, or is not double; followed by
%         what M is (M is a 2-by-2 logical array).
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
%       mConnected_mex([0 2; 2 0], 1, [])' is 0 1.
%     Every entry is checked, where the other edge-mark functions take any
%       value but the pair 2, 3 as no edge: mConnected_mex([0 1; 1 0], 1, [])
%       raises an error.
%     M may be sparse, where the other edge-mark functions take it full.
%     Every node number is checked, where the queries truncate the first
%       element: mConnected_mex([0 2; 3 0], 1.9, []) raises an error.
%
%   Example
%     M = zeros(4);
%     M(1, 2) = 2; M(2, 1) = 2;     % 1 <-> 2
%     M(3, 2) = 2; M(2, 3) = 3;     % 3 -> 2
%     M(4, 3) = 2; M(3, 4) = 3;     % 4 -> 3
%     mConnected_mex(M, 1, [])'     % 0 1 0 0: the collider 2 blocks
%     mConnected_mex(M, 1, 2)'      % 0 0 1 1: given the collider
%
%   See also mSeparated_mex, dConnected_mex, dSeparated_mex, pathsToMarks_mex.

% This file carries the help of the compiled plug-in of the same name, which
% the host runs in its place when both lie in one folder. The body below runs
% only when the plug-in is missing.
  error('graphmex:notBuilt', ['mConnected_mex: the compiled plug-in is missing. ' ...
        'Build it with build_mex in the graphmex folder and add the folder it ' ...
        'names to the path (mex/ by default), or install the Octave package.']);
end

%!demo
%! ## A sparse random DAG of 10^5 nodes as edge marks, with 10^4 bidirected
%! ## edges added: the nodes m-connected to node 1 given 100 others.
%! n = 1e5;
%! [r, c] = find (triu (sprand (n, n, 3 / n), 1));
%! b = unique (sort (randi (n, 1e4, 2), 2), "rows");
%! b = b(b(:, 1) < b(:, 2), :);
%! M = sparse ([r; c], [c; r], [2 * ones(size (r)); 3 * ones(size (c))], n, n);
%! B = sparse ([b(:, 1); b(:, 2)], [b(:, 2); b(:, 1)], 1, n, n);
%! M = M + 2 * (B - B .* spones (M));   # bidirected where no edge is yet
%! Z = randperm (n - 1, 100) + 1;
%! printf ("%d of %d nodes\n", nnz (mConnected_mex (M, 1, Z)), n);

%!shared M
%! M = zeros (4);
%! M(1, 2) = 2; M(2, 1) = 2;
%! M(3, 2) = 2; M(2, 3) = 3;
%! M(4, 3) = 2; M(3, 4) = 3;
%!assert (mConnected_mex (M, 1, []), logical ([0; 1; 0; 0]))
%!assert (mConnected_mex (M, 1, 2), logical ([0; 0; 1; 1]))
%!assert (mConnected_mex (M, 1, 3), logical ([0; 1; 0; 0]))
%!assert (mConnected_mex (sparse (M), [1; 1], 2), logical ([0; 0; 1; 1]))
%!assert (mConnected_mex (sparse (M), 1, 4), logical ([0; 1; 0; 0]))
%!assert (mConnected_mex (M, [], []), false (4, 1))
%!assert (mConnected_mex (zeros (0), [], []), false (0, 1))
%!assert (mConnected_mex ([0 3 0; 3 0 3; 0 3 0], 1, 2), logical ([0; 0; 0]))
%!error <3 inputs required\.> mConnected_mex (M, 1)
%!error <M must be a noncomplex square matrix> mConnected_mex (single (M), 1, [])
%!error <M holds a circle \(1\).* M\(2,1\) is 1\.> mConnected_mex (sparse ([0 1; 1 0]), 1, [])
%!error <must be an edge mark.* M\(1,2\) is Inf\.> mConnected_mex ([0 Inf; 3 0], 1, [])
%!error <Every element of X must be a whole number> mConnected_mex (M, 5, [])
%!error <Node 4 is in both X and Z> mConnected_mex (M, [1 4], [4 4])
