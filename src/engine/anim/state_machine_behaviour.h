#pragma once

#include <memory>

#include "engine/anim/animator_state_info.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {

class Animator;

// The base of the classes a controller's states carry. A subclass registers itself with its dotted
// class name and saved fields (ENGINE_OBJECT / ENGINE_DEFINE_TYPE); a controller names it and gives
// its fields. Each animator plays its own copies, so a copy may keep run-time state and have its
// fields changed without touching another animator. The animator calls the callbacks with the state
// being played and the layer (always 0); one that throws is logged and the others still run.
class StateMachineBehaviour : public Object {
  ENGINE_OBJECT(StateMachineBehaviour, Object)

 public:
  virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
  virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
  virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);

  // A new object of the same class with the same saved fields.
  std::shared_ptr<StateMachineBehaviour> Copy();
};

}  // namespace engine
