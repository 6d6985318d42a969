// The boundary between a gateway and the host: refusing an input, the checks
// every gateway makes whatever its inputs hold (how many there are, whether the
// result fits), and the one place that turns anything thrown into a host error.
#pragma once

#include <cstdint>
#include <cstring>
#include <exception>
#include <new>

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

// The m-by-n double result fits what a host can create; see fitsDoubleMatrix.
inline void checkResultFits(std::uint64_t m, std::uint64_t n) {
  if (!fitsDoubleMatrix(m, n)) refuse(kResultTooLarge);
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
