#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace Vesk {

// Flies its object to a target along an arc around a randomly offset centre.
class CurverMove : public engine::Behaviour {
  ENGINE_OBJECT(CurverMove, engine::Behaviour)

 public:
  // Saved fields.
  engine::Ref<engine::Transform> sunset;  // the target
  engine::Vector3 centerPy;               // random offset of the arc's centre
  engine::Vector3 center;                 // the arc's centre
  float journeyTime = 4.0f;               // seconds
  engine::Vector2 RandX;                  // ranges of the random offset in x and y
  engine::Vector2 RandY;
};

}  // namespace Vesk
