#include "engine/canvas/rect_transform.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/math/ray.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine {

namespace {

void DescribeRectTransform(TypeBuilder<RectTransform>& type) {
  type.Field("anchorMin", &RectTransform::m_AnchorMin)
      .Field("anchorMax", &RectTransform::m_AnchorMax)
      .Field("sizeDelta", &RectTransform::m_SizeDelta)
      .Field("pivot", &RectTransform::m_Pivot);
}

}  // namespace

ENGINE_DEFINE_TYPE(RectTransform, "engine.RectTransform", &DescribeRectTransform)

void RectTransform::set_sizeDelta(Vector2 value) {
  m_SizeDelta = value;
  CheckSize();
}

void RectTransform::set_pivot(Vector2 value) {
  if (m_Pivot == value) return;
  m_Pivot = value;
  NotifyListeners();
}

void RectTransform::set_anchorMin(Vector2 value) {
  m_AnchorMin = value;
  CheckSize();
}

void RectTransform::set_anchorMax(Vector2 value) {
  m_AnchorMax = value;
  CheckSize();
}

Vector2 RectTransform::size() const {
  const RectTransform* parent = parentRect();
  if (!parent) return m_SizeDelta;
  return m_SizeDelta + Vector2::Scale(m_AnchorMax - m_AnchorMin, parent->size());
}

Rect RectTransform::rect() const {
  const Vector2 extent = size();
  return Rect(-Vector2::Scale(m_Pivot, extent), extent);
}

RectTransform* RectTransform::parentRect() const {
  Transform* parent = transform()->parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::CheckSize() {
  const Vector2 now = size();
  if (seenSize_ && *seenSize_ == now) return;
  seenSize_ = now;
  NotifyListeners();
  Transform* own = transform();
  for (int i = 0; i < own->childCount(); ++i) {
    if (auto* child = own->GetChild(i)->GetComponent<RectTransform>()) child->CheckSize();
  }
}

void RectTransform::NotifyListeners() {
  for (RectResizeListener* listener : GetComponents<RectResizeListener>())
    listener->OnRectTransformDimensionsChange();
}

bool RectTransform::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                       const Camera* camera, Vector3& worldPoint) {
  const Ray ray = camera ? camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f))
                         : Ray(Vector3(screenPoint.x, screenPoint.y, 0.0f), Vector3::forward);
  const Transform* place = rect.transform();
  const Vector3 normal = place->rotation() * Vector3::back;
  const float facing = Vector3::Dot(ray.direction, normal);
  if (std::fabs(facing) < 1e-6f) return false;
  const float along = Vector3::Dot(place->position() - ray.origin, normal) / facing;
  worldPoint = ray.GetPoint(along);
  return true;
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                 const Camera* camera) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  const Vector3 local = rect.transform()->InverseTransformPoint(world);
  const Rect area = rect.rect();
  return local.x >= area.xMin() && local.x <= area.xMax() && local.y >= area.yMin() && local.y <= area.yMax();
}

}  // namespace engine
