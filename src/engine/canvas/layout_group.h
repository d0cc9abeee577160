#pragma once

#include <vector>

#include "engine/canvas/layout_queries.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/behaviour.h"

namespace engine {

class Transform;

// Places its children's rectangles. The canvas pass runs the dirty groups: every group's horizontal,
// then vertical input step, then every group's horizontal, then vertical setting step. A group turns
// dirty when enabled, when its rectangle changes size and when its children change (checked by the
// pass each frame).
class LayoutGroup : public Behaviour, public LayoutQueries, public RectResizeListener {
  ENGINE_OBJECT(LayoutGroup, Behaviour)

 public:
  // The rectangles of the active children, in sibling order.
  std::vector<RectTransform*> rectChildren() const;
  RectTransform* rectTransform() const { return GetComponent<RectTransform>(); }

  virtual void SetLayoutHorizontal() {}
  virtual void SetLayoutVertical() {}

  void SetDirty();
  bool dirty() const { return dirty_; }
  void OnRectTransformDimensionsChange() override { SetDirty(); }

  // For the pass: marks the group dirty when its active children differ from the last check.
  void CheckChildren();
  void ClearDirty() { dirty_ = false; }

  float preferredWidth() const override { return 0.0f; }
  float preferredHeight() const override { return 0.0f; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<const Transform*> seenChildren_;
  bool dirty_ = true;
};

}  // namespace engine
