#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cutscene/cutscene.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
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

  // One track group and how to find the actor it is bound to.
  struct ActorTrackFill {
    engine::Ref<cutscene::ActorTrackGroup> actorGroup;
    ActorData data;

    static const engine::RecordInfo& StaticRecord();
  };

  // Saved fields.
  engine::Ref<cutscene::Cutscene> cutscene;
  std::vector<ActorTrackFill> actorGetter;
};

}  // namespace Vesk
