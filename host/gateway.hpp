// What the gateways share: refusing an input, the checks they make, and the
// boundary that turns anything thrown into a host error.
#pragma once

#include <cstring>
#include <exception>
#include <new>

#include "graph/adjacency.hpp"
#include "messages.hpp"
#include "mex_api.hpp"

namespace host {

// Thrown by a check; carries one of the fixed messages, so raising it needs no memory.
class Refusal : public std::exception {
 public:
  explicit Refusal(const char* message) noexcept : message_(message) {}
  const char* what() const noexcept override { return message_; }

 private:
  const char* message_;
};

[[noreturn]] inline void refuse(const char* message) { throw Refusal(message); }

inline void checkInputCount(int nrhs, int required, const char* message) {
  if (nrhs != required) refuse(message);
}

// Square, dense, double and real: the input of the dense graph functions.
inline void checkSquareDenseDouble(const mxArray* a) {
  if (!isSquare(a) || isSparse(a) || !isDouble(a) || isComplex(a)) refuse(kDenseDouble);
}

inline void checkSquareDenseLogical(const mxArray* a) {
  if (!isSquare(a) || isSparse(a) || !isLogical(a)) refuse(kDenseLogical);
}

inline void checkSquareSparse(const mxArray* a) {
  if (!isSquare(a) || !isSparse(a) || isComplex(a)) refuse(kSparse);
}

// The m-by-n double result fits what a host can create; see fitsDoubleMatrix.
inline void checkResultFits(std::uint64_t m, std::uint64_t n) {
  if (!fitsDoubleMatrix(m, n)) refuse(kResultTooLarge);
}

// n of a dense graph, refused when it does not fit a node number.
inline graph::NodeIndex getDenseNodeCount(const mxArray* g) {
  const std::uint64_t n = columns(g);
  if (n > graph::kMaxDenseNodes) refuse(kTooManyDenseNodes);
  return static_cast<graph::NodeIndex>(n);
}

inline std::uint64_t getSparseNodeCount(const mxArray* g) {
  const std::uint64_t n = columns(g);
  if (n > graph::kMaxSparseNodes) refuse(kTooManySparseNodes);
  return n;
}

inline graph::DenseAdjacency<double> getDenseAdjacency(const mxArray* g, graph::NodeIndex n) {
  return {doubleData(g), n};
}

// Logical elements are one byte each; so are the kernel's marks and output.
inline graph::DenseAdjacency<std::uint8_t> getDenseLogicalAdjacency(const mxArray* g, graph::NodeIndex n) {
  return {logicalData(g), n};
}

inline graph::CscAdjacency getCscAdjacency(const mxArray* g, std::uint64_t n) {
  return {n, columnStarts(g), rowNumbers(g)};
}

// The 0-based node named by the first element of a query input. Refused when
// that is not a node of the graph: the search would start or end outside it.
inline graph::NodeIndex getQueryNode(const mxArray* a, std::uint64_t n) {
  if (!isDouble(a) || isSparse(a) || elementCount(a) == 0) refuse(kBadNode);
  graph::NodeIndex node = 0;
  if (!graph::toNodeIndex(doubleData(a)[0], n, node)) refuse(kBadNode);
  return node;
}

// Runs a gateway's body; whatever it throws ends the call as a host error.
// The message is copied out first so that nothing with a destructor is alive
// when the host unwinds past this frame.
template <class Body>
void runGateway(Body&& body) {
  char message[160];
  try {
    body();
    return;
  } catch (const Refusal& refusal) {
    std::strncpy(message, refusal.what(), sizeof message - 1);
  } catch (const std::bad_alloc&) {
    std::strncpy(message, kOutOfMemory, sizeof message - 1);
  } catch (...) {
    std::strncpy(message, kInternal, sizeof message - 1);
  }
  message[sizeof message - 1] = '\0';
  mexErrMsgTxt(message);
}

}  // namespace host
