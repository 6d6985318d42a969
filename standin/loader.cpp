/*
 * Opens a compiled plug-in as a shared library, calls its mexFunction as a host would, and reports
 * breaches of the contract between the two. A Plugin holds the library handle and the entry it
 * resolved; call records the state of the inputs and of the array bookkeeping, runs the entry,
 * then compares. Breaches are collected as text in the result rather than thrown, so one call can
 * report several. Created arrays are recognised by the library's shared serial numbers, so
 * whatever else makes arrays during a call is counted against the plug-in.
 */
#include "loader.hpp"

#include "windows_api.hpp"

#if !defined(_WIN32)
#include <dlfcn.h>
#endif

#include <stdexcept>

namespace standin {
namespace {

// Slot 0 takes the result; slots 1 to 7 exist to show stray writes.
constexpr int kSlots = 8;

// A recognisable address for output slots the plug-in must leave alone.
char untouchedSlot;

}  // namespace

#if defined(_WIN32)

Plugin::Plugin(const std::string& path) : path_(path) {
  // LoadLibrary wants backslashes; the test programs name plug-ins with slashes.
  std::string native = path;
  for (char& c : native)
    if (c == '/') c = '\\';
  HMODULE module = LoadLibraryA(native.c_str());
  if (module == nullptr)
    throw std::runtime_error("cannot open plug-in " + path + ": error " + std::to_string(GetLastError()));
  handle_ = module;
  // GetProcAddress returns a generic function pointer; the cast to the entry's
  // own type is the documented way to call it.
  entry_ = reinterpret_cast<Entry>(reinterpret_cast<void (*)()>(GetProcAddress(module, "mexFunction")));
  if (entry_ == nullptr) {
    // A constructor that throws gets no destructor call, so the library is released here.
    FreeLibrary(module);
    throw std::runtime_error("plug-in " + path + " exports no mexFunction");
  }
}

Plugin::~Plugin() {
  if (handle_ != nullptr) FreeLibrary(static_cast<HMODULE>(handle_));
}

#else

Plugin::Plugin(const std::string& path) : path_(path) {
  // NODELETE keeps the code mapped after dlclose, so that a leak report at exit
  // can still name the plug-in's frames.
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  // RTLD_NOW makes an unresolved symbol fail here, with dlerror's reason, instead of in the middle
  // of a call.
  if (handle_ == nullptr) throw std::runtime_error("cannot open plug-in " + path + ": " + dlerror());
  entry_ = reinterpret_cast<Entry>(dlsym(handle_, "mexFunction"));
  if (entry_ == nullptr) {
    dlclose(handle_);
    throw std::runtime_error("plug-in " + path + " exports no mexFunction");
  }
}

Plugin::~Plugin() {
  if (handle_ != nullptr) dlclose(handle_);
}

#endif

bool isOutOfMemoryMessage(const std::string& message) { return message.rfind("Out of memory", 0) == 0; }

std::string pluginName(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // Searched after the directories are cut off, so their dots don't count: out.d/count.mexa64
  // gives count.
  const std::size_t dot = name.find('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

namespace {

// A plug-in's own error is graphmex:<plug-in>:<what>, or has no identifier
// (mexErrMsgTxt); the host's (an array it could not create) keeps the host's.
bool isOwnIdentifier(const std::string& identifier, const std::string& plugin) {
  const std::string prefix = "graphmex:" + plugin + ":";
  // For plug-in count, graphmex:count:badSize passes; graphmex:count: has nothing after the
  // prefix, and graphmex:count:a:b has one colon too many.
  return identifier.size() > prefix.size() && identifier.compare(0, prefix.size(), prefix) == 0 &&
         identifier.find(':', prefix.size()) == std::string::npos;
}

}  // namespace

CallResult call(const Plugin& plugin, const std::vector<const mxArray*>& inputs, const CallOptions& options) {
  CallResult result;
  result.plugin = pluginName(plugin.path());
  std::vector<std::vector<std::uint8_t>> before;
  before.reserve(inputs.size());
  for (const mxArray* input : inputs) before.push_back(snapshot(input));

  mxArray* plhs[kSlots];
  // A marker rather than null, so that a null written by the plug-in still shows as a write.
  for (mxArray*& slot : plhs) slot = reinterpret_cast<mxArray*>(&untouchedSlot);
  std::vector<const mxArray*> prhs(inputs);
  prhs.push_back(nullptr);  // never read: nrhs says how many there are

  // Taken ahead of the before hook, so arrays that hook creates and leaves alive count as the
  // call's own.
  const std::uint64_t firstSerial = nextSerial();
  const std::size_t liveBefore = liveCount();
  const int nlhs = options.nlhs;
  try {
    if (options.before) options.before();
    plugin.entry()(nlhs, plhs, static_cast<int>(inputs.size()), prhs.data());
    if (options.after) options.after();
  } catch (const Raised& raised) {
    if (options.after) options.after();
    result.raised = true;
    result.message = raised.message();
    result.identifier = raised.identifier();
    if (result.message.empty()) result.violations.push_back("an error was raised without a message");
    if (!result.identifier.empty() && result.identifier != kHostOutOfMemory &&
        !isOwnIdentifier(result.identifier, pluginName(plugin.path())))
      result.violations.push_back("the error \"" + result.message + "\" has the identifier \"" +
                                  result.identifier + "\", not graphmex:" + pluginName(plugin.path()) +
                                  ":<what>");
  } catch (...) {
    if (options.after) options.after();
    result.raised = true;
    // The message stays empty here, so the out-of-memory exemption below can't apply.
    result.violations.push_back("a C++ exception escaped mexFunction");
  }

  for (std::size_t k = 0; k < inputs.size(); ++k)
    if (snapshot(inputs[k]) != before[k])
      result.violations.push_back("input " + std::to_string(k) + " was changed");
  for (int k = 1; k < kSlots; ++k)
    if (plhs[k] != reinterpret_cast<mxArray*>(&untouchedSlot))
      result.violations.push_back("output slot " + std::to_string(k) + " was written");

  const std::size_t created = countCreatedSince(firstSerial);
  if (result.raised) {
    // Running out of memory can strike after earlier arrays were made, so only other errors must
    // come before any creation.
    if (created != 0 && !isOutOfMemoryMessage(result.message))
      result.violations.push_back("an array was created before the error \"" + result.message + "\"");
    destroyCreatedSince(firstSerial);  // the host discards what a failed call made
  } else {
    mxArray* out = plhs[0] == reinterpret_cast<mxArray*>(&untouchedSlot) ? nullptr : plhs[0];
    // An input handed back as the result is live but has a serial below firstSerial, so it is
    // refused here and never owned by result.output.
    if (out != nullptr && (!isLive(out) || serialOf(out) < firstSerial))
      result.violations.push_back("output slot 0 holds no array created by the call");
    else if (out != nullptr)
      result.output.reset(out);
    // Two arrays created and one returned leave 1 extra; with slot 0 refused, both count.
    const std::size_t extra = created - (result.output ? 1 : 0);
    if (extra != 0) {
      result.violations.push_back(std::to_string(extra) + " array(s) created and left behind");
      destroyCreatedSince(firstSerial, result.output.get());
    }
  }
  // Serials from firstSerial on can't reveal that an older array was destroyed; the total can.
  if (liveCount() != liveBefore + (result.output ? 1 : 0))
    result.violations.push_back("the number of live arrays changed unexpectedly");
  return result;
}

}  // namespace standin
