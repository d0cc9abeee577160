#pragma once

namespace engine {

// Hooks the audio layer into the frame's clock phase once it is first used: each frame the playing
// sources and then the recording microphones move on by the frame's unscaled time.
class AudioClock {
 public:
  static void Install();
};

}  // namespace engine
