#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/main_thread.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/ray_box.h"

namespace engine {
namespace {

// The colliders of active objects, in the order they became active.
std::vector<Collider*>& Colliders() {
  static std::vector<Collider*> colliders;
  return colliders;
}

}  // namespace

void Physics::Add(Collider& collider) {
  if (std::find(Colliders().begin(), Colliders().end(), &collider) == Colliders().end()) {
    Colliders().push_back(&collider);
  }
}

void Physics::Remove(Collider& collider) { std::erase(Colliders(), &collider); }

template <class Found>
void Physics::Cast(const Ray& ray, float maxDistance, int layerMask, Found&& found) {
  ENGINE_ASSERT_MAIN_THREAD("Physics::Raycast");
  if (ray.direction.sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return;
  for (Collider* collider : Colliders()) {
    const Collider::Cache& cache = collider->Refreshed();
    float enter = 0.0f, leave = 0.0f;
    if (cache.empty ||
        !ray_box::Slabs(ray.origin, ray.direction, cache.boundsMin, cache.boundsMax, enter, leave) ||
        leave < 0.0f || enter > maxDistance) {
      continue;
    }
    if (!collider->colliderEnabled() || (layerMask & (1 << collider->gameObject()->layer())) == 0) continue;
    RaycastHit hit;
    if (collider->Raycast(ray, hit, maxDistance)) maxDistance = found(hit);
  }
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  bool any = false;
  Cast(ray, maxDistance, layerMask, [&](const RaycastHit& found) {
    if (!any || found.distance < hit.distance) hit = found;
    any = true;
    return hit.distance;
  });
  return any;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  Cast(ray, maxDistance, layerMask, [&](const RaycastHit& found) {
    hits.push_back(found);
    return maxDistance;
  });
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

}  // namespace engine
