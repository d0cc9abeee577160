#include "engine/canvas/layout_group.h"

#include "engine/canvas/canvas_update.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

ENGINE_DEFINE_TYPE(LayoutGroup, "engine.LayoutGroup")

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
  std::vector<RectTransform*> found;
  const Transform* own = transform();
  for (int i = 0; i < own->childCount(); ++i) {
    Transform* child = own->GetChild(i);
    if (!child->gameObject()->activeInHierarchy()) continue;
    if (auto* rect = child->GetComponent<RectTransform>()) found.push_back(rect);
  }
  return found;
}

void LayoutGroup::SetDirty() { dirty_ = true; }

void LayoutGroup::CheckChildren() {
  std::vector<const Transform*> now;
  for (const RectTransform* child : rectChildren()) now.push_back(child->transform());
  if (now == seenChildren_) return;
  seenChildren_ = std::move(now);
  dirty_ = true;
}

void LayoutGroup::OnEnable() {
  CanvasUpdate::Add(this);
  SetDirty();
}

void LayoutGroup::OnDisable() { CanvasUpdate::Remove(this); }

}  // namespace engine
