#pragma once

// Engine objects belong to the main thread: the thread that first touched the engine, or the one
// named by SetMainThread. Debug builds check that on engine object access.

namespace engine {

// Makes the calling thread the main thread.
void SetMainThread();
bool IsMainThread();

namespace detail {
[[noreturn]] void FailMainThreadCheck(const char* what);
}

}  // namespace engine

#ifdef NDEBUG
#define ENGINE_ASSERT_MAIN_THREAD(what) ((void)0)
#else
#define ENGINE_ASSERT_MAIN_THREAD(what) \
  (::engine::IsMainThread() ? (void)0 : ::engine::detail::FailMainThreadCheck(what))
#endif
