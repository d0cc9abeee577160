/*
 * Walks the transform tree to measure widgets, list children and activate objects. The measuring
 * takes world corners into the space of one transform, so widgets under different parents share
 * one box. Nothing is kept between calls.
 */
#include "widgets/ui_tools.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "widgets/ui_widget.h"

namespace widgets {

engine::Bounds CalculateRelativeWidgetBounds(const engine::Transform& relativeTo,
                                             const engine::Transform& content) {
  engine::Bounds bounds;
  bool found = false;
  const engine::Matrix4x4 toRelative = relativeTo.worldToLocalMatrix();
  for (const UIWidget* widget : content.gameObject()->GetComponentsInChildren<UIWidget>()) {
    if (!widget->enabled()) continue;
    for (const engine::Vector3& corner : widget->worldCorners()) {
      const engine::Vector3 local = toRelative.MultiplyPoint3x4(corner);
      // The first corner starts the box, so the origin is not drawn in: corners from x 10 to 30
      // give 10 to 30, not 0 to 30.
      if (found) {
        bounds.Encapsulate(local);
      } else {
        bounds = engine::Bounds(local, engine::Vector3::zero);
        found = true;
      }
    }
  }
  return bounds;
}

std::vector<engine::Transform*> DirectChildren(const engine::Transform& parent, bool activeOnly) {
  std::vector<engine::Transform*> children;
  for (int i = 0; i < parent.childCount(); ++i) {
    engine::Transform* child = parent.GetChild(i);
    if (!activeOnly || child->gameObject()->activeSelf()) children.push_back(child);
  }
  return children;
}

void ActivateHierarchy(engine::GameObject& object) {
  object.SetActive(true);
  const engine::Transform& node = *object.transform();
  std::vector<engine::Ref<engine::GameObject>> children;
  // The children are collected before any is activated, since activation may run code that
  // destroys or moves them; a destroyed one is then skipped.
  for (int i = 0; i < node.childCount(); ++i) children.emplace_back(node.GetChild(i)->gameObject());
  for (const engine::Ref<engine::GameObject>& child : children) {
    if (engine::GameObject* alive = child.get()) ActivateHierarchy(*alive);
  }
}

}  // namespace widgets
