#pragma once

#include <functional>

#include "engine/core/behaviour.h"

namespace engine {
class Transform;
}

namespace widgets {

// Centres the scroll view on or above its object on a transform: CenterOn springs the view's panel
// (SpringPanel, strength 8) so that the transform comes to the middle of the clip region, along the
// view's movement, then runs onFinished (none runs nothing). Without a scroll view it does nothing.
class UICenterOnChild : public engine::Behaviour {
  ENGINE_OBJECT(UICenterOnChild, engine::Behaviour)

 public:
  static constexpr float kSpringStrength = 8.0f;

  // Runs when a centring movement ends; the one set when it ends runs.
  std::function<void()> onFinished;

  void CenterOn(const engine::Transform& target);
};

}  // namespace widgets
