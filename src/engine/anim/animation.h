#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_pass.h"
#include "engine/core/behaviour.h"

namespace engine {

// The playback of one clip of a legacy animation.
class AnimationState {
 public:
  explicit AnimationState(AnimationClip clip) : clip_(std::move(clip)) {}

  const std::string& name() const { return clip_.name; }
  const AnimationClip& clip() const { return clip_; }
  float length() const { return AnimationClip::CycleLength(&clip_); }
  // Playing; the animator pass advances the time of enabled states.
  bool enabled = false;
  float speed = 1.0f;
  float time = 0.0f;  // seconds since it began
  float normalizedTime() const { return time / length(); }

 private:
  AnimationClip clip_;
};

// The legacy animation component: a list of clips with one state each, a default clip, and whether it
// plays that clip by itself when it becomes enabled and active. One clip plays at a time. The
// animator pass advances the playing state by the scaled delta × its speed; a clip that does not loop
// stops at its end (and rewinds). Disabling stops it.
class Animation : public Behaviour {
  ENGINE_OBJECT(Animation, Behaviour)

 public:
  // Saved fields.
  std::vector<AnimationClip> clips;
  std::string clip;  // the default clip's name; empty for none
  bool playAutomatically = true;

  // Plays the default clip; false when it has no state.
  bool Play();
  // Plays the named clip (one already playing goes on) and stops the others; false, changing nothing,
  // for a clip the component lacks.
  bool Play(std::string_view name);
  // Stops every state and rewinds it.
  void Stop();
  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;
  // The state of the named clip, made from the clips at first use; none for a clip the component lacks.
  AnimationState* GetState(std::string_view name);
  AnimationState* operator[](std::string_view name) { return GetState(name); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationPass;

  std::vector<AnimationState>& States();
  void Evaluate(float deltaTime);

  std::vector<AnimationState> states_;
  bool statesMade_ = false;
  AnimationPassEntry pass_;
};

}  // namespace engine
