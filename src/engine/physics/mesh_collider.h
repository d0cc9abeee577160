#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"

namespace engine {

// A collider made of a mesh's triangles, placed by the object's transform. Its triangles are hit from
// both sides; without a mesh it is never hit.
class MeshCollider : public Collider {
  ENGINE_OBJECT(MeshCollider, Collider)

  // Saved fields.
  std::shared_ptr<Mesh> sharedMesh;
  bool enabled = true;

  bool colliderEnabled() const override { return enabled; }

 protected:
  void LocalBox(Vector3& min, Vector3& max) const override;
  bool ShapeChanged() const override;
  void RememberShape() const override;
  bool RaycastLocal(Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                    Vector3& localNormal) const override;

 private:
  friend class Physics;

  // Held, so that a new mesh never takes the address of the one the cache was made from.
  mutable std::shared_ptr<const Mesh> cachedMesh_;
  mutable std::uint64_t cachedVersion_ = 0;
};

}  // namespace engine
