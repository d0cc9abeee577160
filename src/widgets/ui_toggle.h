#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "widgets/ui_callbacks.h"
#include "widgets/ui_event_receiver.h"

namespace widgets {

// A switch that is on or off, alone or in a group (a number other than 0 shared by its enabled
// mates). Turning one on turns its mates off, each mate that changes running its onChange before
// the toggle runs its own; turning off the one that is on in a group is ignored unless
// `optionCanBeNone`. Until it starts it reads and keeps `startsActive`, which it takes when it
// starts (turning its mates off when on, without running its own onChange). A click flips an enabled
// toggle.
class UIToggle : public engine::Behaviour, public UIEventReceiver {
  ENGINE_OBJECT(UIToggle, engine::Behaviour)

 public:
  // Saved fields.
  int32_t group = 0;
  bool startsActive = false;
  bool optionCanBeNone = false;

  UICallbacks onChange;

  bool value() const { return started_ ? isActive_ : startsActive; }
  void set_value(bool on);

  void OnClick() override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool on, bool notify);
  void TurnOffMates();

  bool isActive_ = false;
  bool started_ = false;
};

}  // namespace widgets
