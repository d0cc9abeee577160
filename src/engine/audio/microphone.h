#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

// The device's microphones, simulated. There are as many as the host setting "audio.microphones" says
// (default 1), named "Microphone 1", "Microphone 2", ...; an empty name means the first.
//
// A recording fills a mono clip: each frame's clock phase advances the write position by the frame's
// unscaled time times the frequency, writing the samples of the WAV file that "audio.microphoneInput"
// names (its first channel, looped, taken at the recording's rate) or silence without one. A looping
// recording wraps to the clip's start; another ends at the clip's end. Tests can also write samples and
// set the position themselves.
class Microphone {
 public:
  static std::vector<std::string> devices();

  // A silent mono clip named "Microphone" of lengthSec × frequency samples that the recording fills; a
  // recording the device was making ends. None, with a console error, for an unknown device, a length
  // outside 1 to 3600 seconds or a frequency outside 1 to 192000 Hz.
  static std::shared_ptr<AudioClip> Start(const std::string& deviceName, bool loop, int lengthSec,
                                          int frequency);
  static void End(const std::string& deviceName);
  static bool IsRecording(const std::string& deviceName);
  // The next sample the recording writes; 0 when the device is not recording.
  static int GetPosition(const std::string& deviceName);

  // For tests: writes samples at the position of the device's recording as the frames would, and moves
  // the position without writing (clamped to the clip). Both do nothing when the device is not recording.
  static void Feed(const std::string& deviceName, const std::vector<float>& samples);
  static void SetPosition(const std::string& deviceName, int position);

  // Moves every recording on by the given seconds; the engine's clock phase runs it.
  static void Advance(double seconds);
};

}  // namespace engine
