// Plays the host's part in a call: opens a plug-in by path, calls its
// mexFunction with host arrays, and checks the contract every plug-in keeps.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "arrays.hpp"

namespace standin {

struct ArrayDeleter {
  void operator()(mxArray* array) const noexcept { destroy(array); }
};
using ArrayPtr = std::unique_ptr<mxArray, ArrayDeleter>;

class Plugin {
 public:
  explicit Plugin(const std::string& path);
  ~Plugin();
  Plugin(const Plugin&) = delete;
  Plugin& operator=(const Plugin&) = delete;

  using Entry = void (*)(int, mxArray*[], int, const mxArray*[]);
  Entry entry() const { return entry_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  void* handle_ = nullptr;
  Entry entry_ = nullptr;
};

struct CallOptions {
  int nlhs = 1;
  // Run right around mexFunction itself, e.g. to arm allocation failures.
  std::function<void()> before;
  std::function<void()> after;
};

struct CallResult {
  std::string plugin;  // the name of the plug-in called
  bool raised = false;
  std::string message;     // the raised message
  std::string identifier;  // and its identifier
  ArrayPtr output;         // output slot 0, owned by the caller; empty when none was set
  // Broken promises: inputs changed, arrays created before an error, slots
  // other than 0 written, arrays left behind, exceptions escaping the entry.
  std::vector<std::string> violations;
};

// Messages of errors that may come after the output exists: a kernel that runs
// out of scratch memory can only say so once it runs.
bool isOutOfMemoryMessage(const std::string& message);

// The name of a plug-in: its file name without folder and suffix.
std::string pluginName(const std::string& path);

CallResult call(const Plugin& plugin, const std::vector<const mxArray*>& inputs,
                const CallOptions& options = {});

}  // namespace standin
