#include "ui/panel_manager.h"

#include "engine/scene/find_game_object.h"
#include "luabind/class_registry.h"
#include "luabridge/lua_object_pool.h"
#include "widgets/ui_label.h"

namespace Vesk {

namespace {

void DescribePanelManager(engine::TypeBuilder<PanelManager>& type) {
  type.Field("uiCamera", &PanelManager::uiCamera)
      .Field("cacheChsfonts", &PanelManager::cacheChsfonts)
      .Field("fontCacheChs", &PanelManager::fontCacheChs);
}

}  // namespace

ENGINE_DEFINE_TYPE(PanelManager, "Vesk.PanelManager", &DescribePanelManager)

engine::Transform* PanelManager::Parent() {
  if (!parent) {
    engine::GameObject* holder =
        uiCamera ? uiCamera->gameObject() : engine::FindGameObjectWithTag(kGuiCameraTag);
    if (holder) parent = holder->transform();
  }
  return parent.get();
}

int32_t PanelManager::ParentHandle() {
  const engine::Transform* under = Parent();
  if (!under) return 0;
  BrumelFramework::LuaObjectPool& pool = BrumelFramework::LuaObjectPool::singleton();
  engine::GameObject* holder = under->gameObject();
  // A script may have released the handle, or a restart cleaned the pool: the number may now name
  // nothing or another object.
  if (parentHandle == 0 || !pool.occupied(parentHandle) || pool.GetGameObject(parentHandle) != holder)
    parentHandle = pool.NewGameObject(holder, 0);
  return parentHandle;
}

engine::Transform* PanelManager::Root() {
  engine::Transform* under = Parent();
  return under ? under->parent() : nullptr;
}

float PanelManager::RootScale() {
  const engine::Transform* root = Root();
  return root ? root->localScale().x : 0.0f;
}

float PanelManager::GetScreenScale() {
  const PanelManager* manager = Singleton();
  return manager ? manager->s_ScreenScale : 1.0f;
}

void PanelManager::SetScreenScale(float scale) {
  s_ScreenScale = scale;
  RefreshUiCameraScale();
}

void PanelManager::RefreshUiCameraScale() {
  if (engine::Camera* camera = uiCamera.get()) camera->orthographicSize = GetScreenScale();
}

void PanelManager::CacheFontCharacters(widgets::UIFont* font) {
  if (font && !fontCacheChs.empty()) font->RequestCharactersInTexture(fontCacheChs);
}

void PanelManager::Start() {
  for (const std::shared_ptr<widgets::UIFont>& font : cacheChsfonts) CacheFontCharacters(font.get());
  cacheChsfonts.clear();
}

void PanelManager::OnDestroy() {
  uiCamera.reset();
  parent.reset();
  cacheChsfonts.clear();
  MonoSingleton<PanelManager>::OnDestroy();
}

void PanelManagerToLua::CacheFontCharactersFromLabel(int32_t comHandle) {
  const auto* label =
      dynamic_cast<widgets::UILabel*>(BrumelFramework::LuaObjectPool::singleton().GetComponent(comHandle));
  PanelManager* manager = PanelManager::Singleton();
  if (!label || !manager) return;
  widgets::UIFont* font = label->font().get();
  if (font && font->dynamic()) manager->CacheFontCharacters(font);
}

void PanelManager::Register(luabind::ClassRegistry& registry) {
  registry.Class<PanelManager>("Vesk.PanelManager")
      .Function("Singleton", [] { return Singleton(); })
      .StaticReadOnly("IsExisted", [] { return IsExisted(); })
      .Function("GetScreenScale", &PanelManager::GetScreenScale)
      .ReadOnly("Parent", [](PanelManager& manager) { return manager.Parent(); })
      .ReadOnly("ParentHandle", [](PanelManager& manager) { return manager.ParentHandle(); })
      .ReadOnly("Root", [](PanelManager& manager) { return manager.Root(); })
      .ReadOnly("RootScale", [](PanelManager& manager) { return manager.RootScale(); })
      .Method("SetScreenScale", [](PanelManager& manager, float scale) { manager.SetScreenScale(scale); })
      .Method("RefreshUiCameraScale", [](PanelManager& manager) { manager.RefreshUiCameraScale(); })
      .Method("CacheFontCharacters",
              [](PanelManager& manager, widgets::UIFont* font) { manager.CacheFontCharacters(font); });
  registry.StaticClass("Vesk.PanelManagerToLua")
      .Function("CacheFontCharactersFromLabel", &PanelManagerToLua::CacheFontCharactersFromLabel);
}

namespace {

const bool kRegistered = [] {
  PanelManager::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace Vesk
