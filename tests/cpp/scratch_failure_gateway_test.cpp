// When a kernel cannot have its scratch memory, the call ends in a host error
// with the out-of-memory message: no crash, no answer, nothing left behind.
// The kernels take scratch through operator new, replaced in this program by
// one that fails while armed; the stand-in's arrays come from malloc and are
// not affected.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "support/host_fixtures.hpp"

namespace {

bool allocationsFail = false;

void* allocate(std::size_t size) {
  if (allocationsFail) throw std::bad_alloc();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace fixtures;

const char* const kOutOfMemory = "Out of memory: no room for the plug-in's scratch space.";

standin::CallResult callWithoutMemory(const std::string& name, const std::vector<const mxArray*>& inputs) {
  standin::CallOptions options;
  options.before = [] { allocationsFail = true; };
  options.after = [] { allocationsFail = false; };
  return call(name, inputs, options);
}

TEST(ScratchFailure, EveryGraphFunctionRaisesOutOfMemoryAndRecovers) {
  ArrayPtr chain = doubles(3, 3, {0, 0, 0, 1, 0, 0, 0, 1, 0});
  ArrayPtr marks = doubles(3, 3, {0, 3, 0, 2, 0, 3, 0, 2, 0});
  ArrayPtr logicalChain = logicals(3, 3, {0, 0, 0, 1, 0, 0, 0, 1, 0});
  ArrayPtr x = scalar(1), y = scalar(3);
  struct Call {
    const char* name;
    std::vector<const mxArray*> inputs;
    std::vector<double> answer;  // of the call with memory, as doubles
  };
  const std::vector<Call> calls = {
      {"pathMatrix_mex", args(chain), {0, 0, 0, 1, 0, 0, 1, 1, 0}},
      {"pathMatrixBool_mex", args(logicalChain), {0, 0, 0, 1, 0, 0, 1, 1, 0}},
      {"pathMatrixMarks_mex", args(marks), {0, 0, 0, 1, 0, 0, 1, 1, 0}},
      {"hasPath_mex", args(chain, x, y), {1}},
      {"hasPathMarks_mex", args(marks, x, y), {1}},
  };
  for (const Call& c : calls) {
    SCOPED_TRACE(c.name);
    const standin::CallResult failed = callWithoutMemory(c.name, c.inputs);
    EXPECT_TRUE(failed.raised);
    EXPECT_EQ(failed.message, kOutOfMemory);
    EXPECT_FALSE(failed.output);

    // Nothing of the failed call lingers: the next one answers as usual.
    const standin::CallResult again = call(c.name, c.inputs);
    ASSERT_FALSE(again.raised) << again.message;
    ASSERT_TRUE(again.output);
    std::vector<double> answer;
    if (standin::classOf(again.output.get()) == ClassId::Logical) {
      for (std::uint8_t b : valuesOfLogical(again.output.get())) answer.push_back(b);
    } else {
      answer = valuesOfDouble(again.output.get());
    }
    EXPECT_EQ(answer, c.answer);
  }
}

TEST(ScratchFailure, RefusalsComeBeforeAnyScratchIsTaken) {
  // With every allocation failing, a refused input still gets its own message.
  ArrayPtr g = doubles(3, 3), bad = scalar(4), one = scalar(1);
  EXPECT_EQ(callWithoutMemory("hasPath_mex", args(g, bad, one)).message,
            "Node numbers x and y must be real doubles from 1 to the number of nodes.");
  EXPECT_EQ(callWithoutMemory("pathMatrixBool_mex", args(g)).message,
            "Input must be a noncomplex square non-sparse matrix of type 'logical'.");
}

}  // namespace
