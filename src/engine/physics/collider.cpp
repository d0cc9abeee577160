/*
 * Tests a ray against one collider in its object's space and keeps a world-space box that lets ray
 * casts skip it cheaply. Each kind supplies the local box, the change check and the exact test;
 * Raycast goes through Refreshed, which rebuilds the box after a pose or shape change. Activation
 * registers the collider with Physics; deactivation, destruction and the destructor remove it.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <array>

#include "engine/core/transform.h"
#include "engine/physics/physics.h"

namespace engine {

ENGINE_DEFINE_TYPE(Collider, "engine.Collider")

Collider::~Collider() { Physics::Remove(*this); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  const Cache& cache = Refreshed();
  if (cache.empty || ray.direction.sqrMagnitude() == 0.0f) return false;
  // The map is linear, so a parameter along the mapped direction is still the world distance.
  const Matrix4x4 inverse = transform()->worldToLocalMatrix();
  const Vector3 origin = inverse.MultiplyPoint3x4(ray.origin);
  // Left unnormalised on purpose: under a scale of 2 a unit direction becomes 0.5 long, so a face
  // 1 local unit away is met at 2, its world distance.
  const Vector3 direction = inverse.MultiplyVector(ray.direction);
  float distance = 0.0f;
  Vector3 localNormal;
  if (!RaycastLocal(origin, direction, maxDistance, distance, localNormal)) return false;
  // Normals map by the inverse transpose; the hit's faces the ray.
  Vector3 normal{
      inverse(0, 0) * localNormal.x + inverse(1, 0) * localNormal.y + inverse(2, 0) * localNormal.z,
      inverse(0, 1) * localNormal.x + inverse(1, 1) * localNormal.y + inverse(2, 1) * localNormal.z,
      inverse(0, 2) * localNormal.x + inverse(1, 2) * localNormal.y + inverse(2, 2) * localNormal.z};
  normal = normal.normalized();
  if (Vector3::Dot(normal, ray.direction) > 0.0f) normal = -normal;
  hit = {ray.GetPoint(distance), normal, distance, const_cast<Collider*>(this)};
  return true;
}

const Collider::Cache& Collider::Refresh() const {
  RememberShape();
  const Transform* own = transform();
  cache_.worldPoseVersion = own->worldPoseVersion();
  const Matrix4x4 localToWorld = own->localToWorldMatrix();
  Vector3 min, max;
  LocalBox(min, max);
  // Negated so that a NaN bound counts as empty too, while a flat box (min equal to max) does not.
  // An empty cache keeps its old bounds, so readers check the flag first.
  cache_.empty = !(min.x <= max.x && min.y <= max.y && min.z <= max.z);
  if (cache_.empty) return cache_;
  cache_.boundsMin = Vector3(std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::infinity());
  cache_.boundsMax = -cache_.boundsMin;
  for (int corner = 0; corner < 8; ++corner) {
    // The bits of corner pick the sides: 5 (binary 101) takes max.x, min.y, max.z. Under rotation
    // any of the eight can be outermost.
    const Vector3 local{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
    const Vector3 world = localToWorld.MultiplyPoint3x4(local);
    cache_.boundsMin = Vector3::Min(cache_.boundsMin, world);
    cache_.boundsMax = Vector3::Max(cache_.boundsMax, world);
  }
  return cache_;
}

void Collider::HandleActivated() {
  // Makes PoseChanged true, so the next cast rebuilds a box that went unrefreshed while inactive.
  cache_.worldPoseVersion = kNoPose;
  Physics::Add(*this);
}

void Collider::HandleDeactivated() { Physics::Remove(*this); }

void Collider::HandleDestroying() { Physics::Remove(*this); }

}  // namespace engine
