#include "ui/panel_manager.h"

#include "luabind/class_registry.h"

namespace Vesk {

ENGINE_DEFINE_TYPE(PanelManager, "Vesk.PanelManager")

float PanelManager::GetScreenScale() {
  const PanelManager* manager = Singleton();
  return manager ? manager->s_ScreenScale : 1.0f;
}

void PanelManager::Register(luabind::ClassRegistry& registry) {
  registry.Class<PanelManager>("Vesk.PanelManager")
      .Function("Singleton", [] { return Singleton(); })
      .StaticReadOnly("IsExisted", [] { return IsExisted(); })
      .Function("GetScreenScale", &PanelManager::GetScreenScale);
}

namespace {

const bool kRegistered = [] {
  PanelManager::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace Vesk
