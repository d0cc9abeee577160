#include "engine/canvas/selectable.h"

namespace engine {

namespace {

void DescribeSelectable(TypeBuilder<Selectable>& type) {
  type.Field("interactable", &Selectable::m_Interactable)
      .Field("transition", &Selectable::m_Transition)
      .Field("targetGraphic", &Selectable::m_TargetGraphic);
}

}  // namespace

ENGINE_DEFINE_TYPE(Selectable, "engine.Selectable", &DescribeSelectable)

void Selectable::set_interactable(bool value) {
  if (m_Interactable == value) return;
  m_Interactable = value;
  Evaluate(false);
}

void Selectable::OnPointerEnter(const PointerEventData&) {
  pointerInside_ = true;
  Evaluate(false);
}

void Selectable::OnPointerExit(const PointerEventData&) {
  pointerInside_ = false;
  Evaluate(false);
}

void Selectable::OnPointerDown(const PointerEventData&) {
  pointerDown_ = true;
  Evaluate(false);
}

void Selectable::OnPointerUp(const PointerEventData&) {
  pointerDown_ = false;
  Evaluate(false);
}

void Selectable::DoStateTransition(SelectionState, bool) {}

void Selectable::OnEnable() { Evaluate(true); }

void Selectable::OnDisable() {
  pointerInside_ = pointerDown_ = false;
  state_ = SelectionState::Normal;
}

void Selectable::Evaluate(bool instant) {
  SelectionState next = SelectionState::Normal;
  if (!m_Interactable) {
    next = SelectionState::Disabled;
  } else if (pointerDown_ && pointerInside_) {
    next = SelectionState::Pressed;
  } else if (pointerInside_) {
    next = SelectionState::Highlighted;
  }
  if (next == state_ && !instant) return;
  state_ = next;
  DoStateTransition(next, instant);
}

}  // namespace engine
