#pragma once

#include "engine/core/behaviour.h"

// Shows its object only delayTime seconds of game time after each activation from outside: the
// activation hides the object again and a delayed call shows it. Activating it from outside during
// the wait shows it at once.
class Delay : public engine::Behaviour {
  ENGINE_OBJECT(Delay, engine::Behaviour)

 public:
  void TriggerDelay();
  void DelayFunc();

  // Saved field.
  float delayTime = 1.0f;
  // The delay has been started for the current activation.
  bool takeEffect = false;

 protected:
  void OnEnable() override { TriggerDelay(); }
  void OnDisable() override { takeEffect = false; }
};
