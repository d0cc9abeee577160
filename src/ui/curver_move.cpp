/*
 * Moves an object to a target on an arc and then calls a Lua function. SetPos picks the centre and
 * arms the flight, and Update advances it each frame until it arrives or the target is gone, in
 * which case the function is not called.
 */
#include "ui/curver_move.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace Vesk {

namespace {

void DescribeCurverMove(engine::TypeBuilder<CurverMove>& type) {
  type.Field("sunset", &CurverMove::sunset)
      .Field("centerPy", &CurverMove::centerPy)
      .Field("center", &CurverMove::center)
      .Field("journeyTime", &CurverMove::journeyTime)
      .Field("RandX", &CurverMove::RandX)
      .Field("RandY", &CurverMove::RandY);
}

}  // namespace

ENGINE_DEFINE_TYPE(CurverMove, "Vesk.CurverMove", &DescribeCurverMove)

void CurverMove::SetPos(engine::Transform* target, const luabind::LuaFunction& function) {
  sunset = target;
  if (!target) {
    startMove = false;
    return;
  }
  center = (transform()->localPosition() + target->localPosition()) * 0.5f;
  centerPy = {engine::Random::Range(RandX.x, RandX.y), engine::Random::Range(RandY.x, RandY.y), 0.0f};
  // Midpoint minus offset: with the two ends at x 0 and 100 and a random x of 20, the centre lies
  // at 30.
  center -= centerPy;
  func = function;
  startTime = engine::Time::time();
  startMove = true;
}

void CurverMove::Update() {
  if (!startMove) return;
  const engine::Transform* target = sunset.get();
  if (!target) {
    startMove = false;
    return;
  }
  const float part = journeyTime > 0.0f ? (engine::Time::time() - startTime) / journeyTime : 1.0f;
  const engine::Vector3 from = transform()->localPosition() - center;
  const engine::Vector3 to = target->localPosition() - center;
  transform()->set_localPosition(engine::Vector3::Slerp(from, to, part) + center);
  if (engine::Vector3::Distance(transform()->localPosition(), target->localPosition()) > kArrivalDistance)
    return;
  // Cleared, and the function copied, before the call, because the function may call SetPos, whose
  // new flight must not be stopped afterwards.
  startMove = false;
  const luabind::LuaFunction arrived = func;
  arrived.Call();
}

}  // namespace Vesk
