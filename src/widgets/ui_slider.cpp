/*
 * Turns a touch into a slider value. OnPress and OnDrag both go to FollowTouch, which projects the
 * touch onto the foreground's plane, measures it against the foreground's corners and hands the
 * fraction to set_value, where clamping and change detection happen.
 */
#include "widgets/ui_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "widgets/ui_camera.h"
#include "widgets/ui_widget.h"

namespace widgets {

void DescribeUISlider(engine::TypeBuilder<UISlider>& type) {
  type.Field("foregroundWidget", &UISlider::foregroundWidget)
      .Field("fillDirection", &UISlider::fillDirection)
      .Field("value", &UISlider::value_);
}

void UISlider::set_value(float value) {
  // NaN would pass through the clamp and compare unequal to the stored value, so it is dropped
  // here.
  if (std::isnan(value)) return;
  value = std::clamp(value, 0.0f, 1.0f);
  if (value == value_) return;
  value_ = value;
  onChange.Run(this);
}

void UISlider::OnPress(bool pressed) {
  if (pressed) FollowTouch();
}

void UISlider::OnDrag(engine::Vector2 /*delta*/) { FollowTouch(); }

void UISlider::FollowTouch() {
  const UICamera::Touch* touch = UICamera::currentTouch();
  const UICamera* camera = touch ? touch->pressedCamera.get() : nullptr;
  const UIWidget* foreground = foregroundWidget.get();
  if (!enabled() || !camera || !foreground) return;
  const engine::Transform& space = *foreground->transform();
  const auto world = camera->ScreenPointOnPlane(touch->position, space);
  if (!world) return;
  const engine::Vector3 local = space.InverseTransformPoint(*world);
  const auto corners = foreground->localCorners();
  // With corners at -100 and 100, a touch at 50 gives 0.75, or 0.25 for RightToLeft. A rectangle
  // of zero width gives NaN or an infinity, which set_value ignores or clamps.
  const float across = (local.x - corners[0].x) / (corners[2].x - corners[0].x);
  const float up = (local.y - corners[0].y) / (corners[2].y - corners[0].y);
  switch (fillDirection) {
    case FillDirection::RightToLeft:
      set_value(1.0f - across);
      return;
    case FillDirection::BottomToTop:
      set_value(up);
      return;
    case FillDirection::TopToBottom:
      set_value(1.0f - up);
      return;
    case FillDirection::LeftToRight:
      break;
  }
  set_value(across);
}

}  // namespace widgets

ENGINE_DEFINE_TYPE(widgets::UISlider, "UISlider", &widgets::DescribeUISlider)
