#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"

namespace engine {

class GameObject;

// Position, rotation and scale of a game object, relative to its parent, and its place in the
// hierarchy. Every game object has exactly one, its first component.
class Transform final : public Component {
  ENGINE_OBJECT(Transform, Component)

  Transform* parent() const { return parent_; }
  // Moves the object under parent (nullptr: to the roots of its scene), as the last child. With
  // worldPositionStays the world position, rotation and scale are kept, else the local ones.
  // A parent inside the object's own subtree is refused with a console error.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  void set_parent(Transform* parent) { SetParent(parent, true); }
  Transform* root() const;

  int childCount() const { return static_cast<int>(children_.size()); }
  // The child at index, or nullptr outside 0..childCount-1.
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Whether this is parent or lies below it.
  bool IsChildOf(const Transform* parent) const;
  // The descendant at a "/"-separated path of child names ("Panel/Button"), first match in sibling
  // order at each step; nullptr when there is none. An empty path names this transform.
  Transform* Find(std::string_view path) const;

  Vector3 localPosition() const { return localPosition_; }
  void set_localPosition(Vector3 position) {
    localPosition_ = position;
    PoseChanged();
  }
  Quaternion localRotation() const { return localRotation_; }
  void set_localRotation(Quaternion rotation) {
    localRotation_ = rotation;
    PoseChanged();
  }
  Vector3 localScale() const { return localScale_; }
  void set_localScale(Vector3 scale) {
    localScale_ = scale;
    PoseChanged();
  }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void set_localEulerAngles(Vector3 degrees) { set_localRotation(Quaternion::Euler(degrees)); }

  Vector3 position() const { return parent_ ? world().position : localPosition_; }
  void set_position(Vector3 position);
  Quaternion rotation() const { return parent_ ? world().rotation : localRotation_; }
  void set_rotation(Quaternion rotation);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void set_eulerAngles(Vector3 degrees) { set_rotation(Quaternion::Euler(degrees)); }
  // The world scale, product of the local scales up the hierarchy (exact without rotated skew).
  Vector3 lossyScale() const { return parent_ ? world().lossyScale : localScale_; }

  Vector3 forward() const;
  Vector3 right() const;
  Vector3 up() const;
  // Turns the object so that its forward is the direction, with the world's up as up.
  void set_forward(Vector3 direction);
  // Turn the object by the shortest rotation from the world's up (right) axis onto the direction.
  void set_up(Vector3 direction);
  void set_right(Vector3 direction);
  // Turns the object by angle degrees about an axis of its own space.
  void Rotate(Vector3 axis, float angle);

  // Goes up whenever any transform's local position, rotation, scale or parent changes: one check
  // tells caches of world-space data that nothing anywhere moved.
  static std::uint64_t poseVersion() { return poseVersion_; }
  // Changes whenever this transform's world pose may have changed (a change of its own local pose
  // or parent, or an ancestor's): a cache made from the world pose is current while it reads the same.
  std::uint64_t worldPoseVersion() const {
    world();
    return worldPoseVersion_;
  }

  Matrix4x4 localToWorldMatrix() const { return world().localToWorld; }
  Matrix4x4 worldToLocalMatrix() const { return worldInverse().worldToLocal; }

  Vector3 TransformPoint(Vector3 point) const;
  Vector3 InverseTransformPoint(Vector3 point) const;
  // Rotation only.
  Vector3 TransformDirection(Vector3 direction) const;
  Vector3 InverseTransformDirection(Vector3 direction) const;
  // Rotation and scale.
  Vector3 TransformVector(Vector3 vector) const;
  Vector3 InverseTransformVector(Vector3 vector) const;

 private:
  friend class GameObject;
  friend class Scene;

  // World-space data, made on the first read after this transform or an ancestor changed; the
  // inverse apart, as fewer callers need it.
  struct WorldPose {
    Matrix4x4 localToWorld;
    Vector3 position;
    Quaternion rotation;
    Vector3 lossyScale;
  };
  struct WorldInverse {
    Matrix4x4 worldToLocal;
    Quaternion rotation;
  };

  // The list that holds this transform's game object: the parent's children or the scene's roots.
  std::vector<std::shared_ptr<GameObject>>* siblings() const;

  // Hangs the transform under parent (nullptr: none) without moving it in any list.
  void LinkParent(Transform* parent);
  void PoseChanged() {
    ++poseVersion_;
    if (!worldStale_ || !inverseStale_) MarkWorldStale();
  }
  // Marks the world data of this transform and its descendants stale. A stale transform has only
  // stale descendants (a read makes the ancestors current first), so the walk stops at one.
  void MarkWorldStale();
  const WorldPose& world() const { return worldStale_ ? RefreshWorld() : world_; }
  const WorldInverse& worldInverse() const { return inverseStale_ ? RefreshInverse() : inverse_; }
  const WorldPose& RefreshWorld() const;
  const WorldInverse& RefreshInverse() const;
  Matrix4x4 LocalInverse() const;

  static inline std::uint64_t poseVersion_ = 0;

  // Every setter reads the marks, so they sit next to the local pose.
  mutable bool worldStale_ = true;
  mutable bool inverseStale_ = true;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one;
  Transform* parent_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  mutable std::uint64_t worldPoseVersion_ = 0;
  mutable WorldPose world_;
  mutable WorldInverse inverse_;
};

}  // namespace engine
