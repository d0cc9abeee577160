#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cutscene/cutscene.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"

namespace Vesk {

// Drives one cutscene of the scene and fills its actor track groups with the game's actors.
class CutsceneHandle : public engine::Behaviour {
  ENGINE_OBJECT(CutsceneHandle, engine::Behaviour)

 public:
  // How the actor of one track group is found.
  struct ActorData {
    enum class Type { FindGameObject = 0, FromAction = 1 };
    enum class RoleType { MainRole = 0, Monster = 1, NPC = 2 };
    enum class Action { Agent = 0, Anim = 1 };

    std::string actorKey;
    Type getType = Type::FindGameObject;
    RoleType roleType = RoleType::MainRole;
    Action action = Action::Agent;
    std::int32_t res_id = 0;
    std::int32_t scene_id = 0;

    static const engine::RecordInfo& StaticRecord();
  };

  // The answer to one actor request: an actor or an error. Done once either is given; an actor
  // given counts even when it is destroyed before it is bound.
  class WaitForFuncActor {
   public:
    const std::string& Error() const { return error_; }
    void set_Error(std::string error) { error_ = std::move(error); }
    engine::Transform* Actor() const { return actor_.get(); }
    // None leaves the wait as it was.
    void set_Actor(engine::Transform* actor);
    bool IsDone() const { return !error_.empty() || actorGiven_; }

   private:
    std::string error_;
    engine::Ref<engine::Transform> actor_;
    bool actorGiven_ = false;
  };
  using WaitPtr = std::shared_ptr<WaitForFuncActor>;

  // One track group and how to find the actor it is bound to.
  struct ActorTrackFill {
    engine::Ref<cutscene::ActorTrackGroup> actorGroup;
    ActorData data;
    // Set when filling starts.
    WaitPtr wait;

    static const engine::RecordInfo& StaticRecord();
  };

  using CallBack = std::function<void(CutsceneHandle& handle)>;
  using Fill = std::function<void(const std::string& actorKey, const WaitPtr& wait)>;

  // Forward to the cutscene; nothing without one.
  void Play();
  void Stop();
  void Pause();
  void Skip();

  // The cutscene's events, for adding and removing handlers; none without a cutscene.
  cutscene::Cutscene::Event* OnFinished();
  cutscene::Cutscene::Event* OnPaused();
  cutscene::Cutscene::Event* OnCustomEvent();
  cutscene::Cutscene* CutScene() const { return cutscene.get(); }

  // Starts the actor check as a routine of this component, stopping one still running (whose
  // call-back then never comes). Every fill gets a new wait: by name at once, from the fill function
  // for FromAction. The fills are bound in array order, each once its wait is done (none after an
  // error), waiting a frame at a time; then the call-back runs. A fill that throws is logged and its
  // wait stays empty, which keeps the check waiting, as a fill that never answers does.
  void RefreshAllActors(CallBack callBack, Fill fill);

  // Saved fields.
  engine::Ref<cutscene::Cutscene> cutscene;
  std::vector<ActorTrackFill> actorGetter;

 private:
  engine::Coroutine CheckActors(CallBack callBack, Fill fill);
  WaitPtr StartFilling(const ActorData& data, const Fill& fill);

  engine::CoroutineHandle check_;
};

}  // namespace Vesk
