#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "support/built_content.h"
#include "support/wav_bytes.h"

namespace audio_testing {

// Clips in the bundle "clips" (each a tone at 8000 Hz: "hit" 0.25 s, "theme1" and "theme2" 2 s), audio
// items each in the bundle of its resource path ("Sounds/Hit.asset", "Music/One.asset" looping with a
// half-second fade-out, "Music/Two.asset" looping), a mixer group at "Music/Group.asset", and the level
// "Game" holding the game audio manager and an audio listener.
class AudioContent : public testing_support::BuiltContentEnvironment {
  void WriteSources() override {
    Source("bundles/Clips/hit.wav", Tone(2000));
    Source("bundles/Clips/theme1.wav", Tone(16000));
    Source("bundles/Clips/theme2.wav", Tone(16000));
    Source("bundles/Sounds/Hit.asset/Hit.asset", Item(0, "hit.wav", 0));
    Source("bundles/Music/One.asset/One.asset", Item(3, "theme1.wav", 0.5f));
    Source("bundles/Music/Two.asset/Two.asset", Item(3, "theme2.wav", 0));
    Source("bundles/Music/Group.asset/Group.asset", R"({"type": "AudioMixerGroup"})");
    Source("bundles/Levels/Game/Game.scene", R"({"format": "halcyra-scene", "version": 1, "objects": [
      {"name": "Audio", "components": [{"type": "Vesk.AudioManager"}, {"type": "engine.AudioListener"}]}]})");
    Source("scenes/Boot.scene", R"({"format": "halcyra-scene", "version": 1, "objects": []})");
  }

  static std::string Tone(int samples) {
    std::vector<int16_t> pcm(static_cast<size_t>(samples));
    for (int i = 0; i < samples; ++i)
      pcm[static_cast<size_t>(i)] = static_cast<int16_t>(8000 * std::sin(i * 0.1));
    return testing_support::Wav16(1, 8000, pcm);
  }
  static std::string Item(int mode, const std::string& clip, float fadeOut) {
    return R"({"type": "Halcyra.AudioItem", "fields": {"playMode": )" + std::to_string(mode) +
           R"(, "subItems": [{"audioClip": {"$bundle": "clips", "$asset": ")" + clip +
           R"("}, "fadeOutTime": )" + std::to_string(fadeOut) + "}]}}";
  }
};

}  // namespace audio_testing
