/*
 * Drives the game scene from start to teardown. Start leads through Init to the resource manager,
 * whose completion callback starts Lua and runs "main". Restart and StopGame tell the scripts
 * first and then act on the engine. Destruction ends in TearDown, which unloads the network,
 * closes Lua and destroys the listed manager objects.
 */
#include "client/game_manager.h"

#include "client/game_boot.h"
#include "client/resource_manager.h"
#include "engine/core/application.h"
#include "engine/core/console.h"
#include "engine/core/screen.h"
#include "engine/scene/scene_manager.h"
#include "luabind/class_registry.h"
#include "luabridge/lua_manager.h"
#include "net/network_manager.h"
#include "world/scene_touch_delegate.h"

namespace Vesk {

namespace {

void DescribeGameManager(engine::TypeBuilder<GameManager>& type) {
  type.Field("managers", &GameManager::managers);
}

}  // namespace

ENGINE_DEFINE_TYPE(GameManager, "Vesk.GameManager", &DescribeGameManager)

void GameManager::Awake() {
  MonoSingleton<GameManager>::Awake();
  // Entered without the boot scene: the setting still gets its value.
  if (!GameBoot::HasSetNewInterfaceFlag) GameBoot::SetNewInterfaceActive(true);
}

void GameManager::Start() { Init(); }

// Without a resource manager the method stops after logging, so Lua is not started and "main" does
// not run.
void GameManager::Init() {
  engine::Screen::setSleepTimeout(engine::SleepTimeout::NeverSleep);
  ResourceManager* resources = ResourceManager::Singleton();
  if (!resources) {
    engine::Debug::LogError("GameManager::Init error!there is no ResourceManager in the game scene", this);
    return;
  }
  // The resource manager initialises synchronously, so "main" has run when this returns.
  resources->initialize([this] { OnResourceInited(); });
}

void GameManager::OnResourceInited() {
  LuaManager* lua = LuaManager::Singleton();
  if (!lua) {
    engine::Debug::LogError("GameManager::OnResourceInited error!there is no LuaManager in the game scene",
                            this);
    return;
  }
  // The Lua manager has to be started before it can run a script file.
  lua->InitStart();
  lua->DoFile("main");
}

void GameManager::Restart() {
  // The hook runs first, while Lua is still open: destroying this object below leads to OnDestroy,
  // and TearDown closes Lua there. With no Lua manager the restart goes on without the hook.
  if (LuaManager* lua = LuaManager::Singleton()) lua->CallFunction("OnMainRestart");
  engine::SceneManager::Instance().LoadScene(kBootScene, engine::LoadSceneMode::Single);
  engine::Object::Destroy(gameObject());
}

void GameManager::StopGame() {
  if (LuaManager* lua = LuaManager::Singleton()) lua->CallFunction("OnMainStop");
  engine::Application::Quit();
}

void GameManager::Update() { SceneTouchDelegate::Singleton()->Update(); }

void GameManager::OnDestroy() {
  // Runs before the base class's OnDestroy, so the teardown finishes while this part of the object
  // is still in normal use.
  TearDown();
  MonoSingleton<GameManager>::OnDestroy();
}

void GameManager::TearDown() {
  // The network and Lua managers are looked up before the manager objects are destroyed, and
  // either may already be absent.
  if (NetworkManager* network = NetworkManager::Singleton()) network->Unload();
  if (LuaManager* lua = LuaManager::Singleton()) lua->Close();
  for (const engine::Ref<engine::GameObject>& manager : managers) {
    // An entry may be empty or its object already gone, hence the test.
    if (manager) engine::Object::Destroy(manager.get());
  }
  managers.clear();
}

// The names given here are what scripts use, so renaming one breaks the scripts that call it.
// OnResourceInited is exposed as well, and a script calling it would start Lua and run "main"
// again.
void GameManager::Register(luabind::ClassRegistry& registry) {
  registry.Class<GameManager>("Vesk.GameManager")
      .Function("Singleton", [] { return Singleton(); })
      .StaticReadOnly("IsExisted", [] { return IsExisted(); })
      .Method("OnResourceInited", &GameManager::OnResourceInited)
      .Method("Restart", &GameManager::Restart)
      .Method("StopGame", &GameManager::StopGame);
}

namespace {

// Initialising this constant performs the registration; its value carries no information.
const bool kRegistered = [] {
  GameManager::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace Vesk
