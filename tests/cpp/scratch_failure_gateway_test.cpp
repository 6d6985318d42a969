// Scratch memory that cannot be had: every operator new of this test binary
// (the plug-ins it loads included) goes through the replacement below, which
// can be told to fail the k-th allocation of a call. A plug-in must then raise
// its out-of-memory message, free what it took and leave the host consistent.
//
// The replacement is global to gateway_tests: further plug-ins' cases belong
// in this file rather than in a second replacement.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "host/messages.hpp"
#include "support/host_fixtures.hpp"

namespace {

// 0: no failure armed. k > 0: the k-th allocation from now on fails.
long failAt = 0;
long allocations = 0;

void* allocate(std::size_t size) {
  ++allocations;
  if (failAt != 0 && allocations == failAt) return nullptr;
  return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

void* operator new(std::size_t size) {
  if (void* p = allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using namespace fixtures;

// Counts the allocations a call makes, failing the k-th when k > 0. The
// counting starts right before mexFunction and stops right after it.
standin::CallResult callCounting(const std::string& name, const std::vector<const mxArray*>& inputs, long k,
                                 long& made) {
  standin::CallOptions options;
  options.before = [k] {
    allocations = 0;
    failAt = k;
  };
  options.after = [&made] {
    made = allocations;
    failAt = 0;
  };
  return call(name, inputs, options);
}

struct Plugin {
  const char* name;
  std::vector<const mxArray*> inputs;
};

// Every allocation a call makes, failed in turn: each failure raises the
// out-of-memory message (the contract checks of `call` see that nothing is
// left behind), and the call still answers once nothing fails.
void expectEveryAllocationFailureReported(const Plugin& plugin, long expectedAllocations) {
  SCOPED_TRACE(plugin.name);
  long made = 0;
  standin::CallResult clean = callCounting(plugin.name, plugin.inputs, 0, made);
  ASSERT_FALSE(clean.raised) << clean.message;
  EXPECT_EQ(made, expectedAllocations);
  for (long k = 1; k <= made; ++k) {
    SCOPED_TRACE(k);
    long ignored = 0;
    standin::CallResult failed = callCounting(plugin.name, plugin.inputs, k, ignored);
    EXPECT_TRUE(failed.raised);
    EXPECT_EQ(failed.message, host::kOutOfMemory);
  }
}

TEST(ScratchFailure, GraphPluginsReportEveryFailedAllocation) {
  // Marks, then the search's frames: two allocations per call, whatever n,
  // since nothing is allocated per node.
  for (mwSize n : {1, 4, 300}) {
    SCOPED_TRACE(n);
    std::vector<std::uint8_t> pattern(n * n, 0);
    for (mwSize c = 1; c < n; ++c) pattern[(c - 1) + n * c] = 1;
    ArrayPtr g = sparse(n, n, pattern);
    ArrayPtr x = scalar(1), y = scalar(static_cast<double>(n));
    ArrayPtr dense = doubles(n, n, std::vector<double>(pattern.begin(), pattern.end()));
    std::vector<double> marks(n * n, 0.0);
    for (mwSize c = 1; c < n; ++c) {
      marks[(c - 1) + n * c] = 2.0;
      marks[c + n * (c - 1)] = 3.0;
    }
    ArrayPtr logical = logicals(n, n, pattern);
    ArrayPtr edgeMarks = doubles(n, n, marks);
    expectEveryAllocationFailureReported({"pathMatrix_mex", args(dense)}, 2);
    expectEveryAllocationFailureReported({"pathMatrixBool_mex", args(logical)}, 2);
    expectEveryAllocationFailureReported({"pathMatrixMarks_mex", args(edgeMarks)}, 2);
    expectEveryAllocationFailureReported({"hasPath_mex", args(dense, x, y)}, 2);
    expectEveryAllocationFailureReported({"hasPathMarks_mex", args(edgeMarks, x, y)}, 2);
    expectEveryAllocationFailureReported({"pathMatrixCsc_mex", args(g)}, 2);
    expectEveryAllocationFailureReported({"hasPathCsc_mex", args(g, x, y)}, 2);
  }
}

TEST(ScratchFailure, RefusalsComeBeforeAnyScratchIsTaken) {
  // With the first allocation failing, a refused input still gets its own message.
  ArrayPtr g = doubles(3, 3), bad = scalar(4), one = scalar(1);
  long made = 0;
  EXPECT_EQ(callCounting("hasPath_mex", args(g, bad, one), 1, made).message, host::kBadNode);
  EXPECT_EQ(callCounting("pathMatrixBool_mex", args(g), 1, made).message, host::kDenseLogical);
  EXPECT_EQ(made, 0);
}

}  // namespace
