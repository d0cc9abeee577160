#pragma once

#include <cstdint>
#include <vector>

#include "assets/asset_id.h"
#include "base/delegate.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "ui/ui_material_modifier.h"

namespace Halcyra {

// Flips the active state of its objects on each click of the object's button, or, without a button,
// each time the object's toggle turns on.
class ButtonActivator : public engine::Behaviour {
  ENGINE_OBJECT(ButtonActivator, engine::Behaviour)

 public:
  // Saved field.
  std::vector<engine::Ref<engine::GameObject>> objects;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Flip();
  void OnToggle(bool on);
  engine::Ref<engine::Button> button_;
  engine::Ref<engine::Toggle> toggle_;
};

// A button that also calls an action for the state it has just taken.
class ButtonEx : public engine::Button {
  ENGINE_OBJECT(ButtonEx, engine::Button)

 public:
  using Action = base::Delegate<void()>;

  void AddNormalAction(Action::Function action, const void* key);
  void RemoveNormalAction(const void* key);
  void AddHighlightedAction(Action::Function action, const void* key);
  void RemoveHighlightedAction(const void* key);
  void AddPressedAction(Action::Function action, const void* key);
  void RemovePressedAction(const void* key);
  void AddDisabledAction(Action::Function action, const void* key);
  void RemoveDisabledAction(const void* key);

 protected:
  void DoStateTransition(SelectionState state, bool instant) override;

 private:
  Action toNormal_;
  Action toHighlighted_;
  Action toPressed_;
  Action toDisabled_;
};

// Greys the object's ButtonEx by state through a grayscale modifier: by default only when disabled.
class ButtonTransition : public engine::Behaviour {
  ENGINE_OBJECT(ButtonTransition, engine::Behaviour)

 public:
  // Saved fields.
  engine::Ref<UIGrayscale> gryascale;
  std::int32_t normalGray = 255;
  std::int32_t highlightedGray = 255;
  std::int32_t pressedGray = 255;
  std::int32_t disabledGray = 0;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Grey(std::int32_t value);
  engine::Ref<ButtonEx> button_;
};

// Plays its sound once at the origin on each pointer click, unless the asset id is empty.
class ClickSound : public engine::Behaviour, public engine::PointerClickHandler {
  ENGINE_OBJECT(ClickSound, engine::Behaviour)

 public:
  void OnPointerClick(const engine::PointerEventData& event) override;

  // Saved field.
  AssetID audioAsset;
};

}  // namespace Halcyra
