/*
 * Defines the manager's engine type and moves the objects given to it under its own transform.
 */
#include "assets/resident_object_manager.h"

#include "engine/core/transform.h"

ENGINE_DEFINE_TYPE(Vesk::ResidentObjectManager, "Vesk.ResidentObjectManager")

namespace Vesk {

void ResidentObjectManager::ResidentObject(engine::GameObject* obj) {
  if (obj == nullptr) return;
  obj->transform()->SetParent(transform(), true);
}

}  // namespace Vesk
