/*
 * Passes playback calls on to a cutscene and binds actors to its track groups over several frames.
 * RefreshAllActors starts the CheckActors routine, which has StartFilling make one shared wait per
 * entry and then polls those waits until each has an actor or an error. The wait is the meeting
 * point: the fill function may answer it at once or keep it and answer in a later frame.
 */
#include "world/cutscene_handle.h"

#include <exception>

#include "engine/core/console.h"
#include "engine/core/game_object.h"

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
        // The wait is not part of the record; each check makes a new one.
        record.Field("actorGroup", &ActorTrackFill::actorGroup).Field("data", &ActorTrackFill::data);
      });
  return info;
}

ENGINE_DEFINE_TYPE(CutsceneHandle, "Vesk.CutsceneHandle", &DescribeCutsceneHandle)

void CutsceneHandle::WaitForFuncActor::set_Actor(engine::Transform* actor) {
  if (!actor) return;
  actor_ = actor;
  actorGiven_ = true;
}

void CutsceneHandle::Play() {
  if (cutscene) cutscene->Play();
}
void CutsceneHandle::Stop() {
  if (cutscene) cutscene->Stop();
}
void CutsceneHandle::Pause() {
  if (cutscene) cutscene->Pause();
}
void CutsceneHandle::Skip() {
  if (cutscene) cutscene->Skip();
}

// The pointer leads into the cutscene itself, so it must not be kept beyond the cutscene's life.
cutscene::Cutscene::Event* CutsceneHandle::OnFinished() {
  return cutscene ? &cutscene->CutsceneFinished : nullptr;
}
cutscene::Cutscene::Event* CutsceneHandle::OnPaused() {
  return cutscene ? &cutscene->CutscenePaused : nullptr;
}
cutscene::Cutscene::Event* CutsceneHandle::OnCustomEvent() {
  return cutscene ? &cutscene->CutsceneCustom : nullptr;
}

void CutsceneHandle::RefreshAllActors(CallBack callBack, Fill fill) {
  if (check_) StopCoroutine(check_);
  check_ = StartCoroutine(CheckActors(std::move(callBack), std::move(fill)));
}

CutsceneHandle::WaitPtr CutsceneHandle::StartFilling(const ActorData& data, const Fill& fill) {
  auto wait = std::make_shared<WaitForFuncActor>();
  if (data.getType == ActorData::Type::FindGameObject) {
    if (engine::GameObject* found = engine::GameObject::Find(data.actorKey)) {
      wait->set_Actor(found->transform());
    } else {
      // The fixed prefix keeps this text from being empty, so the wait counts as done even for an
      // empty key.
      wait->set_Error("Get actor by FindGameObject type error!actorKey=" + data.actorKey);
    }
  } else if (data.getType == ActorData::Type::FromAction && fill) {
    try {
      fill(data.actorKey, wait);
    } catch (...) {
      // The exception ends here so that the entries after this one still get their fills started.
      engine::Debug::LogException(std::current_exception(), this);
    }
  }
  return wait;
}

// Both functions are taken by value because the routine outlives the call that starts it;
// references could dangle after the first yield.
engine::Coroutine CutsceneHandle::CheckActors(CallBack callBack, Fill fill) {
  // The fills of this check, held so that a change of the array meanwhile cannot move them.
  std::vector<std::pair<engine::Ref<cutscene::ActorTrackGroup>, WaitPtr>> fills;
  // Every fill is started before the first wait, so slow answers overlap instead of adding up.
  for (ActorTrackFill& entry : actorGetter) {
    entry.wait = StartFilling(entry.data, fill);
    fills.emplace_back(entry.actorGroup, entry.wait);
  }
  // If entry 0 is answered in frame 5 and entry 1 in frame 2, both are bound in frame 5. With no
  // entries the call-back runs without a yield.
  for (const auto& [group, wait] : fills) {
    while (!wait->IsDone()) co_yield nullptr;
    if (group) group->set_Actor(wait->Actor());
  }
  if (callBack) callBack(*this);
}

}  // namespace Vesk
