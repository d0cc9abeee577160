#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "luabind/lua_reference.h"

namespace luabind {

class LuaState;

// Drives the Lua looper events from the engine frame: UpdateBeat:Call(deltaTime, unscaledDeltaTime)
// each frame, then frees the references dropped since the last frame; LateUpdateBeat:Call() after
// the frame's updates; FixedUpdateBeat:Call(fixedDeltaTime) at each fixed step. The three tables
// are looked up at its first frame; when one is missing it removes itself and fails with
// "Lua table {0} not exists". A failing event fails that step; the looper goes on in later frames.
class LuaLooper : public engine::Behaviour {
  ENGINE_OBJECT(LuaLooper, engine::Behaviour)

  void SetState(LuaState& state);
  // Releases the three event tables; no further Lua calls.
  void Stop();

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  bool running() const;
  void CallEvent(const LuaReference& event, int nargs, const double* args);

  LuaState* state_ = nullptr;
  std::shared_ptr<detail::StateLife> stateLife_;
  LuaReference update_;
  LuaReference lateUpdate_;
  LuaReference fixedUpdate_;
};

}  // namespace luabind
