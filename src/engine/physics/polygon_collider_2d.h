#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math/vector2.h"

namespace engine {

// A flat polygon in its object's x-y plane (points in the object's space, moved by the offset) that
// answers whether a world point lies inside it. Points on no polygon (fewer than three) hold nothing.
class PolygonCollider2D : public Behaviour {
  ENGINE_OBJECT(PolygonCollider2D, Behaviour)

 public:
  bool OverlapPoint(Vector2 worldPoint) const;

  // Saved fields.
  std::vector<Vector2> points;
  Vector2 offset;
};

}  // namespace engine
