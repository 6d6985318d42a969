// Runs a function on a thread whose stack is far too small for a recursion as
// deep as the graphs it is given: a search that used the call stack would
// crash here, one with its own stack passes.
#pragma once

#include "standin/windows_api.hpp"

#if !defined(_WIN32)
#include <pthread.h>
#endif

#include <functional>
#include <stdexcept>

namespace smallstack {

constexpr std::size_t kStackBytes = 64 * 1024;

#if defined(_WIN32)

// A Windows thread's stack is reserved when the thread is created; the
// reservation, not the initial commit, is what bounds a recursion.
inline void run(const std::function<void()>& body) {
  auto trampoline = [](void* arg) -> DWORD {
    (*static_cast<const std::function<void()>*>(arg))();
    return 0;
  };
  HANDLE thread = CreateThread(nullptr, kStackBytes, trampoline, const_cast<std::function<void()>*>(&body),
                               STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (thread == nullptr) throw std::runtime_error("cannot start a small-stack thread");
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
}

#else

inline void run(const std::function<void()>& body) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kStackBytes);
  auto trampoline = [](void* arg) -> void* {
    (*static_cast<const std::function<void()>*>(arg))();
    return nullptr;
  };
  pthread_t thread;
  if (pthread_create(&thread, &attributes, trampoline, const_cast<std::function<void()>*>(&body)) != 0)
    throw std::runtime_error("cannot start a small-stack thread");
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

#endif

}  // namespace smallstack
