#pragma once

#include <cstring>

#include "engine/core/math/bounds.h"
#include "engine/core/math/vector3.h"
#include "engine/physics/collider.h"

namespace engine {

// A box-shaped collider: a box of the object's space, turned and scaled with the object.
class BoxCollider : public Collider {
  ENGINE_OBJECT(BoxCollider, Collider)

  // Saved fields.
  Vector3 center;                  // in the object's local space
  Vector3 size{1.0f, 1.0f, 1.0f};  // in the object's local space
  bool enabled = true;

  // The world-space axis-aligned box around the transformed box.
  Bounds bounds() const;
  // The point of the box nearest to point (point itself when inside).
  Vector3 ClosestPoint(Vector3 point) const;

  bool colliderEnabled() const override { return enabled; }

 protected:
  void LocalBox(Vector3& min, Vector3& max) const override;
  // Bit for bit, so that no change is too small to count and a NaN is no change from itself.
  bool ShapeChanged() const override {
    return std::memcmp(&center, &cachedCenter_, sizeof center) != 0 ||
           std::memcmp(&size, &cachedSize_, sizeof size) != 0;
  }
  void RememberShape() const override;
  bool RaycastLocal(Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                    Vector3& localNormal) const override;

 private:
  friend class Physics;

  mutable Vector3 cachedCenter_;
  mutable Vector3 cachedSize_;
};

}  // namespace engine
