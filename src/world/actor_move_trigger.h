#pragma once

#include <functional>

#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "engine/nav/nav_mesh_agent.h"
#include "world/actor_event_trigger.h"

// Moves the actor for an animator event: along its own axes for a while (DirMove), or towards a
// position that a function gives (TargetMove), through its navigation agent when it has one. A zero
// target, a target closer than stopDis, or a toTargetSpeed that is not above 0 is no move. The end
// action runs once when a move ends.
class ActorMoveTrigger : public ActorEventTrigger {
 public:
  enum class MoveType { DirMove = 0, TargetMove = 1 };
  using PositionGetter = std::function<engine::Vector3()>;
  using EndAction = std::function<void()>;

  // Saved fields.
  MoveType moveType = MoveType::DirMove;
  engine::Vector3 speed;       // units per second in the animator object's own axes (DirMove)
  float toTargetSpeed = 0.0f;  // units per second (TargetMove)
  float time = 0.0f;           // seconds of a DirMove; a TargetMove sets it
  float stopDis = 0.0f;

  static const engine::RecordInfo& StaticRecord();

  void set_TargetPosGet(PositionGetter getter) { targetPosGet = std::move(getter); }
  void set_MoveEndAction(EndAction action) { moveEndAction = std::move(action); }
  void SetMoveAgent(engine::NavMeshAgent* agent) { moveAgent = agent; }
  bool isMoveing() const { return moveEndTime > 0.0f; }
  bool Busy() const override { return isMoveing(); }

  void Update() override;
  void Reset() override;

 protected:
  void OnEventTriggered() override;

 private:
  // The target of a TargetMove, or false for no move.
  bool AimAtTarget();
  void moveStart();
  void moveEnd();
  void Step(float deltaTime);

  float moveEndTime = -1.0f;
  engine::Ref<engine::NavMeshAgent> moveAgent;
  engine::Vector3 moveDir;
  PositionGetter targetPosGet;
  EndAction moveEndAction;
};
