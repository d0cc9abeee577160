#include "frame_pacer.h"

#include <algorithm>
#include <thread>

namespace halcyra_host {

FramePacer::FramePacer(bool fast, double fps, std::optional<double> max_delta)
    : fast_(fast),
      interval_(1.0 / fps),
      real_interval_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval_))),
      max_delta_(max_delta),
      previous_frame_(Clock::now()),
      next_frame_(previous_frame_ + real_interval_) {}

double FramePacer::NextDelta() {
  if (fast_) return Capped(interval_);
  std::this_thread::sleep_until(next_frame_);
  Clock::time_point now = Clock::now();
  double delta = std::chrono::duration<double>(now - previous_frame_).count();
  previous_frame_ = now;
  // After a late frame the next one starts at once, but frames missed are not made up.
  next_frame_ = std::max(next_frame_ + real_interval_, now);
  return Capped(delta);
}

double FramePacer::Capped(double delta) const { return max_delta_ ? std::min(delta, *max_delta_) : delta; }

}  // namespace halcyra_host
