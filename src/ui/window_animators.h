#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace BrumelFramework {

// Sets the animator's bool `stateName` when it starts, opening the window it animates.
class OpenWindowAnimator : public engine::Behaviour {
  ENGINE_OBJECT(OpenWindowAnimator, engine::Behaviour)

 public:
  // Saved fields.
  engine::Ref<engine::Animator> animator;
  std::string stateName;

 protected:
  void Start() override;
};

// Each click on its object (through the widget package's event listener) sets the animator's bool
// `stateName` to `state`, then flips `state`. It takes over the listener's drag and press handlers.
class UIEventFuncsAnimator : public engine::Behaviour {
  ENGINE_OBJECT(UIEventFuncsAnimator, engine::Behaviour)

 public:
  void OnClick(engine::GameObject* clicked);

  // Saved fields.
  engine::Ref<engine::Animator> animator;
  std::string stateName;
  bool state = true;

 protected:
  void Awake() override;
};

}  // namespace BrumelFramework
