#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

float SafeDivide(float value, float by) { return by == 0.0f ? 0.0f : value / by; }

}  // namespace

ENGINE_DEFINE_TYPE(Transform, "engine.Transform")

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  ENGINE_ASSERT_MAIN_THREAD("Transform::SetParent");
  GameObject* object = gameObject();
  if (parent == parent_ || !object || object->destroyed() || object->destroying_) return;
  if (parent && parent->IsChildOf(this)) {
    Debug::LogError("Cannot place " + object->name() + " under its own descendant " + parent->name(), object);
    return;
  }
  if (parent && (parent->destroyed() || parent->gameObject()->destroying_)) return;
  Vector3 worldPosition = position();
  Quaternion worldRotation = rotation();
  Vector3 worldScale = lossyScale();

  Scene* scene = parent ? parent->gameObject()->scene_ : object->scene_;
  std::shared_ptr<GameObject> owned = object->TakeFromOwner();
  if (!owned) return;
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(std::move(owned));
  } else {
    scene->roots_.push_back(std::move(owned));
  }
  if (scene != object->scene_) object->SetSceneRecursive(scene);
  if (worldPositionStays) {
    set_position(worldPosition);
    set_rotation(worldRotation);
    Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one;
    set_localScale({SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                    SafeDivide(worldScale.z, parentScale.z)});
  }
  ++poseVersion_;
  object->RefreshActivation();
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
    if (path.empty()) return nullptr;
  }
  return const_cast<Transform*>(node);
}

Vector3 Transform::position() const {
  return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::set_position(Vector3 position) {
  set_localPosition(parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(position) : position);
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::set_rotation(Quaternion rotation) {
  set_localRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

Vector3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  Vector3 parentScale = parent_->lossyScale();
  return {parentScale.x * localScale_.x, parentScale.y * localScale_.y, parentScale.z * localScale_.z};
}

Vector3 Transform::forward() const { return rotation() * Vector3::forward; }
Vector3 Transform::right() const { return rotation() * Vector3::right; }
Vector3 Transform::up() const { return rotation() * Vector3::up; }

void Transform::set_forward(Vector3 direction) { set_rotation(Quaternion::LookRotation(direction)); }
void Transform::set_up(Vector3 direction) { set_rotation(Quaternion::FromToRotation(Vector3::up, direction)); }
void Transform::set_right(Vector3 direction) { set_rotation(Quaternion::FromToRotation(Vector3::right, direction)); }

void Transform::Rotate(Vector3 axis, float angle) {
  set_localRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
}

void Transform::Translate(Vector3 translation) { set_position(position() + TransformDirection(translation)); }

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::TransformPoint(Vector3 point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
  return worldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::TransformDirection(Vector3 direction) const { return rotation() * direction; }

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
  return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const { return localToWorldMatrix().MultiplyVector(vector); }

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
  return worldToLocalMatrix().MultiplyVector(vector);
}

}  // namespace engine
