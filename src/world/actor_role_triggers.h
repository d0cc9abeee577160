#pragma once

#include "engine/core/type_registry.h"
#include "world/actor_event_trigger.h"

// The triggers that act for the main role alone.

// A hit-stop: the engine's time scale becomes slowDown for haltTime seconds of real time. A halt
// whose haltTime is not above 0 does nothing, as it would never end.
class ActorHaltTrigger : public ActorEventTrigger {
 public:
  // Saved fields.
  float haltTime = 0.0f;
  float slowDown = 0.0f;
  bool isMainRole = false;

  static const engine::RecordInfo& StaticRecord();

  void SetMainRole(bool mainRole) { isMainRole = mainRole; }
  // Seconds of the running halt that are left; -1 when none runs.
  float leftTime() const { return leftTime_; }
  bool Busy() const override { return leftTime_ > 0.0f; }

  void Update() override;
  void Destroy() override;
  void Reset() override;

 protected:
  void OnEventTriggered() override;

 private:
  void EndHalt();

  float leftTime_ = -1.0f;
};

// Shakes the scene camera.
class ActorCameraShakeTrigger : public ActorEventTrigger {
 public:
  // Saved fields.
  float duration = 0.25f;
  float intensity = 0.05f;
  bool isMainRole = false;

  static const engine::RecordInfo& StaticRecord();

  void SetMainRole(bool mainRole) { isMainRole = mainRole; }
  void Reset() override { isMainRole = false; }

 protected:
  void OnEventTriggered() override;
};
