#pragma once

#include <mutex>
#include <vector>

#include "engine/core/console.h"

namespace halcyra_host {

// Watches the console during a run: counts the error-level entries (for --strict) and notes the
// context of every exception, so the host can tell when starting the game failed.
class RunWatch : public engine::LogSink {
 public:
  void Write(const engine::LogEntry& entry) override;

  int errorCount() const;
  // Main thread: whether an exception came out of the game manager since the last call; a Lua
  // error out of "main" is one.
  bool TakeGameFailure();

 private:
  mutable std::mutex mutex_;
  int errors_ = 0;
  std::vector<int> exceptionContexts_;
};

}  // namespace halcyra_host
