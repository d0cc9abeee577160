#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/component.h"
#include "engine/core/math/ray.h"
#include "engine/core/math/vector3.h"
#include "engine/core/transform.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

// A shape that rays hit, placed by its object's transform, on its object's layer. Only colliders of
// objects active in a loaded scene take part in the ray casts (Physics); each kind has its own
// enabled switch.
class Collider : public Component {
  ENGINE_OBJECT(Collider, Component)
  ~Collider() override;

  // Whether the switch of its kind lets rays hit it.
  virtual bool colliderEnabled() const = 0;
  // The nearest place within maxDistance where a world-space ray meets the shape, whatever the
  // switch and the layer.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

 protected:
  // The shape's box in its object's space (empty, with no shape, for an extent below zero).
  virtual void LocalBox(Vector3& min, Vector3& max) const = 0;
  // Whether the shape changed since the cache was made, and remembering it as the cache's.
  virtual bool ShapeChanged() const = 0;
  virtual void RememberShape() const = 0;
  // The nearest hit of a ray in the object's space: origin and a direction whose parameter is the
  // world distance.
  virtual bool RaycastLocal(Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                            Vector3& localNormal) const = 0;

  void HandleActivated() override;
  void HandleDeactivated() override;
  void HandleDestroying() override;

 private:
  friend class Physics;

  // World-space data of the ray casts: the box around the shape in the world, made again when the
  // transform's world pose or the shape changed. What every ray reads comes last, next to the shape
  // fields of the kinds, so that a test touches few cache lines.
  struct Cache {
    std::uint64_t worldPoseVersion = kNoPose;  // the transform's, when the cache was made
    Vector3 boundsMin;
    Vector3 boundsMax;
    bool empty = true;
  };
  static constexpr std::uint64_t kNoPose = std::numeric_limits<std::uint64_t>::max();

  bool PoseChanged() const { return cache_.worldPoseVersion != transform()->worldPoseVersion(); }
  // The cache, made again first when the transform or the shape changed since.
  const Cache& Refreshed() const { return PoseChanged() || ShapeChanged() ? Refresh() : cache_; }
  const Cache& Refresh() const;
  const Cache& cache() const { return cache_; }

  mutable Cache cache_;
};

}  // namespace engine
