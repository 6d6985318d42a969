function varargout = possiblePathsFrom_mex(varargin)
% Possible descendants in a PAG, semi-directed paths.
%   R = possiblePathsFrom_mex(M, nodes) returns the n-by-1 logical column
%   that is true at each node of `nodes` and at each node that a possibly
%   directed (semi-directed) path from one of them reaches in the edge-mark
%   matrix M of a partial ancestral graph (PAG): the possible descendants
%   of the set, as pcalg's possDe and Tetrad's semi-directed paths define
%   them. One search from all the nodes together.
%   R = possiblePathsFrom_mex(M, nodes, avoid) follows only paths that
%   enter no node of `avoid`.
%
%   A step from u to v is possibly directed when M(u, v) is 1, 2 or 3 and
%   M(v, u) is 1 or 3: there is an edge and no arrowhead at u's end
%   (u -> v, u o-> v, u o-o v, u --o v, u -- v). A path of such steps is a
%   possibly directed path; it never goes against an arrowhead.
%
%   Inputs
%     M      n-by-n real double matrix, full or sparse. M(r, c) is the mark
%            that the edge between r and c bears at its c end: 0 no edge,
%            1 circle, 2 arrowhead, 3 tail (pcalg's amat.pag coding); an
%            entry not stored in a sparse M is 0. Entries are compared
%            exactly: NaN, other values and values near a mark form no step,
%            and the diagonal is never read.
%     nodes  the start nodes: 1-based numbers, a full real double vector
%            of whole numbers from 1 to n in any orientation (repeats count
%            once, an empty array gives the empty set), or a logical vector
%            of n elements, true at the nodes of the set.
%     avoid  nodes no path may enter, given as `nodes` is: 1-based node
%            numbers (empty allowed) or a logical vector of n elements,
%            true at the nodes to avoid; a node may not be in both sets.
%
%   Result
%     R  n-by-1 logical. Every node of `nodes` is true; no node of `avoid`
%        is.
%
%   Cost
%     Dense M: O(n^2) reads, every node expanded at most once; each mark
%     considered is confirmed by the one strided entry at the other end.
%     Sparse M: O(n + m) reads of the m stored entries. A step is taken on
%     the mark at its near end, and the mark at its far end is checked in
%     the far end's column when the search reads that column to go on (or
%     after the search, for a node it never goes on from): each column read
%     once. Should a check fail (an entry stored without its mirror, a far
%     mark 0 or no mark, a row stored twice), the search starts over, each
%     far mark confirmed by a look-up (bisection) in the column of its other
%     end; past m / 256 look-ups, with m of 2^21 or more, both marks of
%     every stored entry are found once, by one pass over the columns, and
%     read along each column (about 5 m + n bytes at its peak, m kept).
%     Scratch about 4.6 n bytes (a node number a node for the checks; with
%     no room for them, the search that looks far marks up, about n / 2
%     bytes), n / 8 more for an avoid set, beside the sorted copy of avoid
%     that the gateway makes, 16 bytes an element, and for a set given as a
%     logical mask, 8 bytes a node it marks.
%     No recursion, no depth limit.
%
%   Messages
%     Each error carries the identifier graphmex:possiblePathsFrom_mex:<what>, the
%     <what> named first below, for try/catch (err.identifier); the texts
%     say what the call received.
%     inputCount      2 or 3 inputs required, and the count received.
%     notEdgeMarks    M must be a square real double matrix of edge marks,
%         full or sparse, when it is not square, complex, or not double;
%         the text names the size, storage and class received. A logical M,
%         full or sparse, is told that it holds edges, not marks, and that
%         pathsFrom_mex takes it.
%     nodesNotDouble  "nodes must be a noncomplex non-sparse vector of type 'double' (or empty), or a logical vector with one element per node."
%         when nodes is of another class, complex, or sparse; followed by
%         what it is.
%     nodesNotVector  the same text, when nodes has more than one
%         dimension other than 1.
%     maskLength      the same text, when nodes is logical and has other
%         than n elements.
%     nodeNotWhole    "Every element of nodes must be a whole number from 1 to the number of nodes."
%         when an element is a fraction or NaN; followed by which one.
%     nodeOutOfRange  the same text, when an element is a whole number
%         outside 1..n; followed by which one, its value and n.
%         avoid is refused under the same identifiers, by the same texts
%         with avoid where they say nodes (Every element of avoid must be
%         a whole number ..., avoid(2) is 4 and M has 3 nodes); nodes is
%         checked first.
%     startAvoided    a node is in both nodes and avoid: the node and the
%         element of each set that holds it (for a logical mask, the
%         node itself).
%     tooManyNodes    "Input has more than 2147483647 nodes, the most this function serves."
%         (full M) or "Input has more than 2147483648 nodes, the most this function serves."
%         (sparse M), followed by n.
%     outOfMemory     "Out of memory: no room for the plug-in's scratch space."
%
%   Differs on purpose from the other functions
%     The start nodes are in the result, as the causal literature defines
%       possible descendants and as pcalg's possDe returns them; unlike
%       pathsFromMarks_mex, which follows the path matrix's rule: for
%       a -> b -- c, possiblePathsFrom_mex(M, 1)' is 1 1 1 (pcalg: a b c),
%       possiblePathsFrom_mex(M, 1, 2)' is 1 0 0 (pcalg, y = 2: a), and
%       pathsFromMarks_mex(M, 1)' is 0 1 0.
%     Every node number is checked, where the queries truncate the first
%       element: possiblePathsFrom_mex(M, 1.9) raises an error.
%
%   Example
%     % pcalg's example of possDe, a -> b -- c, in edge marks:
%     M = zeros(3);
%     M(1, 2) = 2; M(2, 1) = 3;    % a -> b
%     M(2, 3) = 3; M(3, 2) = 3;    % b -- c
%     possiblePathsFrom_mex(M, 1)'        % 1 1 1
%     possiblePathsFrom_mex(M, 1, 2)'     % 1 0 0: the path avoids b
%     possiblePathsFrom_mex(sparse(M), 3)'% 0 1 1: c -- b, but not b <- a
%
%   See also possiblePathsTo_mex, pathsFromMarks_mex, pathMatrixMarks_mex.

% This file carries the help of the compiled plug-in of the same name, which
% the host runs in its place when both lie in one folder. The body below runs
% only when the plug-in is missing.
  error('graphmex:notBuilt', ['possiblePathsFrom_mex: the compiled plug-in is missing. ' ...
        'Build it with build_mex in the graphmex folder and add the folder it ' ...
        'names to the path (mex/ by default), or install the Octave package.']);
end

%!demo
%! ## A PAG: a o-> b <-> c, c o-o d, d --> e. The possible descendants of a
%! ## cross a o-> b only; those of d go along d --> e and back over c o-o d.
%! M = zeros (5);
%! M(1, 2) = 2; M(2, 1) = 1;   # a o-> b
%! M(2, 3) = 2; M(3, 2) = 2;   # b <-> c
%! M(3, 4) = 1; M(4, 3) = 1;   # c o-o d
%! M(4, 5) = 2; M(5, 4) = 3;   # d --> e
%! find (possiblePathsFrom_mex (M, 1))'       # 1 2
%! find (possiblePathsFrom_mex (M, 4))'       # 3 4 5
%! find (possiblePathsFrom_mex (M, 4, 5))'    # 3 4

%!shared M, P
%! ## pcalg's possDe example, a -> b -- c
%! M = zeros (3);
%! M(1, 2) = 2; M(2, 1) = 3;
%! M(2, 3) = 3; M(3, 2) = 3;
%! ## pcalg's possibleDe example in amat.pag coding, the same as ours:
%! ## a -> b <- c, d o-o e o-o f
%! P = reshape ([0 3 0 0 0 0, 2 0 2 0 0 0, 0 3 0 0 0 0, 0 0 0 0 1 0, ...
%!               0 0 0 1 0 1, 0 0 0 0 1 0], 6, 6);
%!assert (possiblePathsFrom_mex (M, 1), true (3, 1))
%!assert (possiblePathsFrom_mex (M, 1, 2), logical ([1; 0; 0]))
%!assert (possiblePathsFrom_mex (sparse (M), 1, 2), logical ([1; 0; 0]))
%!assert (possiblePathsFrom_mex (M, 1, []), true (3, 1))
%!assert (possiblePathsFrom_mex (M, 1, [false true false]), logical ([1; 0; 0]))
%!assert (pathsFromMarks_mex (M, 1), logical ([0; 1; 0]))
%!assert (find (possiblePathsFrom_mex (P, 1))', [1 2])
%!assert (find (possiblePathsFrom_mex (P, 4))', [4 5 6])
%!assert (find (possiblePathsFrom_mex (sparse (P), [1 4]))', [1 2 4 5 6])
%!assert (possiblePathsFrom_mex (M, []), false (3, 1))
%!assert (possiblePathsFrom_mex ([0 2; 2 0], 1), logical ([1; 0]))
%!assert (possiblePathsFrom_mex ([0 1; 1 0], 2), true (2, 1))
%!assert (possiblePathsFrom_mex ([0 2; 1+eps(1) 0], 1), logical ([1; 0]))
%!error <2 or 3 inputs required> possiblePathsFrom_mex (M)
%!error <holds edges, not edge marks> possiblePathsFrom_mex (M > 0, 1)
%!error <got a complex 3-by-3 double array> possiblePathsFrom_mex (M + 1i, 1)
%!error <Every element of nodes must be a whole number> possiblePathsFrom_mex (M, 1.9)
%!error <Node 2 is in both nodes \(element 2\) and avoid \(element 1\)> possiblePathsFrom_mex (M, [1 2], 2)
%!error <Every element of avoid must be a whole number from 1 to the number of nodes. avoid\(2\) is 4 and M has 3 nodes.> possiblePathsFrom_mex (M, 1, [2 4])
%!error <avoid is logical with numel\(avoid\) 2, but M has 3 nodes> possiblePathsFrom_mex (M, 1, [true false])
