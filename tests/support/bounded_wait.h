#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace testing_support {

// Polls until `done` holds, running `step` (when given) and pausing before each new try; false once
// the bound of real time has passed. The bound only stops a broken test, so a fault fails instead of
// hanging.
inline bool StepUntil(const std::function<bool()>& done, const std::function<void()>& step,
                      std::chrono::seconds bound = std::chrono::seconds(20),
                      std::chrono::milliseconds pause = std::chrono::milliseconds(2)) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    if (step) step();
    std::this_thread::sleep_for(pause);
  }
  return true;
}

// Polls, without stepping anything, until `done` holds; false once the bound has passed.
inline bool WaitUntil(const std::function<bool()>& done, std::chrono::seconds bound = std::chrono::seconds(20),
                      std::chrono::milliseconds pause = std::chrono::milliseconds(2)) {
  return StepUntil(done, nullptr, bound, pause);
}

}  // namespace testing_support
