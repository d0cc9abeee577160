/*
 * Runs one timed move per event: OnEventTriggered sets an end time, and Update steps the actor
 * until game time reaches it, then calls moveEnd. A moveEndTime above 0 is the only mark of a
 * running move. For a TargetMove, direction and duration are fixed at the start, so the move does
 * not follow a target that moves later.
 */
#include "world/actor_move_trigger.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

const engine::RecordInfo& ActorMoveTrigger::StaticRecord() {
  using T = ActorMoveTrigger;
  static const engine::RecordInfo info =
      engine::MakeRecord<T>("ActorMoveTrigger", [](engine::RecordBuilder<T>& record) {
        DescribeBase(record);
        record.Field("moveType", &T::moveType)
            .Field("speed", &T::speed)
            .Field("toTargetSpeed", &T::toTargetSpeed)
            .Field("time", &T::time)
            .Field("stopDis", &T::stopDis);
      });
  return info;
}

void ActorMoveTrigger::OnEventTriggered() {
  engine::Transform* own = cacheTransform();
  if (!own) return;
  // An agent given through SetMoveAgent wins over the component on the actor's object.
  if (!moveAgent) moveAgent = own->gameObject()->GetComponent<engine::NavMeshAgent>();
  if (moveType == MoveType::TargetMove && !AimAtTarget()) return;
  moveStart();
}

bool ActorMoveTrigger::AimAtTarget() {
  if (!(toTargetSpeed > 0.0f)) return false;
  engine::Vector3 target = targetPosGet ? targetPosGet() : engine::Vector3::zero;
  if (target == engine::Vector3::zero) return false;
  const engine::Vector3 from = cacheTransform()->position();
  if (stopDis > 0.0f) {
    // With the target 10 away, stopDis 2 and toTargetSpeed 4, part is 0.8, the way is 8 long and
    // time becomes 2 seconds.
    const float distance = engine::Vector3::Distance(from, target);
    const float part = (distance - stopDis) / distance;
    // At distance 0 the division gives minus infinity, which fails here; the negated test turns
    // away NaN as well.
    if (!(part >= 0.0f)) return false;
    target = engine::Vector3::LerpUnclamped(from, target, part);
  }
  const engine::Vector3 way = target - from;
  moveDir = way.normalized();
  time = way.magnitude() / toTargetSpeed;
  return true;
}

void ActorMoveTrigger::moveStart() { moveEndTime = engine::Time::time() + time; }

void ActorMoveTrigger::Update() {
  if (moveEndTime <= 0.0f) return;
  if (engine::Time::time() < moveEndTime) {
    Step(engine::Time::deltaTime());
  } else {
    moveEnd();
  }
}

void ActorMoveTrigger::Step(float deltaTime) {
  engine::Transform* own = cacheTransform();
  if (!own) return;
  if (moveType == MoveType::TargetMove) {
    const engine::Vector3 offset = moveDir * toTargetSpeed * deltaTime;
    if (moveAgent) {
      moveAgent->Move(offset);
    } else {
      own->set_position(own->position() + offset);
    }
    return;
  }
  const engine::Vector3 local = speed * deltaTime;
  if (moveAgent) {
    moveAgent->Move(own->TransformDirection(local));
  } else {
    own->Translate(local);
  }
}

void ActorMoveTrigger::moveEnd() {
  // Cleared first, so the end action sees the move as over and may start another.
  moveEndTime = -1.0f;
  if (moveEndAction) moveEndAction();
}

void ActorMoveTrigger::Reset() {
  moveAgent = nullptr;
  moveEndTime = -1.0f;
  moveDir = engine::Vector3::zero;
  targetPosGet = nullptr;
  moveEndAction = nullptr;
}
