/*
 * Drives the camera transform in two ways: following a role at an offset, or travelling once to a
 * pose. Both constructors prepare the target and may already place the camera, and update then
 * does the per-frame work. The follower writes only when a move is pending, whereas the traveller
 * stops writing once its end flag is set and guards its callback with a second flag.
 */
#include "world/camera_control.h"

#include <utility>

#include "engine/core/math/mathf.h"
#include "engine/core/time.h"

namespace Vesk {

FollowRoleCamera::FollowRoleCamera(engine::Transform* camTran, engine::Transform* followed,
                                   engine::Vector3 targetPos, engine::Vector3 offset,
                                   engine::Vector3 rotation, bool initLerp)
    : CameraControlBase(camTran),
      m_Offset(offset),
      m_RorationNeed(true),
      m_LastPos(targetPos),
      m_FollowCh(followed) {
  if (!(rotation == engine::Vector3::zero)) {
    m_TargetRoration = engine::Quaternion::Euler(rotation);
  } else if (offset == engine::Vector3::zero) {
    m_TargetRoration = camTran->rotation();
  } else {
    // The rotation the camera takes when it looks back along the offset.
    const engine::Quaternion kept = camTran->rotation();
    // The camera itself is turned for a moment to work out the rotation, then put back, so with
    // initLerp it does not visibly turn before the first update.
    camTran->set_forward(-offset);
    m_TargetRoration = camTran->rotation();
    camTran->set_rotation(kept);
  }
  m_TargetPos = targetPos + offset;
  m_NeedMove = true;
  if (initLerp) return;
  camTran->set_position(m_TargetPos);
  camTran->set_rotation(m_TargetRoration);
  m_NeedMove = false;
  m_RorationNeed = false;
}

void FollowRoleCamera::update() {
  if (m_FollowCh) {
    const engine::Vector3 at = m_FollowCh->position();
    // Following targetPos (1,0,0) with offset (0,5,-5), a step to (2,0,0) sets the target to
    // (2,5,-5). A role standing still sets no new move, though one pending from the constructor is
    // still carried out.
    if (!(at == m_LastPos)) {
      m_TargetPos = at + m_Offset;
      m_NeedMove = true;
    }
    m_LastPos = at;
  }
  if (!m_NeedMove || !m_CamTran) return;
  m_CamTran->set_position(m_TargetPos);
  if (m_RorationNeed) m_CamTran->set_rotation(m_TargetRoration);
  m_NeedMove = false;
}

ToTargetCamera::ToTargetCamera(engine::Transform* camTran, engine::Vector3 position,
                               engine::Quaternion rotation, MoveEnd onMoveEnd, MoveType moveType, float time)
    : CameraControlBase(camTran),
      m_SourcePos(camTran->localPosition()),
      m_SourceRo(camTran->rotation()),
      m_TargetPos(position),
      m_TargetRo(rotation),
      m_OnMoveEnd(std::move(onMoveEnd)),
      m_MoveType(moveType) {
  const bool timed = time > 0.0f;
  switch (moveType) {
    case MoveType::Lerp:
      // A time of 4 gives 0.25, so a distance of 8 shrinks to 6 and then 4.5 on successive
      // updates. Frame time plays no part. Times below 1 give more than 1, which update caps.
      m_Per = timed ? 1.0f / time : 1.0f;
      break;
    case MoveType::Sudden:
      camTran->set_position(position);
      if (!(rotation == engine::Quaternion::identity)) camTran->set_rotation(rotation);
      // The end is flagged but not reported, so the callback does not run inside the constructor.
      m_MoveEnd = true;
      break;
    default:
      m_Per = timed ? 0.0f : 1.0f;
      // This is progress per second: a time of 2 gives 0.5, and a 0.1 second frame then adds 0.05.
      m_PerSpeed = timed ? 1.0f / time : 0.0f;
      break;
  }
}

void ToTargetCamera::update() {
  if (m_MoveEnd) {
    if (m_MoveType == MoveType::Sudden && !m_HasCallBack) ReportEnd();
    return;
  }
  if (!m_CamTran) return;
  engine::Transform& cam = *m_CamTran;
  if (m_MoveType == MoveType::Lerp) {
    // Restarting from the current pose each frame makes the fixed fraction apply to what is left
    // of the way.
    m_SourcePos = cam.localPosition();
    m_SourceRo = cam.rotation();
  } else {
    m_Per += m_PerSpeed * engine::Time::deltaTime();
  }
  m_Per = engine::Mathf::Min(m_Per, 1.0f);
  cam.set_localPosition(engine::Vector3::Lerp(m_SourcePos, m_TargetPos, m_Per));
  if (!(m_TargetRo == engine::Quaternion::identity)) {
    cam.set_rotation(engine::Quaternion::Lerp(m_SourceRo, m_TargetRo, m_Per));
  }
  // The tolerance is what ends a Lerp move, which only closes in on its target. At 0.25 a frame, a
  // distance of 1 falls below 0.05 on the eleventh update.
  if (engine::Vector3::Distance(cam.localPosition(), m_TargetPos) < kPrecision) {
    m_MoveEnd = true;
    ReportEnd();
  }
}

void ToTargetCamera::destroy() {
  if (!m_HasCallBack) ReportEnd();
}

void ToTargetCamera::ReportEnd() {
  // Set before the call, so a callback that leads to destroy does not cause a second report.
  m_HasCallBack = true;
  if (m_OnMoveEnd) m_OnMoveEnd();
}

}  // namespace Vesk
