#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

// A control with states: normal 0, highlighted 1 (pointer over it), pressed 2 (pointer down and over
// it), disabled 3 (not interactable). Each change of state goes through DoStateTransition.
class Selectable : public Behaviour,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
  ENGINE_OBJECT(Selectable, Behaviour)

 public:
  enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };
  enum class Transition { None = 0, ColorTint = 1 };

  bool interactable() const { return m_Interactable; }
  void set_interactable(bool value);
  bool IsInteractable() const { return m_Interactable && isActiveAndEnabled(); }
  SelectionState currentSelectionState() const { return state_; }

  void OnPointerEnter(const PointerEventData& event) override;
  void OnPointerExit(const PointerEventData& event) override;
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;

  // Saved fields.
  bool m_Interactable = true;
  Transition m_Transition = Transition::ColorTint;
  Ref<Graphic> m_TargetGraphic;

 protected:
  // Hears every change of state; instant when it comes from enabling.
  virtual void DoStateTransition(SelectionState state, bool instant);
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Evaluate(bool instant);

  SelectionState state_ = SelectionState::Normal;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

}  // namespace engine
