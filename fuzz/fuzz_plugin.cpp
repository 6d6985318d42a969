// One fuzz target per plug-in, all built from this file with the plug-in's
// name in GRAPHMEX_FUZZ_PLUGIN and its path in GRAPHMEX_FUZZ_PLUGIN_PATH.
// Each input is decoded into the arrays of one call (input_format.hpp), the
// plug-in is called through the stand-in loader with its contract checks, and
// the result is held against the documented behaviour (expectations.hpp).
// Any broken promise aborts, which libFuzzer reports as a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "expectations.hpp"
#include "input_decoder.hpp"

namespace {

// Large enough for every array the decoder makes and for the plug-ins'
// outputs on them; larger requests fail in the host, as they would in a real
// one, instead of exhausting the fuzzer's memory.
constexpr std::uint64_t kHostArrayBytes = std::uint64_t{16} << 20;

const standin::Plugin* plugin = nullptr;
const fuzzexpect::Deliverable* deliverable = nullptr;

[[noreturn]] void fail(const fuzzexpect::Problems& problems) {
  for (const std::string& problem : problems)
    std::fprintf(stderr, "%s: %s\n", GRAPHMEX_FUZZ_PLUGIN, problem.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  standin::setArrayByteLimit(kHostArrayBytes);
  deliverable = fuzzexpect::find(GRAPHMEX_FUZZ_PLUGIN);
  if (deliverable == nullptr) fail({"no expectations are known for this plug-in"});
  plugin = new standin::Plugin(GRAPHMEX_FUZZ_PLUGIN_PATH);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzexpect::Problems problems;
  {
    const fuzzinput::Call call = fuzzinput::decode(data, size);
    const std::vector<const mxArray*> inputs = call.pointers();
    standin::CallOptions options;
    options.nlhs = call.nlhs;
    const standin::CallResult result = standin::call(*plugin, inputs, options);
    problems = result.violations;
    deliverable->check(inputs, result, problems);
  }
  if (standin::liveCount() != 0) problems.push_back("host arrays outlived the call");
  if (!problems.empty()) fail(problems);
  return 0;
}
