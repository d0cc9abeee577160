/*
 * Keeps a tree of poses and the ownership that goes with it: a parent's children_ or a scene's
 * roots_ holds the shared_ptr to each game object. Local position, rotation and scale are the
 * source; the world pose and its inverse are caches, marked stale down the tree and rebuilt
 * through the parent chain. World setters convert to local values with the parent's inverse.
 * Reparenting has to bring owner, parent link, scene, pose and activation into line, in that
 * order.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

// A parent scale of 0 on an axis cannot be undone, so that axis becomes 0 instead of infinite or
// NaN.
float SafeDivide(float value, float by) { return by == 0.0f ? 0.0f : value / by; }

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// How far from 1 a rotation's squared length may be for its conjugate to invert it within a few
// float steps.
constexpr float kUnitTolerance = 1e-6f;

}  // namespace

ENGINE_DEFINE_TYPE(Transform, "engine.Transform")

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  ENGINE_ASSERT_MAIN_THREAD("Transform::SetParent");
  GameObject* object = gameObject();
  if (parent == parent_ || !object || object->destroyed() || object->destroying_) return;
  // IsChildOf counts the node itself, so this also refuses a transform as its own parent and keeps
  // the tree free of cycles.
  if (parent && parent->IsChildOf(this)) {
    Debug::LogError("Cannot place " + object->name() + " under its own descendant " + parent->name(), object);
    return;
  }
  if (parent && (parent->destroyed() || parent->gameObject()->destroying_)) return;
  // Taken before relinking, while these still go through the old parent.
  Vector3 worldPosition = position();
  Quaternion worldRotation = rotation();
  Vector3 worldScale = lossyScale();

  Scene* scene = parent ? parent->gameObject()->scene_ : object->scene_;
  // The local shared_ptr keeps the object alive between its old owner and its new one.
  std::shared_ptr<GameObject> owned = object->TakeFromOwner();
  if (!owned) return;
  if (parent) {
    LinkParent(parent);
    parent->children_.push_back(std::move(owned));
  } else {
    scene->roots_.push_back(std::move(owned));
  }
  if (scene != object->scene_) object->SetSceneRecursive(scene);
  if (worldPositionStays) {
    // The setters convert through parent_, so they must run after the relinking. Scale is divided
    // per axis: world scale 6 under a parent of 2 gives local 3.
    set_position(worldPosition);
    set_rotation(worldRotation);
    Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one;
    set_localScale({SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                    SafeDivide(worldScale.z, parentScale.z)});
  }
  // Comes last, so that anything it wakes finds parent, scene and pose in place.
  object->RefreshActivation();
}

void Transform::LinkParent(Transform* parent) {
  parent_ = parent;
  PoseChanged();
}

Transform* Transform::root() const {
  const Transform* node = this;
  while (node->parent_) node = node->parent_;
  return const_cast<Transform*>(node);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index]->transform();
}

// Gives the owning list itself, not a copy, so changes to it reorder the siblings; null when there
// is neither parent nor scene.
std::vector<std::shared_ptr<GameObject>>* Transform::siblings() const {
  if (parent_) return &parent_->children_;
  Scene* scene = gameObject()->scene_;
  return scene ? &scene->roots_ : nullptr;
}

int Transform::GetSiblingIndex() const {
  auto* holders = siblings();
  if (!holders) return 0;
  for (std::size_t i = 0; i < holders->size(); ++i) {
    if ((*holders)[i].get() == gameObject()) return static_cast<int>(i);
  }
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto* holders = siblings();
  if (!holders || holders->empty()) return;
  int from = GetSiblingIndex();
  int to = std::clamp(index, 0, static_cast<int>(holders->size()) - 1);
  // Moved out first, or erase would drop this owner. Taking A from A B C D to index 2 leaves B C
  // D, then gives B C A D.
  auto owned = std::move((*holders)[from]);
  holders->erase(holders->begin() + from);
  holders->insert(holders->begin() + to, std::move(owned));
}

void Transform::SetAsLastSibling() {
  auto* holders = siblings();
  if (holders) SetSiblingIndex(static_cast<int>(holders->size()) - 1);
}

bool Transform::IsChildOf(const Transform* parent) const {
  if (!parent) return false;
  for (const Transform* node = this; node; node = node->parent_) {
    if (node == parent) return true;
  }
  return false;
}

// Follows the names level by level and takes the first child that matches, without going back to a
// later one of the same name. An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* node = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const auto& child : node->children_) {
      if (child->name() == part) {
        next = child->transform();
        break;
      }
    }
    if (!next) return nullptr;
    node = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
    // A trailing slash names no child, so "Arm/" finds nothing even when Arm exists.
    if (path.empty()) return nullptr;
  }
  return const_cast<Transform*>(node);
}

void Transform::set_position(Vector3 position) {
  set_localPosition(parent_ ? parent_->worldInverse().worldToLocal.MultiplyPoint3x4(position) : position);
}

void Transform::set_rotation(Quaternion rotation) {
  set_localRotation(parent_ ? parent_->worldInverse().rotation * rotation : rotation);
}

Vector3 Transform::forward() const { return rotation() * Vector3::forward; }
Vector3 Transform::right() const { return rotation() * Vector3::right; }
Vector3 Transform::up() const { return rotation() * Vector3::up; }

void Transform::set_forward(Vector3 direction) { set_rotation(Quaternion::LookRotation(direction)); }
void Transform::set_up(Vector3 direction) { set_rotation(Quaternion::FromToRotation(Vector3::up, direction)); }
void Transform::set_right(Vector3 direction) { set_rotation(Quaternion::FromToRotation(Vector3::right, direction)); }

void Transform::Rotate(Vector3 axis, float angle) {
  // Multiplied on the right, so the axis is in the transform's own space.
  set_localRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
}

void Transform::MarkWorldStale() {
  // Refreshing either cache brings the parent's up to date first, so below a node with both stale
  // nothing is fresh and the walk can stop.
  if (worldStale_ && inverseStale_) return;
  // Repeated moves with no refresh between them raise the version once.
  if (!worldStale_) ++worldPoseVersion_;
  worldStale_ = true;
  inverseStale_ = true;
  for (const auto& child : children_) child->transform()->MarkWorldStale();
}

const Transform::WorldPose& Transform::RefreshWorld() const {
  const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  if (parent_) {
    const WorldPose& above = parent_->world();
    world_.localToWorld = above.localToWorld * local;
    world_.position = above.localToWorld.MultiplyPoint3x4(localPosition_);
    world_.rotation = above.rotation * localRotation_;
    // A per-axis product leaves out the shear that rotated children of unevenly scaled parents get
    // in localToWorld.
    world_.lossyScale = Vector3::Scale(above.lossyScale, localScale_);
  } else {
    world_ = {local, localPosition_, localRotation_, localScale_};
  }
  worldStale_ = false;
  return world_;
}

const Transform::WorldInverse& Transform::RefreshInverse() const {
  // The inverse of parent times local is the local inverse times the parent's, in that order.
  inverse_.worldToLocal = parent_ ? LocalInverse() * parent_->worldInverse().worldToLocal : LocalInverse();
  inverse_.rotation = Quaternion::Inverse(rotation());
  inverseStale_ = false;
  return inverse_;
}

// (T R S)^-1 = S^-1 R^-1 T^-1, with R^-1 the rotation by the conjugate. A rotation far from unit
// length, or a scale or position that cannot be inverted, takes the general inverse (the zero
// matrix when singular).
Matrix4x4 Transform::LocalInverse() const {
  const Vector3 s = localScale_;
  const Quaternion q = localRotation_;
  const bool invertible = std::fabs(Quaternion::Dot(q, q) - 1.0f) <= kUnitTolerance && s.x != 0.0f &&
                          s.y != 0.0f && s.z != 0.0f && IsFinite(s) && IsFinite(localPosition_);
  if (!invertible) return Matrix4x4::TRS(localPosition_, q, s).inverse();
  Matrix4x4 inverse = Matrix4x4::Rotate({-q.x, -q.y, -q.z, q.w});
  for (int column = 0; column < 3; ++column) {
    // Dividing whole rows applies the inverse scale after the inverse rotation.
    inverse(0, column) /= s.x;
    inverse(1, column) /= s.y;
    inverse(2, column) /= s.z;
  }
  // The upper block already undoes rotation and scale. At position (4, 0, 0), scale 2 and no
  // rotation, moved.x is 2, so x maps to x / 2 - 2 and 4 goes to 0.
  const Vector3 moved = inverse.MultiplyVector(localPosition_);
  inverse(0, 3) = -moved.x;
  inverse(1, 3) = -moved.y;
  inverse(2, 3) = -moved.z;
  return inverse;
}

// Points take position, rotation and scale, vectors leave out position, and directions take
// rotation alone. For a root at (10, 0, 0) with scale 2 and no rotation, (1, 0, 0) becomes (12, 0,
// 0), (2, 0, 0) and (1, 0, 0) in turn.
Vector3 Transform::TransformPoint(Vector3 point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
  return worldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::TransformDirection(Vector3 direction) const { return rotation() * direction; }

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
  return worldInverse().rotation * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const { return localToWorldMatrix().MultiplyVector(vector); }

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
  return worldToLocalMatrix().MultiplyVector(vector);
}

}  // namespace engine
