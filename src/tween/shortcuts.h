#pragma once

#include <functional>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/vector3.h"
#include "tween/tween.h"
#include "tween/tween_enums.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

// Ways to make a tween. Each reads its start value at the tween's first step and writes its exact end
// value when the tween completes. The transform tweens target their transform; the others target the
// object given (none: no object ends them).
namespace tween {

// A value read and written through a getter and a setter.
Tween To(engine::Object* target, std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration);
Tween To(engine::Object* target, std::function<engine::Vector3()> getter,
         std::function<void(engine::Vector3)> setter, engine::Vector3 end, float duration);
// The alpha of a colour: at every step the colour is read, its alpha replaced and written back, so
// the other channels stay as they are then.
Tween ToAlpha(engine::Object* target, std::function<engine::Color()> getter,
              std::function<void(const engine::Color&)> setter, float end, float duration);

// World position, local position and local scale, to end (no snapping to whole units).
Tween Move(engine::Transform& transform, engine::Vector3 end, float duration);
Tween LocalMove(engine::Transform& transform, engine::Vector3 end, float duration);
Tween Scale(engine::Transform& transform, engine::Vector3 end, float duration);
// The local rotation, to the Euler angles end in the mode (docs/tweens.md); a mode outside the
// table turns as FastBeyond360.
Tween LocalRotate(engine::Transform& transform, engine::Vector3 endAngles, float duration,
                  RotateMode mode = RotateMode::Fast);
// The local position along a path from where the transform stands through the points, in its
// parent's space, at constant speed; a first point equal to the start adds nothing.
Tween LocalPath(engine::Transform& transform, std::vector<engine::Vector3> points, float duration,
                PathType type = PathType::Linear);

}  // namespace tween
