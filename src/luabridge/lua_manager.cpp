/*
 * Runs the life of the scripting state, from building it to taking it down. Waking creates the
 * loader and the state, then publishes the host classes and installs coroutines and print
 * functions; InitStart later builds the script table, starts the state and attaches the looper.
 * Close undoes this, looper first, and waits if a script is still running. The remaining methods
 * forward to the state, the loader or the shared object pool, and most of them tolerate a manager
 * that is already closed.
 */
#include "luabridge/lua_manager.h"

#include <lua.hpp>

#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "luabind/class_registry.h"
#include "luabind/coroutine_support.h"
#include "luabridge/host_classes.h"
#include "luabridge/lua_log.h"
#include "luabridge/lua_object_pool.h"

namespace Vesk {

namespace {

void DescribeLuaManager(engine::TypeBuilder<LuaManager>& type) {
  type.Field("luaBundlePrefix", &LuaManager::luaBundlePrefix)
      .Field("assetNamePrefix", &LuaManager::assetNamePrefix);
}

// DoFile for scripts: returns the chunk's values. The Lua errors are raised from this frame only.
int DoFileFromLua(lua_State* L) {
  // The results are counted against this mark. With one argument the mark is 1; the chunk sits at
  // 2 and is replaced by its results, so two results leave the top at 3 and 2 is returned.
  const int base = lua_gettop(L);
  bool loaded = false;
  {
    std::size_t length = 0;
    // The type test turns numbers away, which lua_tolstring would otherwise accept and convert in
    // place.
    const char* name = lua_type(L, -1) == LUA_TSTRING ? lua_tolstring(L, -1, &length) : nullptr;
    if (name)
      loaded = luabind::LuaState::LoadScript(L, std::string(name, length));
    else
      lua_pushstring(L, "invalid arguments to method: Vesk.LuaManager.DoFile");
  }
  if (!loaded) return lua_error(L);
  // The call is unprotected, so an error in the chunk travels on to the script that called DoFile.
  lua_call(L, 0, LUA_MULTRET);
  return lua_gettop(L) - base;
}

}  // namespace

ENGINE_DEFINE_TYPE(LuaManager, "Vesk.LuaManager", &DescribeLuaManager)

void LuaManager::Awake() {
  MonoSingleton<LuaManager>::Awake();
  const bool live = Singleton() == this;
  // A second manager reads through its own loader but leaves the live one as the file source.
  loader_ = LuaBundleLoader::Create(live);
  lua_ = std::make_unique<luabind::LuaState>();
  OpenCJson();
  // Drops whatever opening the JSON modules left on the stack.
  lua_settop(lua_->L(), 0);
  luabind::ClassRegistry& registry = luabind::ClassRegistry::Instance();
  // The registry has to be filled before it is published to the state.
  RegisterHostClasses(registry);
  lua_->Publish(registry);
  luabind::LuaCoroutines::Install(*lua_, *this);
  LuaLog::OpenLibs(lua_->L());
}

void LuaManager::OnDestroy() {
  // Asked before the base class runs its own teardown. The pool is shared, so a second manager
  // that goes away must leave the live one's handles alone.
  const bool live = Singleton() == this;
  Close();
  if (live) BrumelFramework::LuaObjectPool::Clear();
  MonoSingleton<LuaManager>::OnDestroy();
}

// The script table comes first because starting the state reads a script through the loader. After
// Close each of the three steps finds its pointer empty and does nothing.
void LuaManager::InitStart() {
  InitLuaPath();
  if (lua_) lua_->Start();
  StartLooper();
}

// A closed state is an error here, whereas CallFunction silently ignores it.
void LuaManager::DoFile(const std::string& filename) {
  if (!isOpen()) throw luabind::LuaError("LuaManager::DoFile: the Lua state is closed");
  lua_->DoFile(filename);
}

void LuaManager::CallFunction(const std::string& funcName) {
  if (!isOpen()) return;
  luabind::LuaFunction function = lua_->GetFunction(funcName, true);
  if (function.valid()) function.Call();
}

// A closed state and an unknown name end alike: the error is logged and an invalid function is
// returned, so callers must test valid() before calling it.
luabind::LuaFunction LuaManager::GetFunction(const std::string& funcName) {
  luabind::LuaFunction function = isOpen() ? lua_->GetFunction(funcName, true) : luabind::LuaFunction();
  if (!function.valid())
    engine::Debug::LogError("LuaManager::GetFunction error!func == NULL!!param funcName=" + funcName);
  return function;
}

void LuaManager::LuaGC() {
  if (isOpen()) lua_->Collect();
}

// The check keeps a cleanup from creating a pool just to clean it.
void LuaManager::CleanLuaObjectPool() {
  if (BrumelFramework::LuaObjectPool::exists()) BrumelFramework::LuaObjectPool::singleton().CleanPool();
}

// This and the two size queries below create an empty pool when there is none, so the sizes then
// read 0.
void LuaManager::CleanObjectPool() { BrumelFramework::LuaObjectPool::singleton().CleanPool(); }

int32_t LuaManager::GetObjectPoolSize() { return BrumelFramework::LuaObjectPool::singleton().poolSize(); }

int32_t LuaManager::GetObjectPoolFree() { return BrumelFramework::LuaObjectPool::singleton().freeSize(); }

void LuaManager::UnloadAllLuaBundles() {
  if (loader_) loader_->UnloadAllLuaBundles();
}

void LuaManager::Close() {
  if (lua_ && lua_->inCall()) {
    // A script closing its own state: it still runs, so everything goes once its call has returned.
    if (!closeDeferred_) {
      closeDeferred_ = true;
      // The callback holds a Ref, so a manager that is gone by then is skipped.
      lua_->WhenIdle([manager = engine::Ref<LuaManager>(this)] {
        if (LuaManager* alive = manager.get()) alive->Close();
      });
    }
    return;
  }
  closeDeferred_ = false;
  // The looper was given the state, so it is stopped before the state closes.
  if (loop_) {
    loop_->Stop();
    loop_.reset();
  }
  if (lua_) {
    lua_->Close();
    lua_.reset();
  }
  // The file source is global; it is reset only if it is this manager's loader, so closing a
  // second manager leaves the live one's source in place.
  if (loader_ && luabind::CurrentFileSource() == loader_) luabind::SetFileSource(nullptr);
  loader_.reset();
}

void LuaManager::OpenLibs() { OpenCJson(); }

void LuaManager::OpenCJson() {
  if (lua_) lua_->OpenJson();
}

void LuaManager::InitLuaPath() {
  if (loader_) loader_->SetupLoadTable(luaBundlePrefix, assetNamePrefix);
}

void LuaManager::StartLooper() {
  if (!lua_) return;
  loop_ = gameObject()->AddComponent<luabind::LuaLooper>();
  loop_->SetState(*lua_);
}

void LuaManager::Register(luabind::ClassRegistry& registry) {
  // DoFile is bound to the raw Lua function above rather than to the member, so that scripts
  // receive the values their chunk returns.
  registry.Class<LuaManager>("Vesk.LuaManager")
      .Function("Singleton", [] { return Singleton(); })
      .StaticReadOnly("IsExisted", [] { return IsExisted(); })
      .Method("InitStart", &LuaManager::InitStart)
      .Method("DoFile", &DoFileFromLua)
      .Method("GetFunction", &LuaManager::GetFunction)
      .Method("LuaGC", &LuaManager::LuaGC)
      .Method("CleanLuaObjectPool", &LuaManager::CleanLuaObjectPool)
      .Method("CleanObjectPool", &LuaManager::CleanObjectPool)
      .Method("GetObjectPoolSize", &LuaManager::GetObjectPoolSize)
      .Method("GetObjectPoolFree", &LuaManager::GetObjectPoolFree)
      .Method("UnloadAllLuaBundles", &LuaManager::UnloadAllLuaBundles)
      .Method("Close", &LuaManager::Close);
}

}  // namespace Vesk
