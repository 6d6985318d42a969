// Makes the k-th allocation of a plug-in call fail, for every k until a call
// gets through, and shows that each failure ends in the out-of-memory error
// with nothing leaked: every operator new of the call is matched by a delete,
// and the host holds as many arrays as before. Three calls fall back instead:
// the sparse path matrix, when its closure's scratch cannot be had, runs a
// search that needs O(n) scratch, and gives the right result; only when that
// fails too (every allocation from the k-th on failing) comes the error. The
// possible descendants on sparse marks, when the parents of their checks
// cannot be had, run the search that looks each far mark up, which needs
// less. The descendants on a sparse graph, when the rows of the pattern
// cannot be had, go on pulling, which needs no more memory: every allocation
// from the rows' on may fail.
//
// This executable exports its operator new and delete (ENABLE_EXPORTS), so a
// plug-in opened later binds to them instead of the C++ runtime's. The
// stand-in host allocates with malloc, so while the counter is armed (only
// around mexFunction) what it counts is the plug-in's own use of the heap.
//
// Not on Windows: there a DLL binds operator new to a C++ runtime when it is
// linked, never to the program that opens it, so this test cannot reach the
// plug-ins' allocations and the Windows build leaves it out. It runs on Linux,
// natively and under the sanitizers, and on aarch64.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "host/messages.hpp"
#include "support/host_fixtures.hpp"

namespace {

struct AllocationCounter {
  bool armed = false;
  std::size_t failAt = 0;  // 1-based number of the attempt to fail; 0 for none
  bool failLater = false;  // every attempt after it fails too
  std::size_t attempts = 0;
  std::size_t allocations = 0;  // blocks handed out
  std::size_t releases = 0;
};

AllocationCounter counter;

void* allocate(std::size_t bytes, std::size_t alignment = 0) {
  if (counter.armed) {
    ++counter.attempts;
    if (counter.attempts == counter.failAt || (counter.failLater && counter.attempts > counter.failAt))
      throw std::bad_alloc();
  }
  if (bytes == 0) bytes = 1;
  void* p = nullptr;
  if (alignment <= alignof(std::max_align_t)) {
    p = std::malloc(bytes);
  } else {
    bytes = (bytes + alignment - 1) / alignment * alignment;  // aligned_alloc wants a multiple
    p = std::aligned_alloc(alignment, bytes);
  }
  if (p == nullptr) throw std::bad_alloc();
  if (counter.armed) ++counter.allocations;
  return p;
}

void* allocateOrNull(std::size_t bytes, std::size_t alignment = 0) noexcept {
  try {
    return allocate(bytes, alignment);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void release(void* p) noexcept {
  if (p == nullptr) return;
  if (counter.armed) ++counter.releases;
  std::free(p);
}

}  // namespace

void* operator new(std::size_t bytes) { return allocate(bytes); }
void* operator new[](std::size_t bytes) { return allocate(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept { return allocateOrNull(bytes); }
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept { return allocateOrNull(bytes); }
void* operator new(std::size_t bytes, std::align_val_t a) {
  return allocate(bytes, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t bytes, std::align_val_t a) {
  return allocate(bytes, static_cast<std::size_t>(a));
}
void* operator new(std::size_t bytes, std::align_val_t a, const std::nothrow_t&) noexcept {
  return allocateOrNull(bytes, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t bytes, std::align_val_t a, const std::nothrow_t&) noexcept {
  return allocateOrNull(bytes, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }

namespace {

using namespace fixtures;

// Calls the plug-in with the counter armed around mexFunction alone; failAt 0
// lets every allocation through.
standin::CallResult callCounting(const std::string& plugin, const std::vector<const mxArray*>& inputs,
                                 std::size_t failAt, bool failLater = false) {
  counter = AllocationCounter{};
  counter.failAt = failAt;
  counter.failLater = failLater;
  standin::CallOptions options;
  options.before = [] {
    counter.armed = true;
  };
  options.after = [] {
    counter.armed = false;
  };
  return call(plugin, inputs, options);
}

// Whether a failed allocation may be served by a fallback instead, and
// whether the fallback takes memory of its own.
enum class Fallback { None, Allocates, AllocatesNothing };

// One call per row; together the rows reach every scratch allocation of every
// plug-in that takes scratch.
struct Row {
  const char* plugin;
  const char* what;
  std::function<std::vector<ArrayPtr>()> inputs;
  Fallback fallback = Fallback::None;
};

ArrayPtr chain(mwSize n) {
  std::vector<double> g(n * n, 0.0);
  for (mwSize r = 0; r + 1 < n; ++r) g[r + n * (r + 1)] = 1.0;
  return doubles(n, n, g);
}

template <class... Arrays>
std::vector<ArrayPtr> inputs(Arrays... a) {
  std::vector<ArrayPtr> all;
  (all.push_back(std::move(a)), ...);
  return all;
}

// Every graph plug-in on a chain of n nodes; the queries ask end to end.
std::vector<Row> graphRows(mwSize n) {
  const double last = static_cast<double>(n);
  return {
      {"pathMatrix_mex", "chain",
       [n] {
         return inputs(chain(n));
       }},
      {"pathMatrixBool_mex", "chain",
       [n] {
         return inputs(logicals(n, n, chainPattern(n)));
       }},
      {"pathMatrixCsc_mex", "chain",
       [n] {
         return inputs(sparse(n, n, chainPattern(n)));
       },
       Fallback::Allocates},
      {"pathMatrixMarks_mex", "chain",
       [n] {
         return inputs(markChain(n));
       }},
      {"hasPath_mex", "chain",
       [n, last] {
         return inputs(chain(n), scalar(1), scalar(last));
       }},
      {"hasPathCsc_mex", "chain",
       [n, last] {
         return inputs(sparse(n, n, chainPattern(n)), scalar(1), scalar(last));
       }},
      {"hasPathMarks_mex", "chain",
       [n, last] {
         return inputs(markChain(n), scalar(1), scalar(last));
       }},
      {"pathsFrom_mex", "chain",
       [n] {
         return inputs(chain(n), scalar(1));
       }},
      {"pathsFrom_mex", "logical chain",
       [n] {
         return inputs(logicals(n, n, chainPattern(n)), scalar(1));
       }},
      {"pathsFrom_mex", "sparse chain",
       [n] {
         return inputs(sparse(n, n, chainPattern(n)), scalar(1));
       }},
      {"pathsTo_mex", "chain",
       [n, last] {
         return inputs(chain(n), scalar(last));
       }},
      {"pathsTo_mex", "logical chain",
       [n, last] {
         return inputs(logicals(n, n, chainPattern(n)), scalar(last));
       }},
      {"pathsTo_mex", "sparse chain",
       [n, last] {
         return inputs(sparse(n, n, chainPattern(n)), scalar(last));
       }},
      {"pathsFromMarks_mex", "chain",
       [n] {
         return inputs(markChain(n), scalar(1));
       }},
      {"pathsToMarks_mex", "chain",
       [n, last] {
         return inputs(markChain(n), scalar(last));
       }},
  };
}

const std::vector<Row>& rows() {
  static const std::vector<Row> table = [] {
    std::vector<Row> all = {
        {"pathMatrix_mex", "no nodes",
         [] {
           return inputs(doubles(0, 0));
         }},
        {"pathMatrix_mex", "cycle with a self-loop",
         [] {
           return inputs(doubles(3, 3, {1, 0, 1, 1, 0, 0, 0, 1, 0}));
         }},
        {"pathMatrixCsc_mex", "every edge",
         [] {
           return inputs(sparse(5, 5, std::vector<std::uint8_t>(25, 1)));
         },
         Fallback::Allocates},
        // A chain against the storage order: the search builds the rows of the
        // pattern, or goes on pulling without them.
        {"pathsFrom_mex", "sparse chain backwards",
         [] {
           std::vector<std::uint8_t> pattern(300 * 300, 0);
           for (mwSize c = 0; c + 1 < 300; ++c) pattern[(c + 1) + 300 * c] = 1;
           return inputs(sparse(300, 300, pattern), scalar(300));
         },
         Fallback::AllocatesNothing},
        // The possible descendants on sparse marks: without room for the
        // parents of their checks, the search that looks each far mark up.
        {"possiblePathsFrom_mex", "sparse o-o chain",
         [] {
           std::vector<double> marks(300 * 300, 0.0);
           for (mwSize c = 0; c + 1 < 300; ++c) marks[(c + 1) + 300 * c] = marks[c + 300 * (c + 1)] = 1.0;
           return inputs(sparseDoubles(300, marks), scalar(1));
         },
         Fallback::Allocates},
        // A logical mask: its node numbers are gathered into scratch of their own.
        {"pathsFrom_mex", "logical mask",
         [] {
           return inputs(chain(6), logicals(1, 6, {1, 0, 1, 0, 0, 0}));
         }},
        {"pathsToMarks_mex", "logical mask",
         [] {
           return inputs(markChain(6), logicals(6, 1, {0, 0, 0, 0, 0, 1}));
         }},
    };
    for (mwSize n : {1, 6, 300})
      for (Row& row : graphRows(n)) all.push_back(std::move(row));
    return all;
  }();
  return table;
}

// The out-of-memory text of a call: a path matrix says the bytes it needs
// (the result, the packed predecessor bits and 45 bytes a node), the others
// the fixed text.
std::string outOfMemoryText(const std::string& plugin, const std::vector<const mxArray*>& in) {
  if (plugin.rfind("pathMatrix", 0) != 0) return host::kOutOfMemory.text;
  const std::uint64_t n = mxGetN(in[0]), perElement = plugin == "pathMatrixBool_mex" ? 1 : 8;
  if (n == 0) return host::kOutOfMemory.text;
  const std::uint64_t bytes = n * n * perElement + (n + 63) / 64 * 8 * n + 45 * n;
  return std::string(host::kNoRoomForPathMatrix.text) + " This call needs " + std::to_string(bytes) +
         " bytes for " + std::to_string(n) + " nodes.";
}

std::vector<const mxArray*> pointers(const std::vector<ArrayPtr>& arrays) {
  std::vector<const mxArray*> all;
  for (const ArrayPtr& a : arrays) all.push_back(a.get());
  return all;
}

TEST(AllocationFailure, PluginAllocationsGoThroughTheTestsOperatorNew) {
  // Without this, every test below would pass for want of anything to fail.
  ArrayPtr g = chain(4);
  standin::CallResult result = callCounting("pathMatrix_mex", args(g), 0);
  ASSERT_FALSE(result.raised) << result.message;
  EXPECT_GE(counter.allocations, 1u);
  EXPECT_EQ(counter.releases, counter.allocations);
}

TEST(AllocationFailure, EveryFailedAllocationEndsInTheOutOfMemoryErrorAndLeaksNothing) {
  for (const Row& row : rows()) {
    SCOPED_TRACE(std::string(row.plugin) + ", " + row.what);
    const std::vector<ArrayPtr> arrays = row.inputs();
    const std::vector<const mxArray*> in = pointers(arrays);
    const standin::CallResult reference = callCounting(row.plugin, in, 0);
    ASSERT_FALSE(reference.raised) << reference.message;
    const std::size_t total = counter.attempts;
    ASSERT_GE(total, 1u) << "this row reaches no allocation";

    const std::size_t liveBefore = standin::liveCount();
    std::size_t servedByFallback = 0;
    for (std::size_t k = 1; k <= total + 1; ++k) {
      SCOPED_TRACE("allocation " + std::to_string(k) + " of " + std::to_string(total) + " fails");
      standin::CallResult result = callCounting(row.plugin, in, k);
      EXPECT_EQ(counter.releases, counter.allocations) << "heap blocks left behind";
      if (k > total) {
        // Past the last allocation nothing fails: the call completes as before.
        ASSERT_FALSE(result.raised) << result.message;
        ASSERT_TRUE(result.output);
        EXPECT_EQ(standin::snapshot(result.output.get()), standin::snapshot(reference.output.get()));
        break;
      }
      if (row.fallback != Fallback::None && !result.raised) {
        ++servedByFallback;
        ASSERT_TRUE(result.output);
        EXPECT_EQ(standin::snapshot(result.output.get()), standin::snapshot(reference.output.get()));
        continue;
      }
      EXPECT_TRUE(result.raised);
      EXPECT_EQ(result.message, outOfMemoryText(row.plugin, in));
      EXPECT_EQ(result.identifier, expectedIdentifier(row.plugin, host::kOutOfMemory.id));
      EXPECT_FALSE(result.output);
      EXPECT_EQ(standin::liveCount(), liveBefore) << "host arrays left behind";
    }
    if (row.fallback != Fallback::None) {
      EXPECT_GT(servedByFallback, 0u) << "no failure reached the fallback";
    }
  }
}

TEST(AllocationFailure, WhenTheFallbackFailsTooTheOutOfMemoryErrorComes) {
  for (const Row& row : rows()) {
    if (row.fallback == Fallback::None) continue;
    SCOPED_TRACE(std::string(row.plugin) + ", " + row.what);
    const std::vector<ArrayPtr> arrays = row.inputs();
    const std::vector<const mxArray*> in = pointers(arrays);
    const standin::CallResult reference = callCounting(row.plugin, in, 0);
    const std::size_t total = counter.attempts;
    const std::size_t liveBefore = standin::liveCount();
    std::size_t servedWithoutMemory = 0;
    for (std::size_t k = 1; k <= total; ++k) {
      SCOPED_TRACE("allocations from " + std::to_string(k) + " of " + std::to_string(total) + " on fail");
      standin::CallResult result = callCounting(row.plugin, in, k, true);
      EXPECT_EQ(counter.releases, counter.allocations) << "heap blocks left behind";
      if (row.fallback == Fallback::AllocatesNothing && !result.raised) {
        ++servedWithoutMemory;
        ASSERT_TRUE(result.output);
        EXPECT_EQ(standin::snapshot(result.output.get()), standin::snapshot(reference.output.get()));
        continue;
      }
      EXPECT_TRUE(result.raised);
      EXPECT_EQ(result.message, outOfMemoryText(row.plugin, in));
      EXPECT_EQ(result.identifier, expectedIdentifier(row.plugin, host::kOutOfMemory.id));
      EXPECT_FALSE(result.output);
      EXPECT_EQ(standin::liveCount(), liveBefore) << "host arrays left behind";
    }
    if (row.fallback == Fallback::AllocatesNothing) {
      EXPECT_GT(servedWithoutMemory, 0u) << "the fallback took memory";
    }
  }
}

TEST(AllocationFailure, GraphPluginsAllocateNothingPerNode) {
  // Scratch is taken once per call: the number of allocations does not grow with n.
  const std::vector<Row> small = graphRows(4), large = graphRows(300);
  for (std::size_t k = 0; k < small.size(); ++k) {
    SCOPED_TRACE(small[k].plugin);
    const std::vector<ArrayPtr> a = small[k].inputs(), b = large[k].inputs();
    callCounting(small[k].plugin, pointers(a), 0);
    const std::size_t few = counter.attempts;
    callCounting(large[k].plugin, pointers(b), 0);
    EXPECT_EQ(counter.attempts, few);
  }
}

TEST(AllocationFailure, RefusalsComeBeforeAnyScratchIsTaken) {
  // With the first allocation failing, a refused input still gets its own message.
  ArrayPtr g = doubles(3, 3), bad = scalar(4), one = scalar(1);
  EXPECT_EQ(callCounting("hasPath_mex", args(g, bad, one), 1).message, host::kBadNode.text);
  EXPECT_EQ(callCounting("pathMatrixBool_mex", args(g), 1).message, host::kDenseLogical.text);
  EXPECT_EQ(counter.attempts, 0u);
}

}  // namespace
