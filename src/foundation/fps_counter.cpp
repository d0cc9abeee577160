#include "foundation/fps_counter.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/time.h"
#include "foundation/scheduler.h"

namespace Halcyra {

const engine::RecordInfo& FPSCounter::StaticRecord() {
  static const engine::RecordInfo info =
      engine::MakeRecord<FPSCounter>("Halcyra.FPSCounter", [](engine::RecordBuilder<FPSCounter>& record) {
        record.Field("sampleInterval", &FPSCounter::sampleInterval)
            .Field("sampleWindowLength", &FPSCounter::sampleWindowLength);
      });
  return info;
}

void FPSCounter::Start(const std::shared_ptr<FPSCounter>& counter) {
  Scheduler::FrameEvent().Add([counter] { counter->CountFrame(engine::Time::unscaledDeltaTime()); });
  counter->Reset();
}

void FPSCounter::Reset() {
  timeLeft_ = sampleInterval;
  accumulated_ = 0;
  frames_ = 0;
  current_ = 0;
  average_ = 0;
  minimum_ = std::numeric_limits<int32_t>::max();
  maximum_ = std::numeric_limits<int32_t>::min();
  samples_.clear();
}

void FPSCounter::CountFrame(double seconds) {
  timeLeft_ -= seconds;
  accumulated_ += seconds;
  ++frames_;
  // Without time to divide by there is no rate yet; the interval carries on.
  if (timeLeft_ <= 0 && accumulated_ > 0) TakeSample();
}

void FPSCounter::TakeSample() {
  timeLeft_ = sampleInterval;
  const double rate = static_cast<double>(frames_) / accumulated_;
  current_ = rate >= static_cast<double>(std::numeric_limits<int32_t>::max())
                 ? std::numeric_limits<int32_t>::max()
                 : static_cast<int32_t>(rate);
  accumulated_ = 0;
  frames_ = 0;
  samples_.push_back(current_);
  // Past the window the oldest sample goes, and one more while the window is still exceeded, so a
  // shortened window shrinks by one sample per interval.
  for (int dropped = 0; dropped < 2 && static_cast<int64_t>(samples_.size()) > sampleWindowLength;
       ++dropped) {
    samples_.pop_front();
  }

  minimum_ = std::numeric_limits<int32_t>::max();
  maximum_ = std::numeric_limits<int32_t>::min();
  int64_t sum = 0;
  for (int32_t sample : samples_) {
    minimum_ = std::min(minimum_, sample);
    maximum_ = std::max(maximum_, sample);
    sum += sample;
  }
  average_ = samples_.empty() ? 0 : static_cast<int32_t>(sum / static_cast<int64_t>(samples_.size()));
}

}  // namespace Halcyra
