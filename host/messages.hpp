// Every message a plug-in raises, each with the last part of its identifier.
// The path matrices, path queries and index conversions raise their texts
// alone, through mexErrMsgTxt, as they always have; the set queries and every
// later function raise graphmex:<function>:<id>, so that a caller's catch can
// tell one refusal from another, and go on after the text to say what the call
// received (host/received.hpp). The first six texts are the library's
// documented messages; the rest refuse inputs that would otherwise read or
// write outside an array or divide by zero.
#pragma once

namespace host {

struct Message {
  const char* id;
  const char* text;
};

inline constexpr Message kOneInput{"inputCount", "1 input required."};
inline constexpr Message kTwoInputs{"inputCount", "2 inputs required."};
inline constexpr Message kThreeInputs{"inputCount", "3 inputs required."};
inline constexpr Message kDenseDouble{
    "notDenseDouble", "Input must be a noncomplex square non-sparse matrix of type 'double'."};
inline constexpr Message kDenseLogical{
    "notDenseLogical", "Input must be a noncomplex square non-sparse matrix of type 'logical'."};
inline constexpr Message kSparse{"notSparse", "Input must be a noncomplex square sparse matrix."};

inline constexpr Message kFourInputs{"inputCount", "4 inputs required."};

inline constexpr Message kTooManyDenseNodes{
    "tooManyNodes", "Input has more than 2147483647 nodes, the most this function serves."};
inline constexpr Message kTooManySparseNodes{
    "tooManyNodes", "Input has more than 2147483648 nodes, the most this function serves."};
inline constexpr Message kBadNode{"badNode",
                                  "Node numbers x and y must be real doubles from 1 to the number of nodes."};
inline constexpr Message kGraphMatrix{
    "notGraphMatrix",
    "Input must be a noncomplex square matrix: sparse, or non-sparse of type 'double' or 'logical'."};
// A node set is node numbers or a logical mask of one element per node; the
// first two share their text, their identifiers tell the class from the shape.
// The sentences name the set (%s: nodes, avoid, X, ...); the texts below are
// those of nodes, the set of the set queries.
inline constexpr const char* kNodeSetSentence =
    "%s must be a noncomplex non-sparse vector of type 'double' (or empty), or a logical vector with one "
    "element per node.";
inline constexpr const char* kNodeNumberSentence =
    "Every element of %s must be a whole number from 1 to the number of nodes.";
inline constexpr const char* kNodeSetText =
    "nodes must be a noncomplex non-sparse vector of type 'double' (or empty), or a logical vector with "
    "one element per node.";
inline constexpr Message kNodesNotDouble{"nodesNotDouble", kNodeSetText};
inline constexpr Message kNodesNotVector{"nodesNotVector", kNodeSetText};
inline constexpr Message kMaskLength{"maskLength", kNodeSetText};
inline constexpr const char* kNodeNumberText =
    "Every element of nodes must be a whole number from 1 to the number of nodes.";
inline constexpr Message kNodeNotWhole{"nodeNotWhole", kNodeNumberText};
inline constexpr Message kNodeOutOfRange{"nodeOutOfRange", kNodeNumberText};
inline constexpr Message kMarkMatrix{"notMarkMatrix",
                                     "M must be a noncomplex square matrix of type 'double', sparse or not."};
// The separation plug-ins' texts go on to say what the call received.
inline constexpr Message kSetsOverlap{"setsOverlap",
                                      "The node sets must be disjoint: no node may lie in two of them."};
inline constexpr Message kCircleMark{
    "circleMark", "M holds a circle (1): m-separation is not defined on a PAG; resolve its circles first."};
inline constexpr Message kNotEdgeMark{
    "notEdgeMark", "Every entry of M must be an edge mark: 0 (no edge), 2 (arrowhead) or 3 (tail)."};
inline constexpr Message kUnmirroredMark{"unmirroredMark",
                                         "Every edge of M needs a mark at both ends: M(r,c) and M(c,r) are "
                                         "both 0 or both marks."};
inline constexpr Message kDiagonalMark{"diagonalMark",
                                       "The diagonal of M must be 0: a node has no edge to itself."};

inline constexpr Message kNotFullDouble{"notFullDouble",
                                        "Inputs must be full (non-sparse) arrays of type 'double'."};
inline constexpr Message kDimsTooShort{
    "dimsTooShort",
    "dims has fewer elements than its longer side (an empty 0-by-k or k-by-0 array); give a vector of "
    "dimensions."};
inline constexpr Message kIndTooShort{
    "indTooShort",
    "ind has fewer elements than its longer side (an empty 0-by-k or k-by-0 array); give a vector of "
    "indices."};
inline constexpr Message kTooFewSubscriptColumns{"tooFewSubscriptColumns",
                                                 "subs must have a column for every dimension in dims."};
inline constexpr Message kZeroDimension{"zeroDimension",
                                        "Every dimension must truncate to a nonzero value modulo 2^32 (not "
                                        "0, NaN, Inf or below 1 in magnitude)."};
inline constexpr Message kResultTooLarge{"resultTooLarge",
                                         "The result would have more elements than any host can hold."};
inline constexpr Message kOutOfMemory{"outOfMemory",
                                      "Out of memory: no room for the plug-in's scratch space."};
// A path matrix's result or scratch that cannot be had; followed by the bytes
// the call needs, and for a large graph by the calls that need no path matrix.
inline constexpr Message kNoRoomForPathMatrix{"outOfMemory",
                                              "Out of memory: no room for the path matrix and its scratch."};
inline constexpr Message kNoRoomForResult{"outOfMemory", "Out of memory: no room for the result."};
inline constexpr Message kInternal{"internal", "Out of memory or internal failure inside the plug-in."};

// Texts that name what the call received, printf formats for refuseSaying,
// each with the last part of its identifier.
inline constexpr const char* kInputCountId = "inputCount";
inline constexpr const char* kTwoOrThreeInputs =
    "2 or 3 inputs required (M, nodes and optionally avoid); got %d.";

// An edge-mark matrix of a class or shape that holds no marks: the input's
// name, then what it is ("a 2-by-3 double array", "a sparse complex 4-by-4
// double array").
inline constexpr const char* kNotEdgeMarksId = "notEdgeMarks";
inline constexpr const char* kNotEdgeMarks =
    "%s must be a square real double matrix of edge marks, full or sparse: entry (r, c) is the mark at c "
    "of the edge between r and c (0 none, 1 circle, 2 arrowhead, 3 tail); got %s.";
// A logical one: the input's name, what it is, and the function for a
// directed graph given so.
inline constexpr const char* kLogicalNotEdgeMarks =
    "%s is %s: it holds edges, not edge marks. For the directed graph it stores, call %s; for a PAG, give "
    "the marks as a double matrix, full or sparse: entry (r, c) is the mark at c of the edge between r "
    "and c (0 none, 1 circle, 2 arrowhead, 3 tail).";

// A node in both sets of the possible paths, nodes and avoid: the node and
// the element of each set that holds it.
inline constexpr const char* kStartAvoidedId = "startAvoided";
inline constexpr const char* kStartAvoided =
    "Node %.17g is in both nodes (element %llu) and avoid (element %llu): a path cannot start at a node it "
    "must avoid.";

}  // namespace host
