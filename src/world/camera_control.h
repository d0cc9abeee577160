#pragma once

#include <functional>

#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace Vesk {

// A way of driving the scene camera: the delegate calls update once a frame while the controller is
// installed and destroy when it drops it.
class CameraControlBase {
 public:
  explicit CameraControlBase(engine::Transform* camTran) : m_CamTran(camTran) {}
  virtual ~CameraControlBase() = default;
  CameraControlBase(const CameraControlBase&) = delete;
  CameraControlBase& operator=(const CameraControlBase&) = delete;

  virtual void update() {}
  virtual void destroy() {}

 protected:
  engine::Ref<engine::Transform> m_CamTran;
};

// Keeps the camera at an offset from a role, jumping with it whenever it moves, turned to a fixed
// rotation: the Euler angles given, or, for zero angles, looking along -offset (a zero offset keeps the
// camera's rotation). Without initLerp the camera is placed and turned at once and turned only that
// once; with it the first update places it and every move turns it again.
class FollowRoleCamera : public CameraControlBase {
 public:
  FollowRoleCamera(engine::Transform* camTran, engine::Transform* followed, engine::Vector3 targetPos,
                   engine::Vector3 offset, engine::Vector3 rotation, bool initLerp);

  void update() override;
  engine::Vector3 offset() const { return m_Offset; }

 private:
  engine::Vector3 m_Offset;
  engine::Vector3 m_TargetPos;
  bool m_NeedMove = false;
  bool m_RorationNeed = false;
  engine::Quaternion m_TargetRoration;
  engine::Vector3 m_LastPos;
  engine::Ref<engine::Transform> m_FollowCh;
};

// Moves the camera rig to a pose and reports the end once: Sudden places it at once and reports at the
// first update; YunSu goes at a steady pace from the starting pose, arriving after the time; Lerp covers
// 1 / time of the remaining way each frame. A time that is not above 0 arrives at the first update. The
// rotation is left alone when the target rotation is the identity. Dropped before its end, it reports
// the end then.
class ToTargetCamera : public CameraControlBase {
 public:
  enum class MoveType { Lerp = 0, YunSu = 1, Sudden = 2 };
  using MoveEnd = std::function<void()>;

  static constexpr float kPrecision = 0.05f;

  ToTargetCamera(engine::Transform* camTran, engine::Vector3 position, engine::Quaternion rotation,
                 MoveEnd onMoveEnd, MoveType moveType, float time);

  void update() override;
  void destroy() override;
  bool moveEnded() const { return m_MoveEnd; }

 private:
  // Marks the end reported, then reports it when there is a callback.
  void ReportEnd();

  engine::Vector3 m_SourcePos;
  engine::Quaternion m_SourceRo;
  engine::Vector3 m_TargetPos;
  engine::Quaternion m_TargetRo;
  bool m_MoveEnd = false;
  MoveEnd m_OnMoveEnd;
  MoveType m_MoveType;
  float m_Per = 0.0f;
  float m_PerSpeed = 0.0f;
  bool m_HasCallBack = false;
};

}  // namespace Vesk
