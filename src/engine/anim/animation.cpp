/*
 * Plays a component's clips by moving time forward in one state per clip name. Enabling the
 * component puts it in the shared animation pass, which calls Evaluate each frame; disabling stops
 * the states and takes it out.
 */
#include "engine/anim/animation.h"

namespace engine {

namespace {

void DescribeAnimation(TypeBuilder<Animation>& type) {
  type.Field("clips", &Animation::clips)
      .Field("clip", &Animation::clip)
      .Field("playAutomatically", &Animation::playAutomatically);
}

}  // namespace

ENGINE_DEFINE_TYPE(Animation, "engine.Animation", &DescribeAnimation)

std::vector<AnimationState>& Animation::States() {
  // The flag is set before the loop because GetState calls States() again; set later, the two
  // would recurse without end. Of clips with the same name, the first gets the state.
  if (!statesMade_) {
    statesMade_ = true;
    for (const AnimationClip& each : clips) {
      if (!GetState(each.name)) states_.emplace_back(each);
    }
  }
  return states_;
}

AnimationState* Animation::GetState(std::string_view name) {
  for (AnimationState& state : States()) {
    if (state.name() == name) return &state;
  }
  return nullptr;
}

bool Animation::Play() { return !clip.empty() && Play(clip); }

bool Animation::Play(std::string_view name) {
  AnimationState* played = GetState(name);
  if (!played) return false;
  for (AnimationState& state : States()) {
    // The chosen state keeps its time, so playing it again does not restart it.
    if (&state == played) continue;
    state.enabled = false;
    state.time = 0.0f;
  }
  played->enabled = true;
  return true;
}

void Animation::Stop() {
  for (AnimationState& state : States()) {
    state.enabled = false;
    state.time = 0.0f;
  }
}

bool Animation::isPlaying() const {
  for (const AnimationState& state : states_) {
    if (state.enabled) return true;
  }
  return false;
}

bool Animation::IsPlaying(std::string_view name) const {
  for (const AnimationState& state : states_) {
    if (state.name() == name) return state.enabled;
  }
  return false;
}

void Animation::OnEnable() {
  if (playAutomatically) Play();
  AnimationPass::Instance().Add(*this);
}

void Animation::OnDisable() {
  Stop();
  AnimationPass::Instance().Remove(*this);
}

void Animation::Evaluate(float deltaTime) {
  for (AnimationState& state : states_) {
    if (!state.enabled) continue;
    state.time += deltaTime * state.speed;
    // With length 1, time 0.75, speed 2 and a delta of 0.25, time reaches 1.25, so the state stops
    // and rewinds to 0. A looping clip's time is not wrapped and keeps growing.
    if (!state.clip().loop && state.time >= state.length()) {
      state.enabled = false;
      state.time = 0.0f;
    }
  }
}

}  // namespace engine
