#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "widgets/ui_callbacks.h"
#include "widgets/ui_event_receiver.h"

namespace widgets {

class UIWidget;

// A value from 0 to 1. A press on its object and the drags that follow set it from where the touch
// lies along its foreground widget's rectangle, in its fill direction (outside the rectangle: 0 or
// 1). onChange runs whenever the value changes. The slider draws nothing of its own: its foreground
// keeps its look.
class UISlider : public engine::Behaviour, public UIEventReceiver {
  ENGINE_OBJECT(UISlider, engine::Behaviour)

 public:
  enum class FillDirection : int32_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  // Saved fields.
  engine::Ref<UIWidget> foregroundWidget;
  FillDirection fillDirection = FillDirection::LeftToRight;

  UICallbacks onChange;

  float value() const { return value_; }
  // Kept within 0 to 1; NaN changes nothing.
  void set_value(float value);

  void OnPress(bool pressed) override;
  void OnDrag(engine::Vector2 delta) override;

 private:
  friend void DescribeUISlider(engine::TypeBuilder<UISlider>& type);

  // Sets the value from the touch being handled.
  void FollowTouch();

  float value_ = 1.0f;
};

}  // namespace widgets
