#pragma once

#include "engine/core/game_object.h"
#include "foundation/mono_singleton.h"

namespace Vesk {

// Sits on a manager object of the game scene that survives scene loads; objects placed under it
// survive them too.
class ResidentObjectManager : public MonoSingleton<ResidentObjectManager> {
  ENGINE_OBJECT(ResidentObjectManager, Vesk::MonoSingleton<ResidentObjectManager>)

 public:
  // Makes this manager's transform the object's parent, keeping its world position; none does nothing.
  void ResidentObject(engine::GameObject* obj);
};

}  // namespace Vesk
