#pragma once

#include <vector>

#include "base/delegate.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"

namespace Halcyra {

// The playback component on the root of an effect object. One run: an optional start delay, a play
// phase that ends at `duration`, a fade-out phase that ends at `duration` + `fadeout`, timed on the
// scaled frame time times the playback speed. Its parts, the particle systems, animators and legacy
// animations of the object and its active descendants, are gathered once and started and stopped with
// the run; a part destroyed later is skipped. The fade-out and finish events are one-shot: their
// handlers are dropped once they fired, so a caller resets, subscribes, then plays, for every run.
// A handler that throws is logged and the others still run. Main thread only.
class EffectControl : public engine::Behaviour {
  ENGINE_OBJECT(EffectControl, engine::Behaviour)

 public:
  enum class PlayState { Stopped = 0, Pending = 1, Playing = 2, Paused = 3, Fading = 4 };
  using Event = base::Delegate<void()>;

  // Saved fields; times in seconds of effect time. A looping effect never leaves its play phase by
  // itself.
  bool looping = false;
  float delay = 0.0f;
  float duration = 5.0f;
  float fadeout = 1.0f;
  float playbackSpeed = 1.0f;

  bool IsLooping() const { return looping; }
  void set_IsLooping(bool value) { looping = value; }
  bool IsPaused() const { return playState_ == PlayState::Paused; }
  bool IsStopped() const { return playState_ == PlayState::Stopped; }
  float Duration() const { return duration; }
  float Fadeout() const { return fadeout; }
  float PlaybackSpeed() const { return playbackSpeed; }
  // Also the speed of every part: particle simulation, animator, the legacy default-clip state.
  void set_PlaybackSpeed(float speed);
  PlayState playState() const { return playState_; }
  // Effect time since the last Reset.
  float elapsedTime() const { return elapsedTime_; }

  // Pending from any state (a playing run stops its parts first); the time is not rewound, so a full
  // run is Reset, subscribe, Play. The parts start in the first update that reaches the delay.
  void Play();
  // Stopped, with the parts stopped; time and handlers stay.
  void Stop();
  // Only while playing: the parts hold where they are.
  void Pause();
  // Only while paused: the parts go on at the playback speed.
  void Resume();
  // Stopped at time 0; nothing else changes.
  void Reset();

  Event FadeoutEvent;
  Event FinishEvent;

 protected:
  void Awake() override;
  void Update() override;

 private:
  template <class Part>
  struct PartList {
    std::vector<engine::Ref<Part>> parts;
    bool gathered = false;
  };

  // Each list is gathered at its first use, which also gives its parts the playback speed.
  std::vector<engine::Ref<engine::ParticleSystem>>& ParticleSystems();
  std::vector<engine::Ref<engine::Animator>>& Animators();
  std::vector<engine::Ref<engine::Animation>>& Animations();
  template <class Part>
  void Gather(PartList<Part>& list) const;
  void ApplySpeed(engine::ParticleSystem& system) const;
  void ApplySpeed(engine::Animator& animator) const;
  void ApplySpeed(engine::Animation& animation) const;
  static void SetDefaultClipSpeed(engine::Animation& animation, float speed);

  void StartParts();
  void StopParts();
  // Runs the handlers subscribed now, then drops every handler, also those added meanwhile.
  void RaiseOnce(Event& event);

  PlayState playState_ = PlayState::Stopped;
  float elapsedTime_ = 0.0f;
  PartList<engine::ParticleSystem> particleSystems_;
  PartList<engine::Animator> animators_;
  PartList<engine::Animation> animations_;
};

}  // namespace Halcyra
