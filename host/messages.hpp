// Every message a plug-in raises. The first six are the library's documented
// messages; the rest refuse inputs that would otherwise read or write outside
// an array or divide by zero.
#pragma once

namespace host {

// Fixed texts for refused calls, held as inline constexpr pointers so that the source files
// including them share one object and need no separate definition. They cover input counts, matrix
// class and shape, node limits, the dims, ind and subs arrays, and memory. The opening words carry
// meaning too, because standin/loader.cpp sorts errors by how the text begins.
inline constexpr const char* kOneInput = "1 input required.";
inline constexpr const char* kTwoInputs = "2 inputs required.";
inline constexpr const char* kThreeInputs = "3 inputs required.";
inline constexpr const char* kDenseDouble =
    "Input must be a noncomplex square non-sparse matrix of type 'double'.";
inline constexpr const char* kDenseLogical =
    "Input must be a noncomplex square non-sparse matrix of type 'logical'.";
inline constexpr const char* kSparse = "Input must be a noncomplex square sparse matrix.";

// The bound is 2^31 - 1, one less than the 2^31 of the sparse message below, so the two texts are
// not interchangeable.
inline constexpr const char* kTooManyDenseNodes =
    "Input has more than 2147483647 nodes, the most this function serves.";
inline constexpr const char* kTooManySparseNodes =
    "Input has more than 2147483648 nodes, the most this function serves.";
inline constexpr const char* kBadNode =
    "Node numbers x and y must be real doubles from 1 to the number of nodes.";
inline constexpr const char* kGraphMatrix =
    "Input must be a noncomplex square matrix: sparse, or non-sparse of type 'double' or 'logical'.";
inline constexpr const char* kNodesNotVector =
    "nodes must be a noncomplex non-sparse vector of type 'double' (or empty).";
inline constexpr const char* kBadNodeInSet =
    "Every element of nodes must be a whole number from 1 to the number of nodes.";
inline constexpr const char* kNotFullDouble = "Inputs must be full (non-sparse) arrays of type 'double'.";
inline constexpr const char* kDimsTooShort =
    "dims has fewer elements than its longer side (an empty 0-by-k or k-by-0 array); give a vector of "
    "dimensions.";
inline constexpr const char* kIndTooShort =
    "ind has fewer elements than its longer side (an empty 0-by-k or k-by-0 array); give a vector of "
    "indices.";
inline constexpr const char* kTooFewSubscriptColumns = "subs must have a column for every dimension in dims.";
// Such a dimension would be a zero divisor in linearToCoords: 0.5 truncates to 0 and 4294967296
// wraps to 0, while -1 wraps to 4294967295 and passes.
inline constexpr const char* kZeroDimension =
    "Every dimension must truncate to a nonzero value modulo 2^32 (not 0, NaN, Inf or below 1 in magnitude).";
inline constexpr const char* kResultTooLarge = "The result would have more elements than any host can hold.";
// Keep the words "Out of memory" at the start of this text and the next: isOutOfMemoryMessage
// matches that prefix.
inline constexpr const char* kOutOfMemory = "Out of memory: no room for the plug-in's scratch space.";
inline constexpr const char* kInternal = "Out of memory or internal failure inside the plug-in.";

}  // namespace host
