/*
 * Runs a hit-stop and a camera shake when their event fires for the main role. The halt changes
 * the engine-wide time scale, which goes back to 1 when Update has counted the halt out, or
 * earlier through Destroy or Reset.
 */
#include "world/actor_role_triggers.h"

#include "engine/core/time.h"
#include "world/scene_camera_delegate.h"

const engine::RecordInfo& ActorHaltTrigger::StaticRecord() {
  using T = ActorHaltTrigger;
  static const engine::RecordInfo info =
      engine::MakeRecord<T>("ActorHaltTrigger", [](engine::RecordBuilder<T>& record) {
        DescribeBase(record);
        record.Field("haltTime", &T::haltTime)
            .Field("slowDown", &T::slowDown)
            .Field("isMainRole", &T::isMainRole);
      });
  return info;
}

void ActorHaltTrigger::OnEventTriggered() {
  if (!isMainRole || !(haltTime > 0.0f)) return;
  // A trigger during a halt restarts the count instead of adding to it: with 0.1 left and a
  // haltTime of 0.3, 0.3 remain.
  leftTime_ = haltTime;
  engine::Time::set_timeScale(slowDown);
}

void ActorHaltTrigger::Update() {
  if (leftTime_ <= 0.0f) return;
  // Unscaled time, because a slowDown of 0 would stop scaled time and the halt would never end.
  leftTime_ -= engine::Time::unscaledDeltaTime();
  if (leftTime_ <= 0.0f) {
    engine::Time::set_timeScale(1.0f);
    leftTime_ = -1.0f;
  }
}

void ActorHaltTrigger::EndHalt() {
  // Touches the time scale only while a halt runs, so resetting an idle trigger leaves a scale set
  // elsewhere alone.
  if (leftTime_ > 0.0f) engine::Time::set_timeScale(1.0f);
  leftTime_ = -1.0f;
}

void ActorHaltTrigger::Destroy() {
  EndHalt();
  ActorEventTrigger::Destroy();
}

void ActorHaltTrigger::Reset() {
  EndHalt();
  isMainRole = false;
}

const engine::RecordInfo& ActorCameraShakeTrigger::StaticRecord() {
  using T = ActorCameraShakeTrigger;
  static const engine::RecordInfo info =
      engine::MakeRecord<T>("ActorCameraShakeTrigger", [](engine::RecordBuilder<T>& record) {
        DescribeBase(record);
        record.Field("duration", &T::duration)
            .Field("intensity", &T::intensity)
            .Field("isMainRole", &T::isMainRole);
      });
  return info;
}

void ActorCameraShakeTrigger::OnEventTriggered() {
  if (!isMainRole) return;
  if (Vesk::SceneCameraDelegate* camera = Vesk::SceneCameraDelegate::Singleton()) {
    camera->Shake(duration, intensity);
  }
}
