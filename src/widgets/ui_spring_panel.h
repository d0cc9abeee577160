#pragma once

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/math/vector3.h"

namespace engine {
class GameObject;
}

namespace widgets {

// Moves its object's local position to a target with a spring motion, on unscaled time: each frame
// the rest of the way shrinks by exp(-strength * dt). A panel on the object keeps its clipped view
// where it was, as a scroll does (the clip offset moves back as much as the object moves, which runs
// the panel's clip-moved callback). Within 0.01 of the target it snaps onto it, disables itself and
// runs its finished callback.
class SpringPanel : public engine::Behaviour {
  ENGINE_OBJECT(SpringPanel, engine::Behaviour)

 public:
  // Saved fields.
  engine::Vector3 target;
  float strength = 10.0f;

  // Runs once when the movement ends; Begin clears it.
  std::function<void()> onFinished;

  // Springs the object to the local target: adds a spring panel when it has none and enables it.
  // Throws std::invalid_argument, changing nothing, for no object, a target or strength that is not
  // finite, or a negative strength (the motion would run away).
  static SpringPanel* Begin(engine::GameObject* object, engine::Vector3 target, float strength);

 protected:
  void Update() override;
};

}  // namespace widgets
