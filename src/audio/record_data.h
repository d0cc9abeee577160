#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Halcyra {

// The voice recorder's settings and its two device steps: starting the microphone into a source and
// decoding a voice file into the clip that plays it. Main thread only.
class RecordData {
 public:
  static constexpr int kMicrophoneSeconds = 8;
  static constexpr int kMicrophoneFrequency = 8000;
  static constexpr int kPlaybackSamples = 240000;  // 30 seconds

  // Samples per chunk, 0 until set; a chunk must be a positive whole number of codec frames.
  static inline int32_t RecordSize = 0;
  // 0 until set; only tested for being set.
  static inline int32_t SamplingRate = 0;

  // Records the default microphone into the source's clip (8 seconds at 8000 Hz, no wrapping), muted
  // and not looping. Without a microphone, settings or a chunk size the codec takes: an error on the
  // console and false.
  static bool StartMicrophone(engine::AudioSource& audio);
  // "PlayRecordClip": the file's packets decoded one after the other into 30 seconds of mono 8000 Hz,
  // the rest silent. Damaged heads end the walk (earlier packets play); samples past the clip are
  // dropped with a warning.
  static std::shared_ptr<engine::AudioClip> DecodeFile(std::span<const uint8_t> file);
};

}  // namespace Halcyra
