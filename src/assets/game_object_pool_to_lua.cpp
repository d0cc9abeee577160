/*
 * Lets Lua use the game object pool in two ways. The static functions reduce a path, a bundle and
 * asset name pair or a Lua AssetID to one AssetID, or a handle to a live object, and pass it to
 * shared helpers that look up the pool singleton on every call. Instances go back to Lua as
 * integer handles from LuaObjectPool, and Release gives them up again. The other way binds
 * GameObjectPool itself, with objects and transforms in place of handles. A static initializer at
 * the end enters both in the class registry.
 */
#include "assets/game_object_pool_to_lua.h"

#include <optional>
#include <utility>

#include "client/resource_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "luabind/class_registry.h"
#include "luabind/lua_error.h"
#include "luabridge/lua_object_pool.h"

namespace Vesk {

namespace {

using BrumelFramework::LuaObjectPool;
using Halcyra::AssetID;
using PoolStrategy = GameObjectPool::PoolStrategy;

AssetID FromPath(const std::string& path) { return ResourceManager::pathToAssetID(path); }
AssetID FromNames(const std::string& bundleName, const std::string& assetName) {
  return AssetID(bundleName, assetName);
}

// The reference points into the object that the caller's shared pointer holds, so it is good only
// while that pointer lives; the callers here use it within the same call.
const AssetID& Require(const GameObjectPoolToLua::AssetIDPtr& assId) {
  if (!assId) throw luabind::ArgumentError("GameObjectPoolToLua needs an AssetID, got nil");
  return *assId;
}
const PoolStrategy& Require(const GameObjectPoolToLua::StrategyPtr& strategy) {
  if (!strategy)
    throw luabind::ArgumentError("GameObjectPoolToLua needs a GameObjectPool.PoolStrategy, got nil");
  return *strategy;
}
// Checked up front because ToHandleCallback wraps whatever it gets: a nil function would otherwise
// come to light only after the instance had been taken.
const luabind::LuaFunction& RequireFunction(const luabind::LuaFunction& func) {
  if (!func.valid()) throw luabind::ArgumentError("GameObjectPoolToLua smart takes need a function, got nil");
  return func;
}

// The handle's object when it is live; empty slots are reported by the handle pool.
engine::GameObject* LiveObject(int32_t objHandle) {
  engine::GameObject* obj = LuaObjectPool::singleton().GetGameObject(objHandle);
  // An object that is still found but already destroyed counts as missing, so callers need a
  // single null test.
  return obj != nullptr && !obj->destroyed() ? obj : nullptr;
}

// No object becomes 0, and the handle pool is then not asked for a handle at all.
int32_t NewHandle(engine::GameObject* obj) {
  return obj != nullptr ? LuaObjectPool::singleton().NewGameObject(obj, 0) : 0;
}

// A nil function is allowed and gives an empty callback, since a pool can be registered without
// waiting for an answer. Otherwise the lambda holds its own copy of func, because the callback may
// run after the caller's reference is gone.
GameObjectPool::CreateCallback ToCreateCallback(const luabind::LuaFunction& func) {
  if (!func.valid()) return nullptr;
  return [func](const std::optional<std::string>& error) { func.Call(error); };
}

// The handle is made when the pool delivers, not when the take is asked for, so a null object
// reaches Lua as 0. func must have passed RequireFunction first, as nothing here tests it.
GameObjectPool::GetObjCallback ToHandleCallback(const luabind::LuaFunction& func) {
  return [func](engine::GameObject* obj) { func.Call(NewHandle(obj)); };
}

void Register(const AssetID& id, const luabind::LuaFunction& func) {
  // The fixed true is the pool's freeLoad argument, which scripts can choose only through the
  // direct binding.
  if (auto* pool = GameObjectPool::Singleton()) pool->RegisterPool(id, true, ToCreateCallback(func));
}
void Unregister(const AssetID& id) {
  if (auto* pool = GameObjectPool::Singleton()) pool->UnregisterPool(id);
}
void SetStrategy(const AssetID& id, const PoolStrategy& strategy) {
  if (auto* pool = GameObjectPool::Singleton()) pool->SetPoolStrategy(id, strategy);
}
engine::Transform* Parent(int32_t parentHandle) {
  return LuaObjectPool::singleton().GetTransform(parentHandle);
}
// Gives 0 both without a pool and when the pool returns no object, so the caller cannot tell the
// two apart.
int32_t Take(const AssetID& id, engine::Transform* parent) {
  auto* pool = GameObjectPool::Singleton();
  return pool ? NewHandle(pool->Get(id, parent)) : 0;
}
int32_t TakeByObject(int32_t objHandle, engine::Transform* parent) {
  auto* pool = GameObjectPool::Singleton();
  engine::GameObject* obj = LiveObject(objHandle);
  return pool && obj ? NewHandle(pool->Get(obj, parent)) : 0;
}
void TakeSmart(const AssetID& id, const luabind::LuaFunction& func) {
  if (auto* pool = GameObjectPool::Singleton()) pool->Get(id, ToHandleCallback(func), true);
}

}  // namespace

void GameObjectPoolToLua::LoadResident() {
  if (auto* pool = GameObjectPool::Singleton()) pool->LoadResident();
}

void GameObjectPoolToLua::RegisterPoolByPath(const std::string& path, const luabind::LuaFunction& func) {
  Register(FromPath(path), func);
}
void GameObjectPoolToLua::RegisterPoolByAssetBundleName(const std::string& bundleName,
                                                        const std::string& assetName,
                                                        const luabind::LuaFunction& func) {
  Register(FromNames(bundleName, assetName), func);
}
// assId must not be nil, while a nil func only means that nobody is told the outcome.
void GameObjectPoolToLua::RegisterPoolByAssetId(const AssetIDPtr& assId, const luabind::LuaFunction& func) {
  Register(Require(assId), func);
}
void GameObjectPoolToLua::RegisterPoolByGameObject(int32_t objHandle) {
  auto* pool = GameObjectPool::Singleton();
  engine::GameObject* obj = LiveObject(objHandle);
  if (pool && obj) pool->RegisterPool(obj);
}

void GameObjectPoolToLua::UnregisterPoolByPath(const std::string& path) { Unregister(FromPath(path)); }
void GameObjectPoolToLua::UnregisterPoolByAssetBundleName(const std::string& bundleName,
                                                          const std::string& assetName) {
  Unregister(FromNames(bundleName, assetName));
}
void GameObjectPoolToLua::UnregisterPoolByAssetId(const AssetIDPtr& assId) { Unregister(Require(assId)); }
void GameObjectPoolToLua::UnregisterPoolByGameObject(int32_t objHandle) {
  auto* pool = GameObjectPool::Singleton();
  engine::GameObject* obj = LiveObject(objHandle);
  if (pool && obj) pool->UnregisterPool(obj);
}

void GameObjectPoolToLua::SetPoolStrategyByPath(const std::string& path, const StrategyPtr& strategy) {
  SetStrategy(FromPath(path), Require(strategy));
}
void GameObjectPoolToLua::SetPoolStrategyByAssetBundleName(const std::string& bundleName,
                                                           const std::string& assetName,
                                                           const StrategyPtr& strategy) {
  SetStrategy(FromNames(bundleName, assetName), Require(strategy));
}
// Both checks run before the body of SetStrategy, so a nil argument raises its error even without
// a pool. If both are nil, C++ leaves open which of the two errors is raised.
void GameObjectPoolToLua::SetPoolStrategyByAssetId(const AssetIDPtr& assId, const StrategyPtr& strategy) {
  SetStrategy(Require(assId), Require(strategy));
}
void GameObjectPoolToLua::SetPoolStrategyByGameObject(int32_t objHandle, const StrategyPtr& strategy) {
  // Checked before the pool and the object are looked up, so a nil strategy is an error even when
  // there is nothing to set it on. The reference stays good because the caller's pointer outlives
  // this call.
  const PoolStrategy& checked = Require(strategy);
  auto* pool = GameObjectPool::Singleton();
  engine::GameObject* obj = LiveObject(objHandle);
  if (pool && obj) pool->SetPoolStrategy(obj, checked);
}

int32_t GameObjectPoolToLua::GetByPath(const std::string& path) { return Take(FromPath(path), nullptr); }
int32_t GameObjectPoolToLua::GetByAssetBundleName(const std::string& bundleName,
                                                  const std::string& assetName) {
  return Take(FromNames(bundleName, assetName), nullptr);
}
int32_t GameObjectPoolToLua::GetByAssetId(const AssetIDPtr& assId) { return Take(Require(assId), nullptr); }
int32_t GameObjectPoolToLua::GetByGameObject(int32_t objHandle) { return TakeByObject(objHandle, nullptr); }
int32_t GameObjectPoolToLua::GetByPathWithParent(const std::string& path, int32_t parentHandle) {
  return Take(FromPath(path), Parent(parentHandle));
}
int32_t GameObjectPoolToLua::GetByAssetBundleNameWithParent(const std::string& bundleName,
                                                            const std::string& assetName,
                                                            int32_t parentHandle) {
  return Take(FromNames(bundleName, assetName), Parent(parentHandle));
}
int32_t GameObjectPoolToLua::GetByAssetIdWithParent(const AssetIDPtr& assId, int32_t parentHandle) {
  return Take(Require(assId), Parent(parentHandle));
}
int32_t GameObjectPoolToLua::GetByGameObjectWithParent(int32_t objHandle, int32_t parentHandle) {
  return TakeByObject(objHandle, Parent(parentHandle));
}

// RequireFunction runs before the body of TakeSmart, so a nil func raises its error before any
// load is started, and even when there is no pool.
void GameObjectPoolToLua::GetByPathSmart(const std::string& path, const luabind::LuaFunction& func) {
  TakeSmart(FromPath(path), RequireFunction(func));
}
void GameObjectPoolToLua::GetByAssetBundleNameSmart(const std::string& bundleName,
                                                    const std::string& assetName,
                                                    const luabind::LuaFunction& func) {
  TakeSmart(FromNames(bundleName, assetName), RequireFunction(func));
}
void GameObjectPoolToLua::GetByAssetIdSmart(const AssetIDPtr& assId, const luabind::LuaFunction& func) {
  TakeSmart(Require(assId), RequireFunction(func));
}

void GameObjectPoolToLua::Release(int32_t objHandle) {
  auto* pool = GameObjectPool::Singleton();
  engine::GameObject* obj = LiveObject(objHandle);
  if (!pool || !obj) return;
  // obj was looked up through the handle, so the object goes back to the pool first and the handle
  // is given up last. Without a pool or a live object the return above leaves the handle as it
  // was.
  pool->Release(obj);
  LuaObjectPool::singleton().DestroyGameObject(objHandle);
}

namespace {

using Facade = GameObjectPoolToLua;

// Binds the pool and its strategy type as Lua classes. Where a name is bound more than once, each
// lambda selects one C++ overload by its parameter types, which a bare pointer to an overloaded
// method could not do. Scripts get the objects themselves here, so there is no integer handle to
// give up.
void RegisterGameObjectPool(luabind::ClassRegistry& registry) {
  using AssetIDPtr = Facade::AssetIDPtr;
  using StrategyPtr = Facade::StrategyPtr;
  registry.Class<PoolStrategy>("Vesk.GameObjectPool.PoolStrategy")
      .Function("New",
                [](int32_t cacheReleaseTime, int32_t cacheMinCount, int32_t poolReleaseTime) {
                  // Made as a shared pointer so that the result fits the StrategyPtr parameter of
                  // the SetPoolStrategy functions. Its three values are bound read-only, so a
                  // script that wants other values makes a new strategy.
                  return std::make_shared<PoolStrategy>(cacheReleaseTime, cacheMinCount, poolReleaseTime);
                })
      .ReadOnly("CacheReleaseTime", &PoolStrategy::CacheReleaseTime)
      .ReadOnly("CacheMinCount", &PoolStrategy::CacheMinCount)
      .ReadOnly("PoolReleaseTime", &PoolStrategy::PoolReleaseTime);
  registry.Class<GameObjectPool>("Vesk.GameObjectPool")
      .Function("Singleton", [] { return GameObjectPool::Singleton(); })
      .StaticReadOnly("IsExisted", [] { return GameObjectPool::IsExisted(); })
      .Method("LoadResident", &GameObjectPool::LoadResident)
      .Method("SetPoolStrategy",
              [](GameObjectPool& pool, const AssetIDPtr& id, const StrategyPtr& strategy) {
                pool.SetPoolStrategy(Require(id), Require(strategy));
              })
      .Method("SetPoolStrategy",
              [](GameObjectPool& pool, engine::GameObject* obj, const StrategyPtr& strategy) {
                pool.SetPoolStrategy(obj, Require(strategy));
              })
      .Method("RegisterPool",
              [](GameObjectPool& pool, const AssetIDPtr& id, bool freeLoad,
                 const luabind::LuaFunction& callBack) {
                // Here the script chooses the lane through freeLoad, and a nil callBack is
                // accepted and becomes an empty one.
                pool.RegisterPool(Require(id), freeLoad, ToCreateCallback(callBack));
              })
      .Method("RegisterPool", [](GameObjectPool& pool, engine::GameObject* obj) { pool.RegisterPool(obj); })
      .Method("Get", [](GameObjectPool& pool, const AssetIDPtr& id,
                        engine::Transform* parent) { return pool.Get(Require(id), parent); })
      .Method("Get", [](GameObjectPool& pool, engine::GameObject* obj,
                        engine::Transform* parent) { return pool.Get(obj, parent); })
      .Method("Get",
              [](GameObjectPool& pool, const AssetIDPtr& id, const luabind::LuaFunction& callBack,
                 bool freeLoad) {
                const luabind::LuaFunction& func = RequireFunction(callBack);
                // func is a reference, but the capture copies the function it refers to, so the
                // lambda can outlast this call. It passes on the object itself, where the facade's
                // callback passes a new handle.
                pool.Get(
                    Require(id), [func](engine::GameObject* obj) { func.Call(obj); }, freeLoad);
              })
      .Method("UnregisterPool",
              [](GameObjectPool& pool, const AssetIDPtr& id) { pool.UnregisterPool(Require(id)); })
      .Method("UnregisterPool",
              [](GameObjectPool& pool, engine::GameObject* obj) { pool.UnregisterPool(obj); })
      .Method("Release", &GameObjectPool::Release);
}

// Each Lua name repeats the name of its C++ method. Scripts find a function by this string, so
// renaming a method must leave the string alone or change the scripts too.
void RegisterFacade(luabind::ClassRegistry& registry) {
  registry.StaticClass("Vesk.GameObjectPoolToLua")
      .Function("LoadResident", &Facade::LoadResident)
      .Function("RegisterPoolByPath", &Facade::RegisterPoolByPath)
      .Function("RegisterPoolByAssetBundleName", &Facade::RegisterPoolByAssetBundleName)
      .Function("RegisterPoolByAssetId", &Facade::RegisterPoolByAssetId)
      .Function("RegisterPoolByGameObject", &Facade::RegisterPoolByGameObject)
      .Function("UnregisterPoolByPath", &Facade::UnregisterPoolByPath)
      .Function("UnregisterPoolByAssetBundleName", &Facade::UnregisterPoolByAssetBundleName)
      .Function("UnregisterPoolByAssetId", &Facade::UnregisterPoolByAssetId)
      .Function("UnregisterPoolByGameObject", &Facade::UnregisterPoolByGameObject)
      .Function("SetPoolStrategyByPath", &Facade::SetPoolStrategyByPath)
      .Function("SetPoolStrategyByAssetBundleName", &Facade::SetPoolStrategyByAssetBundleName)
      .Function("SetPoolStrategyByAssetId", &Facade::SetPoolStrategyByAssetId)
      .Function("SetPoolStrategyByGameObject", &Facade::SetPoolStrategyByGameObject)
      .Function("GetByPath", &Facade::GetByPath)
      .Function("GetByAssetBundleName", &Facade::GetByAssetBundleName)
      .Function("GetByAssetId", &Facade::GetByAssetId)
      .Function("GetByGameObject", &Facade::GetByGameObject)
      .Function("GetByPathWithParent", &Facade::GetByPathWithParent)
      .Function("GetByAssetBundleNameWithParent", &Facade::GetByAssetBundleNameWithParent)
      .Function("GetByAssetIdWithParent", &Facade::GetByAssetIdWithParent)
      .Function("GetByGameObjectWithParent", &Facade::GetByGameObjectWithParent)
      .Function("GetByPathSmart", &Facade::GetByPathSmart)
      .Function("GetByAssetBundleNameSmart", &Facade::GetByAssetBundleNameSmart)
      .Function("GetByAssetIdSmart", &Facade::GetByAssetIdSmart)
      .Function("Release", &Facade::Release);
}

// Evaluated for its side effect while static objects are initialised; the true only gives the
// constant a value. C++ leaves the order of that step across source files open, so the registry
// has to be usable whenever Instance() is first called.
const bool registered = [] {
  RegisterGameObjectPool(luabind::ClassRegistry::Instance());
  RegisterFacade(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace Vesk
