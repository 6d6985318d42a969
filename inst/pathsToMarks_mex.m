function varargout = pathsToMarks_mex(varargin)
% Ancestors of a set of nodes in a PAG, along directed edge marks.
%   R = pathsToMarks_mex(G, nodes) returns the n-by-1 logical column that
%   is true at r when r reaches some node of `nodes` along one or more
%   directed edges of the edge-mark matrix G, the form in which partial
%   ancestral graphs (PAGs) and other mixed graphs are stored: the
%   ancestors of the set, reachability to it. It is any(P(:, nodes), 2)
%   for P = pathMatrixMarks_mex(G), found by one search backwards from all
%   the nodes together, without P.
%
%   Inputs
%     G      n-by-n real double matrix, full or sparse (an entry not stored
%            is 0; the same result as on full(G)). G(r, c) is the mark
%            that the edge between r and c bears at its c end; the pair is
%            a directed edge r -> c when G(r, c) == 2 (an arrowhead) and
%            G(c, r) == 3 (a tail), both exactly. Every other entry,
%            circles (1), NaN and values near a mark included, forms no
%            edge; the diagonal is never read.
%     nodes  the set: its 1-based node numbers, a full real double vector
%            of whole numbers from 1 to n in any orientation (a 1-by-1-by-k
%            array too; repeats count once, and an empty array of any shape
%            gives the empty set); or a logical vector of exactly n elements,
%            true at the nodes of the set, such as the result R of this or
%            another set function. A matrix or an N-d array with more than
%            one dimension other than 1 (1-by-2-by-2) is refused, not read as
%            a list.
%
%   Result
%     R  n-by-1 logical. A node of the set is true only when it reaches a node
%        of the set along one or more directed edges, that is when it
%        lies on a directed cycle, as on the diagonal of P.
%
%   Cost
%     Full G: O(n^2) reads, every node expanded at most once; each arrowhead
%     considered is confirmed by the one strided entry of its tail. Sparse
%     G: O(n + m) reads of the m stored entries, each mark considered
%     confirmed by a look-up (bisection) in the column of its other end;
%     past m / 256 look-ups, with m of 2^21 or more, both marks of every
%     stored entry are found once, by one pass over the columns, and read
%     along each column.
%     Scratch about n / 2 bytes, and with that pass about 5 m + n bytes at
%     its peak, m kept. No recursion, no depth limit.
%
%   Messages
%     Each error carries the identifier graphmex:pathsToMarks_mex:<what>, the
%     <what> named first below, for try/catch (err.identifier); its text
%     is the sentence quoted, followed by what the call received.
%     inputCount      "2 inputs required."
%         when called with any other number of inputs.
%     notEdgeMarks    G must be a square real double matrix of edge marks,
%         full or sparse, when it is not square, complex, or not double;
%         the text names the size, storage and class received. A logical G,
%         full or sparse, is told that it holds edges, not marks, and that
%         pathsTo_mex takes it.
%     nodesNotDouble  "nodes must be a noncomplex non-sparse vector of type 'double' (or empty), or a logical vector with one element per node."
%         when nodes is of another class, complex, or sparse; followed by
%         what it is (nodes is a 1-by-1 int32 array) and, where one serves,
%         the call that does: double(nodes), full(nodes).
%     nodesNotVector  the same text, when nodes is not empty and has more
%         than one dimension other than 1; followed by its size.
%     maskLength      the same text, when nodes is logical and has other
%         than n elements; followed by numel(nodes), n, and find(nodes),
%         which gives the node numbers it marks.
%     nodeNotWhole    "Every element of nodes must be a whole number from 1 to the number of nodes."
%         when an element is a fraction or NaN; followed by which one and
%         its value (nodes(2) is 1.5).
%     nodeOutOfRange  the same text, when an element is a whole number
%         outside 1..n, Inf included; followed by which one, its value
%         and n (nodes(2) is 4 and G has 3 nodes).
%     tooManyNodes    "Input has more than 2147483647 nodes, the most this function serves."
%         (full G) or "Input has more than 2147483648 nodes, the most this function serves."
%         (sparse G), followed by n.
%     outOfMemory     "Out of memory: no room for the plug-in's scratch space."
%
%   Differs on purpose from the other functions
%     A node of the set is in the result only on a directed cycle, as on
%       the diagonal of P; possiblePathsTo_mex holds every start node.
%     Only a directed edge counts, mark 2 at its head and 3 at its tail, as
%       for pathMatrixMarks_mex: pathsToMarks_mex([0 2; 3 0], 2)' is 1 0,
%       and pathsToMarks_mex([0 2; 3 0], 1)' is 0 0.
%     Every node number is checked, where the queries truncate the first
%       element: pathsToMarks_mex([0 2; 3 0], 1.9) raises an error.
%
%   Example
%     G = zeros(3);
%     G(1, 2) = 2; G(2, 1) = 3;    % 1 -> 2
%     G(2, 3) = 2; G(3, 2) = 2;    % 2 <-> 3: arrowheads at both ends, not directed
%     pathsToMarks_mex(G, 3)'      % 0 0 0
%     G(3, 2) = 3;                 % now 2 -> 3
%     pathsToMarks_mex(G, 3)'      % 1 1 0: node 3 itself only on a directed cycle
%
%   See also pathsFromMarks_mex, pathMatrixMarks_mex, hasPathMarks_mex, pathsTo_mex.

% This file carries the help of the compiled plug-in of the same name, which
% the host runs in its place when both lie in one folder. The body below runs
% only when the plug-in is missing.
  error('graphmex:notBuilt', ['pathsToMarks_mex: the compiled plug-in is missing. ' ...
        'Build it with build_mex in the graphmex folder and add the folder it ' ...
        'names to the path (mex/ by default), or install the Octave package.']);
end

%!demo
%! ## A chain of directed edges 1 -> 2 -> 3 -> 4 and a circle mark at 4 -- 5.
%! G = zeros (5);
%! for k = 1:3
%!   G(k, k + 1) = 2; G(k + 1, k) = 3;
%! endfor
%! G(4, 5) = 1; G(5, 4) = 1;
%! find (pathsToMarks_mex (G, 4))'   # 1 2 3

%!shared G
%! G = zeros (4);
%! G(1, 2) = 2; G(2, 1) = 3;
%! G(2, 3) = 2; G(3, 2) = 3;
%! G(3, 2) = 3; G(2, 3) = 2;
%! G(3, 4) = 2; G(4, 3) = 2;
%!assert (pathsToMarks_mex (G, 3), logical ([1; 1; 0; 0]))
%!assert (pathsToMarks_mex (G, [1 1]), false (4, 1))
%!assert (pathsToMarks_mex (G, []), false (4, 1))
%!assert (pathsToMarks_mex ([0 2; 3 0], 2), logical ([1; 0]))
%!assert (pathsToMarks_mex ([0 2; 2 0], 2), false (2, 1))
%!assert (pathsToMarks_mex ([0 2 3; 3 0 2; 2 3 0], 1), true (3, 1))
%!error <2 inputs required\.> pathsToMarks_mex (G)
%!assert (pathsToMarks_mex (sparse (G), 1), pathsToMarks_mex (G, 1))
%!assert (pathsToMarks_mex (sparse (G), [2 4]), pathsToMarks_mex (G, [2 4]))
%!error <holds edges, not edge marks. For the directed graph it stores, call pathsTo_mex> pathsToMarks_mex (G > 0, 1)
%!error <got a 4-by-3 double array.> pathsToMarks_mex (G(:, 1:3), 1)
%!error <nodes is a complex 1-by-1 double array\.> pathsToMarks_mex (G, 1i)
%!error <Every element of nodes must be a whole number> pathsToMarks_mex (G, 0)
%!error <nodes is a 1-by-2-by-2 double array> pathsToMarks_mex (G, ones (1, 2, 2))
%!error <numel\(nodes\) 2, but G has 4 nodes> pathsToMarks_mex (G, [true true])
%!error id=graphmex:pathsToMarks_mex:nodeOutOfRange pathsToMarks_mex (G, 0)
%!error id=graphmex:pathsToMarks_mex:nodeNotWhole pathsToMarks_mex (G, NaN)
%!error id=graphmex:pathsToMarks_mex:nodesNotVector pathsToMarks_mex (G, ones (2, 1, 2))
%!error id=graphmex:pathsToMarks_mex:maskLength pathsToMarks_mex (G, true)
%!error id=graphmex:pathsToMarks_mex:inputCount pathsToMarks_mex (G)
%!assert (pathsToMarks_mex (G, logical ([1 0 0 0])), pathsToMarks_mex (G, 1))
%!assert (pathsToMarks_mex (G, logical ([0; 1; 0; 1])), pathsToMarks_mex (G, [2 4]))
%!assert (pathsToMarks_mex (G, false (4, 1)), false (4, 1))
