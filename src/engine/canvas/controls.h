#pragma once

#include "base/delegate.h"
#include "engine/canvas/selectable.h"

namespace engine {

// A selectable that reports clicks while it is interactable.
class Button : public Selectable, public PointerClickHandler {
  ENGINE_OBJECT(Button, Selectable)

 public:
  void OnPointerClick(const PointerEventData& event) override;

  base::Delegate<void()> onClick;
};

// A selectable that is on or off; a click flips it. Each change calls onValueChanged with the new state.
class Toggle : public Selectable, public PointerClickHandler {
  ENGINE_OBJECT(Toggle, Selectable)

 public:
  enum class ToggleTransition { None = 0, Fade = 1 };

  bool isOn() const { return m_IsOn; }
  void set_isOn(bool value);
  void OnPointerClick(const PointerEventData& event) override;

  base::Delegate<void(bool)> onValueChanged;

  // Saved fields.
  bool m_IsOn = false;
  ToggleTransition toggleTransition = ToggleTransition::Fade;
  Ref<Graphic> graphic;
};

// A scrolled area: its content and the content's vertical place, 0 at the bottom to 1 at the top.
class ScrollRect : public Behaviour {
  ENGINE_OBJECT(ScrollRect, Behaviour)

 public:
  float verticalNormalizedPosition() const { return m_VerticalNormalizedPosition; }
  void set_verticalNormalizedPosition(float value);
  RectTransform* content() const { return m_Content.get(); }

  // Saved fields.
  Ref<RectTransform> m_Content;
  float m_VerticalNormalizedPosition = 1.0f;
};

}  // namespace engine
