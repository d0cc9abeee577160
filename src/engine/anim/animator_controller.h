#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {

class AnimatorController;

// The hash by which animators name parameters and states: 32-bit FNV-1a of the name's UTF-8 bytes,
// the same in every run.
int AnimatorNameHash(std::string_view name);

// What a controller's parameter holds. The numbers are those content stores.
enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name;
  int nameHash = 0;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;  // also a trigger's
};

// What a transition's condition tests of one parameter.
enum class AnimatorConditionMode {
  TriggerSet,
  BoolEquals,
  IntEquals,
  IntNotEquals,
  IntGreater,
  IntLess,
  FloatGreater,
  FloatLess,
};

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::TriggerSet;
  int parameter = 0;  // index into the controller's parameters
  float floatValue = 0.0f;
  int intValue = 0;
  bool boolValue = false;
};

// Holds when every condition holds and, with an exit time, once the state's normalised time reached it.
struct AnimatorStateTransition {
  int destination = 0;  // index into the controller's states
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 0.0f;
};

struct AnimatorState {
  std::string name;
  int nameHash = 0;
  int fullPathHash = 0;
  int clip = -1;  // index into the controller's clips; -1 plays none
  float speed = 1.0f;
  // The behaviours as the controller holds them; animators play copies.
  std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
  std::vector<AnimatorStateTransition> transitions;
};

// What an animator plays: a controller, or an override of one. Immutable once made.
class RuntimeAnimatorController : public Object {
  ENGINE_OBJECT(RuntimeAnimatorController, Object)

 public:
  // The controller whose parameters, states and transitions play.
  virtual const AnimatorController* stateMachine() const = 0;
  // The clip played in place of the state machine's clip of that index; none for -1.
  virtual const AnimationClip* PlayedClip(int clipIndex) const = 0;
};

// Parameters, clips, states with their behaviours and transitions, and the default state of one layer.
class AnimatorController : public RuntimeAnimatorController {
  ENGINE_OBJECT(AnimatorController, RuntimeAnimatorController)

 public:
  struct Content {
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;
    int defaultState = -1;  // -1 only without states
  };

  AnimatorController() = default;
  explicit AnimatorController(Content content) : content_(std::move(content)) {}

  const std::vector<AnimatorControllerParameter>& parameters() const { return content_.parameters; }
  const std::vector<AnimationClip>& animationClips() const { return content_.clips; }
  const std::vector<AnimatorState>& states() const { return content_.states; }
  // Tried after the current state's own transitions; one to the current state is never taken.
  const std::vector<AnimatorStateTransition>& anyStateTransitions() const {
    return content_.anyStateTransitions;
  }
  int defaultState() const { return content_.defaultState; }

  // Indexes by name hash; -1 when there is none.
  int FindParameter(int nameHash) const;
  int FindState(int nameHash) const;
  // The first clip of that name, or none.
  const AnimationClip* FindClip(std::string_view name) const;

  const AnimatorController* stateMachine() const override { return this; }
  const AnimationClip* PlayedClip(int clipIndex) const override;

 private:
  Content content_;
};

// A controller that plays another one's states with some of its clips replaced, by clip name.
class AnimatorOverrideController : public RuntimeAnimatorController {
  ENGINE_OBJECT(AnimatorOverrideController, RuntimeAnimatorController)

 public:
  using Overrides = std::map<std::string, AnimationClip, std::less<>>;

  AnimatorOverrideController() = default;
  AnimatorOverrideController(std::shared_ptr<AnimatorController> base, Overrides overrides)
      : base_(std::move(base)), overrides_(std::move(overrides)) {}

  const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return base_; }
  const Overrides& overrides() const { return overrides_; }
  // The clip played for the base's clip of that name: its replacement, else the base clip; none for a
  // name the base lacks.
  const AnimationClip* operator[](std::string_view clipName) const;

  const AnimatorController* stateMachine() const override { return base_.get(); }
  const AnimationClip* PlayedClip(int clipIndex) const override;

 private:
  std::shared_ptr<AnimatorController> base_;
  Overrides overrides_;
};

}  // namespace engine
