/*
 * Turns an object by a share of a full circle each frame. Start caches the transform that Update
 * rotates, and LocalAxis maps the saved axis to a unit vector, or to nothing, which makes Update
 * skip the frame.
 */
#include "luabridge/round_rotation.h"

#include <cmath>
#include <optional>

#include "engine/core/time.h"

namespace BrumelFramework {

namespace {

void DescribeRoundRotation(engine::TypeBuilder<RoundRotation>& type) {
  type.Field("during", &RoundRotation::during)
      .Field("invert", &RoundRotation::invert)
      .Field("axis", &RoundRotation::axis);
}

std::optional<engine::Vector3> LocalAxis(RoundRotation::Axis axis) {
  switch (axis) {
    case RoundRotation::Axis::X:
      return engine::Vector3::right;
    case RoundRotation::Axis::Y:
      return engine::Vector3::up;
    case RoundRotation::Axis::Z:
      return engine::Vector3::forward;
  }
  return std::nullopt;
}

}  // namespace

ENGINE_DEFINE_TYPE(RoundRotation, "BrumelFramework.RoundRotation", &DescribeRoundRotation)

void RoundRotation::Start() { m_Tran = transform(); }

void RoundRotation::Update() {
  const std::optional<engine::Vector3> turnAxis = LocalAxis(axis);
  if (!turnAxis || !m_Tran || during == 0.0f) return;
  const float angle = engine::Time::deltaTime() / during * 360.0f;
  // A very small during can push the division to infinity, and this test keeps such an angle out
  // of the rotation. With during 3 and a frame of 0.02 s, the angle is 0.02 / 3 * 360 = 2.4
  // degrees.
  if (std::isfinite(angle)) m_Tran->Rotate(*turnAxis, invert ? -angle : angle);
}

}  // namespace BrumelFramework
