#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "luabind/lua_function.h"

namespace Vesk {

// Flies its object to a target along an arc around a randomly offset centre: each frame the object's
// and the target's local positions, taken about the centre, are interpolated spherically by the part
// of journeyTime (scaled seconds) gone since SetPos, so the flight covers its arc once. It lands when
// within 10 units of the target, and then calls its Lua function; journeyTime 0 or less lands at once.
class CurverMove : public engine::Behaviour {
  ENGINE_OBJECT(CurverMove, engine::Behaviour)

 public:
  static constexpr float kArrivalDistance = 10.0f;

  // Saved fields.
  engine::Ref<engine::Transform> sunset;  // the target
  engine::Vector3 centerPy;               // random offset of the arc's centre
  engine::Vector3 center;                 // the arc's centre
  float journeyTime = 4.0f;               // seconds
  engine::Vector2 RandX;                  // ranges of the random offset in x and y
  engine::Vector2 RandY;

  // Starts a flight to the target with a new random centre; an empty target only clears the target.
  void SetPos(engine::Transform* target, const luabind::LuaFunction& function);
  void set_randX(engine::Vector2 range) { RandX = range; }
  void set_randY(engine::Vector2 range) { RandY = range; }
  void set_time(float seconds) { journeyTime = seconds; }

  bool isMoving() const { return startMove; }

 protected:
  void Update() override;

 private:
  float startTime = 0.0f;
  bool startMove = false;
  luabind::LuaFunction func;
};

}  // namespace Vesk
