/*
 * Adds one AdvanceClocks hook for the whole program. The static initialiser runs once, so Install
 * can be called on every play without advancing the audio twice a frame.
 */
#include "engine/audio/audio_clock.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace engine {

void AudioClock::Install() {
  static const bool installed = [] {
    Engine::Instance().AddPhaseHook(FramePhase::AdvanceClocks, [] {
      const double seconds = Time::unscaledDeltaTime();
      AudioSource::AdvancePlaying(seconds);
      Microphone::Advance(seconds);
    });
    return true;
  }();
  (void)installed;
}

}  // namespace engine
