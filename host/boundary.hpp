// The boundary between a gateway and the host: refusing an input, the checks
// every gateway makes whatever its inputs hold (how many there are, whether the
// result fits), and the one place that turns anything thrown into a host error.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>

#include "messages.hpp"
#include "mex_api.hpp"

namespace host {

// Thrown by a check: the last part of the error's identifier and its text,
// held in place, so raising it needs no memory.
class Refusal : public std::exception {
 public:
  explicit Refusal(const Message& message) noexcept : id_(message.id) { copy(message.text); }
  // A text that says what the call received, from a printf format.
  Refusal(const char* id, const char* format, std::va_list values) noexcept : id_(id) {
    if (std::vsnprintf(text_, sizeof text_, format, values) < 0) copy(format);
  }
  const char* id() const noexcept { return id_; }
  const char* what() const noexcept override { return text_; }

 private:
  void copy(const char* text) noexcept {
    std::strncpy(text_, text, sizeof text_ - 1);
    text_[sizeof text_ - 1] = '\0';
  }

  const char* id_;
  char text_[320];
};

[[noreturn]] inline void refuse(const Message& message) { throw Refusal(message); }

#if defined(__GNUC__)
#define GRAPHMEX_PRINTF_FORMAT __attribute__((format(printf, 2, 3)))
#else
#define GRAPHMEX_PRINTF_FORMAT
#endif

// Refuses with a text that names what was received, formatted as printf does.
[[noreturn]] inline GRAPHMEX_PRINTF_FORMAT void refuseSaying(const char* id, const char* format, ...) {
  std::va_list values;
  va_start(values, format);
  Refusal refusal(id, format, values);
  va_end(values);
  throw refusal;
}

inline void checkInputCount(int nrhs, int required, const Message& message) {
  if (nrhs != required) refuse(message);
}

// For a function with optional inputs: from `fewest` to `most`, else the
// refusal names the count received.
inline void checkInputCount(int nrhs, int fewest, int most, const char* id, const char* format) {
  if (nrhs < fewest || nrhs > most) refuseSaying(id, format, nrhs);
}

// The m-by-n double result fits what a host can create; see fitsDoubleMatrix.
inline void checkResultFits(std::uint64_t m, std::uint64_t n) {
  if (!fitsDoubleMatrix(m, n)) refuse(kResultTooLarge);
}

// What a path matrix call needs in memory, known once n is: said when its
// result or scratch cannot be had. The result, the packed predecessor bits
// and about 45 bytes a node; counted in double, which no n can overflow.
struct PathMatrixNeed {
  std::uint64_t nodes = 0;
  double bytes = 0.0;  // 0 until the gateway knows n
};

inline PathMatrixNeed pathMatrixNeed(std::uint64_t n, std::uint64_t bytesPerElement) {
  const double nodes = static_cast<double>(n);
  const double words = static_cast<double>((n + 63) / 64);
  return {n, nodes * nodes * static_cast<double>(bytesPerElement) + words * 8.0 * nodes + 45.0 * nodes};
}

// Past this many nodes the out-of-memory text points to the set queries,
// which answer for a set of nodes in a few bytes a node.
inline constexpr std::uint64_t kSetQueryHintNodes = 4096;

// The out-of-memory text of a path matrix: the bytes it needs and, for a
// large graph, the calls that answer without one.
inline void sayNoRoomForPathMatrix(const PathMatrixNeed& need, const char* setQueries, char (&text)[320]) {
  char size[40] = "";
  if (need.bytes >= 1e9) std::snprintf(size, sizeof size, " (%.1f GB)", need.bytes / 1e9);
  const int used =
      std::snprintf(text, sizeof text, "%s This call needs %.0f bytes%s for %llu nodes.",
                    kNoRoomForPathMatrix.text, need.bytes, size, static_cast<unsigned long long>(need.nodes));
  if (used > 0 && static_cast<std::size_t>(used) < sizeof text && need.nodes >= kSetQueryHintNodes)
    std::snprintf(text + used, sizeof text - static_cast<std::size_t>(used),
                  " %s answer for a set of nodes without a path matrix.", setQueries);
}

// Runs a gateway's body and catches whatever it throws: the identifier's last
// part goes to `id`, the text to `text`. Returns whether the body finished.
// Once a path matrix's need is known, running out of memory, ours or the
// host's (which Octave throws from an array it cannot create), says it.
template <class Body>
bool runCaught(Body& body, const char*& id, char (&text)[320], const PathMatrixNeed* need = nullptr,
               const char* setQueries = "") {
  try {
    body();
    return true;
  } catch (const Refusal& refusal) {
    id = refusal.id();
    std::strncpy(text, refusal.what(), sizeof text - 1);
    // The host could not make the result (host/results.hpp).
    if (std::strcmp(id, kOutOfMemory.id) == 0 && need != nullptr && need->bytes > 0.0)
      sayNoRoomForPathMatrix(*need, setQueries, text);
  } catch (const std::bad_alloc&) {
    id = kOutOfMemory.id;
    std::strncpy(text, kOutOfMemory.text, sizeof text - 1);
    if (need != nullptr && need->bytes > 0.0) sayNoRoomForPathMatrix(*need, setQueries, text);
  } catch (...) {
    id = kInternal.id;
    std::strncpy(text, kInternal.text, sizeof text - 1);
    if (need != nullptr && need->bytes > 0.0) {
      id = kOutOfMemory.id;
      sayNoRoomForPathMatrix(*need, setQueries, text);
    }
  }
  text[sizeof text - 1] = '\0';
  return false;
}

// Runs the body of the gateway named `function`; whatever it throws ends the
// call as a host error with the identifier graphmex:<function>:<id>.
// Identifier and text are copied out first so that nothing with a destructor
// is alive when the host unwinds past this frame.
template <class Body>
void runGateway(const char* function, Body&& body) {
  const char* id = nullptr;
  char text[320];
  if (runCaught(body, id, text)) return;
  char identifier[128];
  std::snprintf(identifier, sizeof identifier, "graphmex:%s:%s", function, id);
  mexErrMsgIdAndTxt(identifier, "%s", text);
}

// The same for the path matrices, the path queries and the index conversions,
// whose documented errors are raised through mexErrMsgTxt with their text
// alone, no identifier: callers match those texts as they stand.
template <class Body>
void runGateway(Body&& body) {
  const char* id = nullptr;
  char text[320];
  if (runCaught(body, id, text)) return;
  mexErrMsgTxt(text);
}

// A path matrix: as above, and once the body has set `need`, running out of
// memory says how much the call needs and, for a large graph, which calls
// (`setQueries`) answer without a path matrix.
template <class Body>
void runGateway(const PathMatrixNeed& need, const char* setQueries, Body&& body) {
  const char* id = nullptr;
  char text[320];
  if (runCaught(body, id, text, &need, setQueries)) return;
  mexErrMsgTxt(text);
}

}  // namespace host
