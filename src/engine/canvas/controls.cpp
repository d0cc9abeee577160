/*
 * Holds the click and value logic of the button, toggle and scroll rect. A click acts only while
 * the control is interactable, whereas set_isOn called from code skips that check.
 */
#include "engine/canvas/controls.h"

#include <algorithm>

namespace engine {

namespace {

void DescribeToggle(TypeBuilder<Toggle>& type) {
  type.Field("isOn", &Toggle::m_IsOn)
      .Field("toggleTransition", &Toggle::toggleTransition)
      .Field("graphic", &Toggle::graphic);
}

void DescribeScrollRect(TypeBuilder<ScrollRect>& type) {
  type.Field("content", &ScrollRect::m_Content)
      .Field("verticalNormalizedPosition", &ScrollRect::m_VerticalNormalizedPosition);
}

}  // namespace

ENGINE_DEFINE_TYPE(Button, "engine.Button")
ENGINE_DEFINE_TYPE(Toggle, "engine.Toggle", &DescribeToggle)
ENGINE_DEFINE_TYPE(ScrollRect, "engine.ScrollRect", &DescribeScrollRect)

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

void Toggle::set_isOn(bool value) {
  // Setting the current value calls no listener. The new state is stored before the call, so a
  // listener reads the new value and can set it again without recursing.
  if (m_IsOn == value) return;
  m_IsOn = value;
  onValueChanged.Invoke(value);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) set_isOn(!m_IsOn);
}

void ScrollRect::set_verticalNormalizedPosition(float value) {
  m_VerticalNormalizedPosition = std::clamp(value, 0.0f, 1.0f);
}

}  // namespace engine
