#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "engine/core/type_registry.h"

namespace Halcyra {

// Samples the frame rate once an interval of unscaled time and keeps the last samples. Saved with the
// frame-rate panel (sampleInterval, sampleWindowLength).
class FPSCounter {
 public:
  float sampleInterval = 1;         // seconds per sample
  int32_t sampleWindowLength = 60;  // samples kept

  // Subscribes the counter to the scheduler's frame event for the life of the program, then resets
  // it. The subscription shares the counter, so it never outlives it.
  static void Start(const std::shared_ptr<FPSCounter>& counter);
  void Reset();
  // One frame of the given unscaled duration.
  void CountFrame(double seconds);

  int32_t CurrentFPS() const { return current_; }
  int32_t AverageFPS() const { return average_; }
  int32_t MinFPS() const { return minimum_; }
  int32_t MaxFPS() const { return maximum_; }
  const std::deque<int32_t>& Samples() const { return samples_; }
  int SampleCount() const { return static_cast<int>(samples_.size()); }

  static const engine::RecordInfo& StaticRecord();

 private:
  void TakeSample();

  double timeLeft_ = 1;
  double accumulated_ = 0;
  int64_t frames_ = 0;
  int32_t current_ = 0;
  int32_t average_ = 0;
  int32_t minimum_ = INT32_MAX;
  int32_t maximum_ = INT32_MIN;
  std::deque<int32_t> samples_;
};

}  // namespace Halcyra
