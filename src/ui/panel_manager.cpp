/*
 * Finds the transform that UI screens hang under, and the root above it, and offers them with the
 * screen scale to C++ and to scripts. Parent does the lookup and keeps the result; Root is derived
 * from it on each call.
 */
#include "ui/panel_manager.h"

#include "engine/scene/find_game_object.h"
#include "luabind/class_registry.h"

namespace Vesk {

namespace {

void DescribePanelManager(engine::TypeBuilder<PanelManager>& type) {
  type.Field("uiCamera", &PanelManager::uiCamera);
}

}  // namespace

ENGINE_DEFINE_TYPE(PanelManager, "Vesk.PanelManager", &DescribePanelManager)

engine::Transform* PanelManager::Parent() {
  // Only a success is kept: while nothing is found each call searches again, and once found, a
  // later change of uiCamera has no effect on the result.
  if (!parent) {
    engine::GameObject* holder =
        uiCamera ? uiCamera->gameObject() : engine::FindGameObjectWithTag(kGuiCameraTag);
    if (holder) parent = holder->transform();
  }
  return parent.get();
}

engine::Transform* PanelManager::Root() {
  engine::Transform* under = Parent();
  return under ? under->parent() : nullptr;
}

float PanelManager::GetScreenScale() {
  const PanelManager* manager = Singleton();
  return manager ? manager->s_ScreenScale : 1.0f;
}

void PanelManager::OnDestroy() {
  uiCamera.reset();
  parent.reset();
  // This override replaces the base hook, so the base's own teardown runs only because it is
  // called here.
  MonoSingleton<PanelManager>::OnDestroy();
}

void PanelManager::Register(luabind::ClassRegistry& registry) {
  registry.Class<PanelManager>("Vesk.PanelManager")
      .Function("Singleton", [] { return Singleton(); })
      .StaticReadOnly("IsExisted", [] { return IsExisted(); })
      .Function("GetScreenScale", &PanelManager::GetScreenScale)
      .ReadOnly("Parent", [](PanelManager& manager) { return manager.Parent(); })
      .ReadOnly("Root", [](PanelManager& manager) { return manager.Root(); });
}

namespace {

const bool kRegistered = [] {
  PanelManager::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace Vesk
