#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "foundation/mono_singleton.h"
#include "luabind/lua_function.h"
#include "luabind/lua_looper.h"
#include "luabind/lua_state.h"
#include "luabridge/lua_bundle_loader.h"

namespace luabind {
class ClassRegistry;
}

namespace Vesk {

// Owns the one Lua state of a game run: it reads scripts through its bundle loader, has the JSON
// modules, the published classes, coroutine support and the print globals from its waking, and
// the looper from InitStart. Main thread only.
class LuaManager : public MonoSingleton<LuaManager> {
  ENGINE_OBJECT(LuaManager, Vesk::MonoSingleton<LuaManager>)

 public:
  // Set on the scene component.
  std::string luaBundlePrefix;
  std::string assetNamePrefix;

  // Builds the script table, runs the runtime script and attaches the looper.
  void InitStart();
  // Runs the script read through the loader; fails with the Lua error text and traceback.
  void DoFile(const std::string& filename);
  // Calls the global Lua function when it exists (results dropped); errors reach the caller.
  void CallFunction(const std::string& funcName);
  template <class A>
  void CallFunction(const std::string& funcName, const A& args1) {
    if (!isOpen()) return;
    luabind::LuaFunction function = lua_->GetFunction(funcName, true);
    if (function.valid()) function.Call(args1);
  }
  luabind::LuaFunction GetFunction(const std::string& funcName);
  void LuaGC();
  void CleanLuaObjectPool();
  void CleanObjectPool();
  int32_t GetObjectPoolSize();
  int32_t GetObjectPoolFree();
  void UnloadAllLuaBundles();
  // Stops the looper, closes the state and drops the loader; can be repeated. Called from a script,
  // it does so once the outermost call into the state has returned.
  void Close();

  void OpenLibs();
  void OpenCJson();
  void InitLuaPath();
  void StartMain() {}
  void StartLooper();

  bool isOpen() const { return lua_ && lua_->isOpen(); }
  luabind::LuaState* lua() const { return lua_.get(); }
  LuaBundleLoader* loader() const { return loader_.get(); }
  luabind::LuaLooper* loop() const { return loop_.get(); }

  // Adds the manager's class to the registry.
  static void Register(luabind::ClassRegistry& registry);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<luabind::LuaState> lua_;
  std::shared_ptr<LuaBundleLoader> loader_;
  engine::Ref<luabind::LuaLooper> loop_;
  bool closeDeferred_ = false;
};

}  // namespace Vesk
