#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/main_thread.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/ray_box.h"

namespace engine {
namespace {

// The colliders of active objects, by kind, each in the order they became active. Kept apart so
// that the ray casts test each kind's shape without a virtual call.
struct Registry {
  std::vector<BoxCollider*> boxes;
  std::vector<MeshCollider*> meshes;
  // Transform::poseVersion() when the caches of all these colliders last matched their poses: while
  // it reads the same, no transform moved and the ray casts check only the shapes.
  std::uint64_t posesCheckedAt = std::numeric_limits<std::uint64_t>::max();
};

Registry& Colliders() {
  static Registry colliders;
  return colliders;
}

template <class Kind>
void AddOnce(std::vector<Kind*>& list, Kind* collider) {
  if (collider && std::find(list.begin(), list.end(), collider) == list.end()) list.push_back(collider);
}

}  // namespace

void Physics::Add(Collider& collider) {
  AddOnce(Colliders().boxes, dynamic_cast<BoxCollider*>(&collider));
  AddOnce(Colliders().meshes, dynamic_cast<MeshCollider*>(&collider));
  Colliders().posesCheckedAt = std::numeric_limits<std::uint64_t>::max();
}

void Physics::Remove(Collider& collider) {
  std::erase(Colliders().boxes, &collider);
  std::erase(Colliders().meshes, &collider);
}

template <class Kind>
void Physics::RefreshMoved(const std::vector<Kind*>& colliders) {
  for (Kind* collider : colliders) {
    if (collider->PoseChanged()) collider->Refresh();
  }
}

// The shape check and the box test come first, inline; the switch, the layer and the exact shape
// only for the colliders whose box the ray meets.
template <class Kind, class Found>
void Physics::CastAt(const std::vector<Kind*>& colliders, const Ray& ray, float& maxDistance, int layerMask,
                     Found& found) {
  const ray_box::RayQuery query(ray.origin, ray.direction);
  for (Kind* collider : colliders) {
    const Collider::Cache& cache = collider->Kind::ShapeChanged() ? collider->Refresh() : collider->cache();
    if (cache.empty || !query.Meets(cache.boundsMin, cache.boundsMax, maxDistance)) continue;
    if (!collider->enabled || (layerMask & (1 << collider->gameObject()->layer())) == 0) continue;
    RaycastHit hit;
    if (collider->Raycast(ray, hit, maxDistance)) maxDistance = found(hit);
  }
}

template <class Found>
void Physics::Cast(const Ray& ray, float maxDistance, int layerMask, Found&& found) {
  ENGINE_ASSERT_MAIN_THREAD("Physics::Raycast");
  if (ray.direction.sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return;
  Registry& colliders = Colliders();
  if (colliders.posesCheckedAt != Transform::poseVersion()) {
    RefreshMoved(colliders.boxes);
    RefreshMoved(colliders.meshes);
    colliders.posesCheckedAt = Transform::poseVersion();
  }
  CastAt(colliders.boxes, ray, maxDistance, layerMask, found);
  CastAt(colliders.meshes, ray, maxDistance, layerMask, found);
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
