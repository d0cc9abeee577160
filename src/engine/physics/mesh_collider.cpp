/*
 * Gives a collider the shape of a mesh: its bounds serve as the local box, and its triangles are
 * tested one by one for the exact hit. The mesh pointer and version remembered with the cache tell
 * the base class when the box must be rebuilt.
 */
#include "engine/physics/mesh_collider.h"

namespace engine {

namespace {

void DescribeMeshCollider(TypeBuilder<MeshCollider>& type) {
  type.Field("sharedMesh", &MeshCollider::sharedMesh).Field("enabled", &MeshCollider::enabled);
}

}  // namespace

ENGINE_DEFINE_TYPE(MeshCollider, "engine.MeshCollider", &DescribeMeshCollider)

void MeshCollider::LocalBox(Vector3& min, Vector3& max) const {
  // A min above max on each axis is how Refresh recognises a collider with nothing to hit.
  if (!sharedMesh || sharedMesh->triangles().empty()) {
    min = Vector3::one;
    max = Vector3::zero;
    return;
  }
  min = sharedMesh->bounds().min();
  max = sharedMesh->bounds().max();
}

bool MeshCollider::ShapeChanged() const {
  // The pointer catches a swapped mesh, the version a mesh changed in place; two null pointers
  // count as unchanged.
  return cachedMesh_ != sharedMesh || (sharedMesh && sharedMesh->version() != cachedVersion_);
}

void MeshCollider::RememberShape() const {
  cachedMesh_ = sharedMesh;
  cachedVersion_ = sharedMesh ? sharedMesh->version() : 0;
}

// Each triangle in turn (Moller-Trumbore), from either side.
bool MeshCollider::RaycastLocal(Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                                Vector3& localNormal) const {
  if (!sharedMesh) return false;
  const std::vector<Vector3>& vertices = sharedMesh->vertices();
  const std::vector<int>& triangles = sharedMesh->triangles();
  bool hit = false;
  float nearest = maxDistance;
  // Written as i + 2 so that leftover indices are ignored (7 indices give two triangles) and an
  // empty list does not wrap below zero.
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vector3 a = vertices[triangles[i]], b = vertices[triangles[i + 1]], c = vertices[triangles[i + 2]];
    const Vector3 ab = b - a, ac = c - a;
    const Vector3 p = Vector3::Cross(direction, ac);
    const float determinant = Vector3::Dot(ab, p);
    // Zero means the ray runs parallel to the triangle or the triangle has no area; the sign is
    // not tested, which lets both sides be hit.
    if (determinant == 0.0f) continue;
    const float inverse = 1.0f / determinant;
    const Vector3 s = origin - a;
    const float u = Vector3::Dot(s, p) * inverse;
    if (u < 0.0f || u > 1.0f) continue;
    const Vector3 q = Vector3::Cross(s, ab);
    const float v = Vector3::Dot(direction, q) * inverse;
    // u and v weigh corners b and c; 0.7 and 0.5 sum to 1.2, beyond the edge between them.
    if (v < 0.0f || u + v > 1.0f) continue;
    const float t = Vector3::Dot(ac, q) * inverse;
    if (t < 0.0f || t > nearest) continue;
    nearest = t;
    // Its length and side depend on the triangle's size and winding; Collider::Raycast normalises
    // it and turns it towards the ray.
    localNormal = Vector3::Cross(ab, ac);
    hit = true;
  }
  if (hit) distance = nearest;
  return hit;
}

}  // namespace engine
