#include "world/cutscene_handle.h"

namespace Vesk {

namespace {

void DescribeCutsceneHandle(engine::TypeBuilder<CutsceneHandle>& type) {
  type.Field("cutscene", &CutsceneHandle::cutscene).Field("actorGetter", &CutsceneHandle::actorGetter);
}

}  // namespace

const engine::RecordInfo& CutsceneHandle::ActorData::StaticRecord() {
  static const engine::RecordInfo info = engine::MakeRecord<ActorData>(
      "Vesk.CutsceneHandle.ActorData", [](engine::RecordBuilder<ActorData>& record) {
        record.Field("actorKey", &ActorData::actorKey)
            .Field("getType", &ActorData::getType)
            .Field("roleType", &ActorData::roleType)
            .Field("action", &ActorData::action)
            .Field("res_id", &ActorData::res_id)
            .Field("scene_id", &ActorData::scene_id);
      });
  return info;
}

const engine::RecordInfo& CutsceneHandle::ActorTrackFill::StaticRecord() {
  static const engine::RecordInfo info = engine::MakeRecord<ActorTrackFill>(
      "Vesk.CutsceneHandle.ActorTrackFill", [](engine::RecordBuilder<ActorTrackFill>& record) {
        record.Field("actorGroup", &ActorTrackFill::actorGroup).Field("data", &ActorTrackFill::data);
      });
  return info;
}

ENGINE_DEFINE_TYPE(CutsceneHandle, "Vesk.CutsceneHandle", &DescribeCutsceneHandle)

}  // namespace Vesk
