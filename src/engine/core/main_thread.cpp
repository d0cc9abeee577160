/*
 * Remembers one thread id, which starts as that of whichever thread asks first, and compares
 * callers against it. The id is atomic because checks can run on one thread while SetMainThread
 * stores from another.
 */
#include "engine/core/main_thread.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {

std::atomic<std::thread::id>& MainThreadId() {
  static std::atomic<std::thread::id> id{std::this_thread::get_id()};
  return id;
}

}  // namespace

void SetMainThread() { MainThreadId().store(std::this_thread::get_id()); }

bool IsMainThread() { return MainThreadId().load() == std::this_thread::get_id(); }

namespace detail {

void FailMainThreadCheck(const char* what) {
  std::fprintf(stderr, "engine: %s called off the main thread\n", what);
  std::abort();
}

}  // namespace detail
}  // namespace engine
