#pragma once

#include "engine/canvas/controls.h"
#include "engine/canvas/layout_element.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace Halcyra {

// How the elements below it open and close: at once, or by growing their content's height.
class Accordion : public engine::Behaviour {
  ENGINE_OBJECT(Accordion, engine::Behaviour)

 public:
  enum class Transition { Instant = 0, Tween = 1 };

  // Saved fields.
  Transition transitionType = Transition::Instant;
  float transitionDuration = 0.3f;
};

// A toggle that opens and closes its content. With a tweening accordion the content's preferred
// height moves from the start to the target height while the remaining time runs out (the remaining
// seconds are the lerp factor, clamped), and an opening element is scrolled into view.
class AccordionElement : public engine::Toggle {
  ENGINE_OBJECT(AccordionElement, engine::Toggle)

 public:
  void OnToggleChanged(bool on);
  void SetExpanded(bool open);
  // Expands or collapses to the toggle's state two scheduler delays from now.
  void Refresh();
  float GetContentHeight() const;
  float remainingTime() const { return remainingTime_; }

  // Saved field.
  engine::Ref<engine::LayoutElement> content;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void DelayRefresh();
  void ScrollIntoView(float deltaTime);

  engine::Ref<Accordion> accordion_;
  engine::Ref<engine::RectTransform> rect_;
  engine::Ref<engine::ScrollRect> scrollRect_;
  engine::Ref<engine::RectTransform> scrollRectTransform_;
  float startHeight_ = 0.0f;
  float targetHeight_ = 0.0f;
  bool targetOpen_ = false;
  float remainingTime_ = -1.0f;
};

}  // namespace Halcyra
