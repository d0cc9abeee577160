#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"

// The reactions an animated actor, or a part combined into one, brings along.
class ActorObjectData : public engine::Behaviour {
  ENGINE_OBJECT(ActorObjectData, engine::Behaviour)

 public:
  // The time at which this actor's animator raises one timeline event.
  struct TimelineEventOverride {
    std::string EventName;
    std::string EventParam;
    float NormalizedTime = 0.0f;

    static const engine::RecordInfo& StaticRecord();
  };

  // Saved fields.
  float height = 2.0f;
  float radius = 0.5f;
  std::vector<TimelineEventOverride> timelineEventOverride;
};

// The component on every animated actor of the world.
class ActorObject : public ActorObjectData {
  ENGINE_OBJECT(ActorObject, ActorObjectData)

 public:
  // Saved fields.
  bool autoInit = false;
  engine::Ref<ActorObjectData> dataSource;
  engine::Ref<engine::Transform> topPoint;
  engine::Ref<engine::Transform> centerPoint;
};
