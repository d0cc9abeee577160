#include "world/actor_object.h"

namespace {

void DescribeActorObjectData(engine::TypeBuilder<ActorObjectData>& type) {
  type.Field("height", &ActorObjectData::height)
      .Field("radius", &ActorObjectData::radius)
      .Field("timelineEventOverride", &ActorObjectData::timelineEventOverride);
}

void DescribeActorObject(engine::TypeBuilder<ActorObject>& type) {
  type.Field("autoInit", &ActorObject::autoInit)
      .Field("dataSource", &ActorObject::dataSource)
      .Field("topPoint", &ActorObject::topPoint)
      .Field("centerPoint", &ActorObject::centerPoint);
}

}  // namespace

const engine::RecordInfo& ActorObjectData::TimelineEventOverride::StaticRecord() {
  using Override = TimelineEventOverride;
  static const engine::RecordInfo info = engine::MakeRecord<Override>(
      "ActorObjectData.TimelineEventOverride", [](engine::RecordBuilder<Override>& record) {
        record.Field("EventName", &Override::EventName)
            .Field("EventParam", &Override::EventParam)
            .Field("NormalizedTime", &Override::NormalizedTime);
      });
  return info;
}

ENGINE_DEFINE_TYPE(ActorObjectData, "ActorObjectData", &DescribeActorObjectData)
ENGINE_DEFINE_TYPE(ActorObject, "ActorObject", &DescribeActorObject)
