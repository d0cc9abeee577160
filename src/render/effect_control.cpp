/*
 * Runs an effect as a state machine that Update advances: Pending until the delay, Playing until
 * the duration, Fading until the fade-out is over, then Stopped. Play only arms a run; Update
 * starts the parts, stops them and raises the two events. The part lists are filled on demand by
 * their accessors, so the first operation that needs a list also pays for the search. All phases
 * share one clock, which goes back to zero only in Reset.
 */
#include "render/effect_control.h"

#include <exception>
#include <memory>

#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace Halcyra {

namespace {

void DescribeEffectControl(engine::TypeBuilder<EffectControl>& type) {
  type.Field("looping", &EffectControl::looping)
      .Field("delay", &EffectControl::delay)
      .Field("duration", &EffectControl::duration)
      .Field("fadeout", &EffectControl::fadeout)
      .Field("playbackSpeed", &EffectControl::playbackSpeed);
}

// Deactivating and activating again restarts an animator from its default state, and a legacy
// animation that plays by itself from its default clip.
void Restart(engine::GameObject& object) {
  object.SetActive(false);
  object.SetActive(true);
}

template <class Part, class Action>
void ForEachLive(const std::vector<engine::Ref<Part>>& parts, Action&& action) {
  for (const engine::Ref<Part>& part : parts) {
    if (Part* live = part.get()) action(*live);
  }
}

}  // namespace

ENGINE_DEFINE_TYPE(EffectControl, "Halcyra.EffectControl", &DescribeEffectControl)

void EffectControl::Awake() {
  // The particle systems are known from creation on, at the speed they were made with.
  if (!particleSystems_.gathered) Gather(particleSystems_);
}

template <class Part>
void EffectControl::Gather(PartList<Part>& list) const {
  // Set even when nothing is found, so an object without such parts is not searched again at each
  // use. Parts inactive at the time of the search stay out of the list for good.
  list.gathered = true;
  for (Part* part : GetComponentsInChildren<Part>(false)) list.parts.emplace_back(part);
}

std::vector<engine::Ref<engine::ParticleSystem>>& EffectControl::ParticleSystems() {
  // Once Awake has gathered the list this branch is skipped, so the systems keep the speed they
  // were made with until set_PlaybackSpeed is called.
  if (!particleSystems_.gathered) {
    Gather(particleSystems_);
    ForEachLive(particleSystems_.parts, [this](engine::ParticleSystem& system) { ApplySpeed(system); });
  }
  return particleSystems_.parts;
}

std::vector<engine::Ref<engine::Animator>>& EffectControl::Animators() {
  if (!animators_.gathered) {
    Gather(animators_);
    ForEachLive(animators_.parts, [this](engine::Animator& animator) { ApplySpeed(animator); });
  }
  return animators_.parts;
}

std::vector<engine::Ref<engine::Animation>>& EffectControl::Animations() {
  if (!animations_.gathered) {
    Gather(animations_);
    ForEachLive(animations_.parts, [this](engine::Animation& animation) { ApplySpeed(animation); });
  }
  return animations_.parts;
}

void EffectControl::ApplySpeed(engine::ParticleSystem& system) const {
  system.main.simulationSpeed = playbackSpeed;
}

void EffectControl::ApplySpeed(engine::Animator& animator) const { animator.set_speed(playbackSpeed); }

void EffectControl::ApplySpeed(engine::Animation& animation) const {
  SetDefaultClipSpeed(animation, playbackSpeed);
}

void EffectControl::SetDefaultClipSpeed(engine::Animation& animation, float speed) {
  // Without a default clip there is no state to scale; a clip name that yields no state is passed
  // over as well.
  if (animation.clip.empty()) return;
  if (engine::AnimationState* state = animation.GetState(animation.clip)) state->speed = speed;
}

void EffectControl::set_PlaybackSpeed(float speed) {
  // Stored first, because ApplySpeed reads the field, also for lists that the accessors below
  // gather only now.
  playbackSpeed = speed;
  ForEachLive(ParticleSystems(), [this](engine::ParticleSystem& system) { ApplySpeed(system); });
  ForEachLive(Animators(), [this](engine::Animator& animator) { ApplySpeed(animator); });
  ForEachLive(Animations(), [this](engine::Animation& animation) { ApplySpeed(animation); });
}

void EffectControl::StartParts() {
  ForEachLive(ParticleSystems(), [](engine::ParticleSystem& system) { system.Play(false); });
  ForEachLive(Animators(), [](engine::Animator& animator) { Restart(*animator.gameObject()); });
  ForEachLive(Animations(), [](engine::Animation& animation) {
    // Reactivating the object starts only an animation that plays by itself; the others need an
    // explicit Play.
    if (animation.playAutomatically) {
      Restart(*animation.gameObject());
    } else {
      animation.Stop();
      animation.Play();
    }
  });
}

void EffectControl::StopParts() {
  ForEachLive(ParticleSystems(), [](engine::ParticleSystem& system) {
    // Only emission ends here, so particles already out live on into the fade-out phase.
    system.Stop(false, engine::ParticleSystemStopBehavior::StopEmitting);
  });
  // Animators vanish at once instead of fading; StartParts brings their objects back through
  // Restart.
  ForEachLive(Animators(), [](engine::Animator& animator) { animator.gameObject()->SetActive(false); });
  ForEachLive(Animations(), [](engine::Animation& animation) {
    if (animation.playAutomatically) {
      animation.gameObject()->SetActive(false);
    } else {
      animation.Stop();
    }
  });
}

void EffectControl::Play() {
  // The clock runs on from the previous run. With delay 0, duration 5 and fadeout 1, a Play at
  // elapsed time 6 without a Reset starts the parts, stops them and raises both events within a
  // single update.
  if (playState_ == PlayState::Playing) Stop();
  playState_ = PlayState::Pending;
}

void EffectControl::Stop() {
  // Neither event is raised, as that happens only in Update's own transitions.
  playState_ = PlayState::Stopped;
  StopParts();
}

void EffectControl::Pause() {
  // A pending or fading run cannot be paused; its clock goes on.
  if (playState_ != PlayState::Playing) return;
  ForEachLive(ParticleSystems(), [](engine::ParticleSystem& system) { system.Pause(false); });
  // Freezes the animator but leaves playbackSpeed alone, so that Resume can restore it.
  ForEachLive(Animators(), [](engine::Animator& animator) { animator.set_speed(0.0f); });
  ForEachLive(Animations(), [](engine::Animation& animation) { SetDefaultClipSpeed(animation, 0.0f); });
  playState_ = PlayState::Paused;
}

void EffectControl::Resume() {
  if (playState_ != PlayState::Paused) return;
  ForEachLive(ParticleSystems(), [](engine::ParticleSystem& system) { system.Play(false); });
  ForEachLive(Animators(), [this](engine::Animator& animator) { ApplySpeed(animator); });
  ForEachLive(Animations(), [this](engine::Animation& animation) { ApplySpeed(animation); });
  playState_ = PlayState::Playing;
}

void EffectControl::Reset() {
  playState_ = PlayState::Stopped;
  elapsedTime_ = 0.0f;
}

void EffectControl::RaiseOnce(Event& event) {
  if (event.Empty()) return;
  for (const Event::Handler& handler : *event.Snapshot()) {
    try {
      handler.function();
    } catch (...) {
      engine::Debug::LogException(std::current_exception(), this);
    }
  }
  // Touches a member after the handlers ran, so the caller must keep this object alive even if one
  // of them destroyed it; Update holds a shared pointer for that.
  event.Clear();
}

void EffectControl::Update() {
  // Most pooled effects sit here.
  if (playState_ == PlayState::Stopped || playState_ == PlayState::Paused) return;
  // Delay, duration and fadeout thus count effect time: at speed 2 a duration of 5 passes in 2.5
  // seconds of frame time.
  elapsedTime_ += engine::Time::deltaTime() * playbackSpeed;
  if (playState_ == PlayState::Pending && elapsedTime_ >= delay) {
    StartParts();
    playState_ = PlayState::Playing;
  }
  // Tested after the start step, so a looping effect still waits for its delay. Switched on during
  // the fade-out, looping holds back the finish event.
  if (looping) return;
  // Handlers may give the effect back to its pool, or destroy it.
  if (playState_ == PlayState::Playing) {
    if (elapsedTime_ < duration) return;
    std::shared_ptr<engine::Object> keepAlive = shared_from_this();
    StopParts();
    playState_ = PlayState::Fading;
    RaiseOnce(FadeoutEvent);
    // A handler that called Stop, Reset or Play has ended this run, so the finish check must not
    // follow.
    if (playState_ != PlayState::Fading) return;
  }
  // Checked in the same update as the step above, so a fadeout of 0 or one long frame can raise
  // both events together.
  if (playState_ == PlayState::Fading && elapsedTime_ >= duration + fadeout) {
    std::shared_ptr<engine::Object> keepAlive = shared_from_this();
    // Set before the handlers run, so that a Play called by one of them is not overwritten.
    playState_ = PlayState::Stopped;
    RaiseOnce(FinishEvent);
  }
}

}  // namespace Halcyra
