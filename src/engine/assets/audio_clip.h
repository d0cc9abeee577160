#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {

// Sound as PCM samples in memory, channels interleaved, each sample -1 to 1. Nothing is played.
class AudioClip : public Object {
  ENGINE_OBJECT(AudioClip, Object)

 public:
  AudioClip() = default;
  // A silent clip of `lengthSamples` samples per channel.
  static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
  // The PCM of a WAV file (integer PCM of 8, 16, 24 or 32 bits, or 32-bit float); none with the reason
  // in `error` for anything else.
  static std::shared_ptr<AudioClip> FromWav(std::string_view bytes, std::string* error);

  int samples() const { return channels_ == 0 ? 0 : static_cast<int>(data_.size()) / channels_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Length in seconds.
  float length() const { return frequency_ == 0 ? 0.0f : static_cast<float>(samples()) / frequency_; }

  // Fills `out` with interleaved samples from sample frame `offsetSamples` on; false past the end.
  bool GetData(std::vector<float>& out, int offsetSamples) const;
  // Overwrites samples from frame `offsetSamples` on; false when they do not fit.
  bool SetData(const std::vector<float>& in, int offsetSamples);

 private:
  int channels_ = 0;
  int frequency_ = 0;
  std::vector<float> data_;
};

}  // namespace engine
