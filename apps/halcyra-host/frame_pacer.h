#pragma once

#include <chrono>
#include <optional>

namespace halcyra_host {

// Hands out each frame's delta in seconds. Fast: a manual clock that advances exactly 1/fps per frame,
// frames back to back, so runs repeat. Otherwise: waits so frames come no faster than fps a second and
// measures the real time since the previous frame. A max delta caps either.
class FramePacer {
 public:
  FramePacer(bool fast, double fps, std::optional<double> max_delta);

  double NextDelta();

 private:
  using Clock = std::chrono::steady_clock;

  double Capped(double delta) const;

  bool fast_;
  double interval_;
  Clock::duration real_interval_;
  std::optional<double> max_delta_;
  Clock::time_point previous_frame_;
  Clock::time_point next_frame_;
};

}  // namespace halcyra_host
