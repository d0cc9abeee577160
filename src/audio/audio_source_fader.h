#pragma once

#include "engine/core/ref.h"

namespace engine {
class AudioSource;
}

namespace Halcyra {

// Plays a source after a delay, fading it in from the play call and out from the stop call. Times are
// real seconds since start-up (engine::Time::realtimeSinceStartup), whatever the time scale.
class AudioSourceFader {
 public:
  explicit AudioSourceFader(engine::AudioSource* source) : source_(source) {}

  // Starts the fade-in now and plays after the delay; the source's current volume is the full one.
  void Play();
  // Fades out from now, or stops at once without a fade-out time.
  void Stop();
  // Sets this frame's volume; ends a fade-out that has run its time by stopping the source. When both
  // fades run, the fade-in's volume is the one that stays.
  void Update();
  // Lets go of the source; the fader then does nothing.
  void Detach() { source_.reset(); }

  float Delay() const { return delay_; }
  void SetDelay(float seconds) { delay_ = seconds; }
  float FadeIn() const { return fadeIn_; }
  void SetFadeIn(float seconds) { fadeIn_ = seconds; }
  float FadeOut() const { return fadeOut_; }
  void SetFadeOut(float seconds) { fadeOut_ = seconds; }

  bool IsPlaying() const;
  // The source's play position and its clip's length, in seconds (0 without them).
  float Time() const;
  float Length() const;
  // A fade-out runs.
  bool IsStopping() const { return fadeOutStart_ != kNone; }

 private:
  static constexpr double kNone = -1;

  engine::Ref<engine::AudioSource> source_;
  float delay_ = 0;
  float fadeIn_ = 0;
  float fadeOut_ = 0;
  double fadeInStart_ = kNone;
  double fadeOutStart_ = kNone;
  float baseVolume_ = 1;
};

}  // namespace Halcyra
