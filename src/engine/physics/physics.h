#pragma once

#include <limits>
#include <vector>

#include "engine/core/math/ray.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

// Ray casts against the colliders of the objects active in the loaded scenes, tested one by one.
// A collider whose switch is off, or whose object's layer is not in the mask, is never hit; a ray
// that starts inside a box does not hit that box; mesh triangles are hit from both sides. Main thread.
class Physics {
 public:
  // Every layer but 2 ("Ignore Raycast").
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);

  // The nearest hit within maxDistance.
  static bool Raycast(const Ray& ray, RaycastHit& hit,
                      float maxDistance = std::numeric_limits<float>::infinity(),
                      int layerMask = kDefaultRaycastLayers);
  // Every hit within maxDistance, one a collider, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                            float maxDistance = std::numeric_limits<float>::infinity(),
                                            int layerMask = kDefaultRaycastLayers);

 private:
  friend class Collider;
  static void Add(Collider& collider);
  static void Remove(Collider& collider);
  // Calls found(hit) for each collider the ray hits within maxDistance, nearest hit of each; found
  // returns the distance still of interest.
  template <class Found>
  static void Cast(const Ray& ray, float maxDistance, int layerMask, Found&& found);
  // Makes the caches of the colliders whose transform moved again.
  template <class Kind>
  static void RefreshMoved(const std::vector<Kind*>& colliders);
  template <class Kind, class Found>
  static void CastAt(const std::vector<Kind*>& colliders, const Ray& ray, float& maxDistance, int layerMask,
                     Found& found);
};

}  // namespace engine
