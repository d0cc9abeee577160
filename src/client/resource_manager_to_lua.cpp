/*
 * Carries asset loads from Lua to the resource manager and turns the results into what Lua can
 * hold: raw object pointers or integer handles from the object pool. A single load wraps the Lua
 * function in a callback and goes straight to one of the manager's lanes. A batch runs as a
 * coroutine on the scheduler, which starts one load per path and waits until all have answered
 * before it makes a single call. Synchronous loads return their result directly. A static
 * initializer at the end publishes the functions in the class registry.
 */
#include "client/resource_manager_to_lua.h"

#include <functional>
#include <stdexcept>
#include <utility>

#include "client/resource_manager.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/scene/instantiate.h"
#include "foundation/scheduler.h"
#include "luabind/class_registry.h"
#include "luabridge/lua_object_pool.h"

namespace Vesk {

namespace {

using Objects = std::vector<std::shared_ptr<engine::Object>>;

// Throws instead of returning null, so callers can chain a load onto the result without a test.
// The reference suits immediate use only; Batch, which lives on between scheduler steps, keeps an
// engine::Ref that it can test again.
ResourceManager& Manager() {
  ResourceManager* manager = ResourceManager::Singleton();
  if (!manager) throw std::runtime_error("Vesk.ResourceManagerToLua: the resource manager is not running");
  return *manager;
}

// Takes bundle and asset as two given names, without the path rule of pathToAssetID, under which
// "UI/Main/Panel.prefab" means bundle "ui/main/panel.prefab" and asset "Panel".
Halcyra::AssetID ExactId(const std::string& bundleName, const std::string& assetName) {
  return Halcyra::AssetID(bundleName, assetName);
}

// The closure owns the Lua function, which therefore stays held while the load is queued or in
// flight. Lua gets a raw pointer, null for a failed load; the shared_ptr argument holds the object
// for the length of the call.
ResourceManager::ObjectCallback ObjectTo(luabind::LuaFunction func) {
  return [func = std::move(func)](const std::shared_ptr<engine::Object>& obj) { func.Call(obj.get()); };
}

// The handle is made at delivery, not at the request, so no copy is instantiated before the
// template has loaded. A failed load reaches Lua as 0.
ResourceManager::ObjectCallback HandleTo(luabind::LuaFunction func, bool instance) {
  return [func = std::move(func), instance](const std::shared_ptr<engine::Object>& obj) {
    func.Call(ResourceManagerToLua::GameObjectHandle(obj, instance));
  };
}

// Waits on the scheduler until every path's load came in, then hands the objects over in path order.
engine::Coroutine Batch(std::vector<std::string> paths, bool freeLoad,
                        std::function<void(const Objects&)> done) {
  // The coroutine outlives the call that created it, which is why its parameters are values and
  // not references. The Ref lets the wait loop notice that the manager has gone.
  engine::Ref<ResourceManager> manager(&Manager());
  // Both are shared with the load callbacks, which may outlive this coroutine. The slots exist
  // before the first load starts, so each callback can write to its own index whatever order the
  // loads finish in.
  auto results = std::make_shared<Objects>(paths.size());
  auto completed = std::make_shared<std::size_t>(0);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    // A callback may run inside this call, so the counter can already have risen while later paths
    // are still being requested. A path listed twice is requested twice and fills two slots.
    manager->LoadObject(
        paths[i],
        [results, completed, i](const std::shared_ptr<engine::Object>& obj) {
          (*results)[i] = obj;
          // Counts answers, not successes: with three paths of which the second fails, the slots
          // end as object, null, object and the count still reaches 3.
          ++*completed;
        },
        freeLoad);
  }
  // An empty path list skips the wait, as 0 equals 0, and done gets an empty list.
  while (*completed != paths.size()) {
    // The manager's loads end with it, without deliveries.
    if (!manager) co_return;
    // Gives control back to the scheduler; the count is tested again on the next resume.
    co_yield nullptr;
  }
  done(*results);
}

void RunBatch(const std::vector<std::string>& paths, bool freeLoad,
              std::function<void(const Objects&)> done) {
  // Called only for its exception: without a manager the Lua call itself fails here, before a
  // coroutine is created and handed to the scheduler.
  Manager();
  Halcyra::Scheduler::RunCoroutine(Batch(paths, freeLoad, std::move(done)));
}

// Null entries stay in the list, so position i still belongs to paths[i]. The raw pointers are
// backed by the shared_ptrs in Batch's results during the call.
void ObjectBatch(const std::vector<std::string>& paths, bool freeLoad, luabind::LuaFunction func) {
  RunBatch(paths, freeLoad, [func = std::move(func)](const Objects& objects) {
    std::vector<engine::Object*> delivered;
    delivered.reserve(objects.size());
    for (const auto& obj : objects) delivered.push_back(obj.get());
    func.Call(delivered);
  });
}

// Handles are made after the last load has answered, so a batch that ends early leaves no copies
// behind. With instance set, a path listed twice yields two separate copies.
void HandleBatch(const std::vector<std::string>& paths, bool freeLoad, luabind::LuaFunction func,
                 bool instance) {
  RunBatch(paths, freeLoad, [func = std::move(func), instance](const Objects& objects) {
    std::vector<int32_t> handles;
    handles.reserve(objects.size());
    for (const auto& obj : objects) handles.push_back(ResourceManagerToLua::GameObjectHandle(obj, instance));
    func.Call(handles);
  });
}

}  // namespace

// The cast gives null both for a failed load and for an object that is not a game object, so one
// test covers these and a destroyed template.
int32_t ResourceManagerToLua::GameObjectHandle(const std::shared_ptr<engine::Object>& loaded, bool instance) {
  auto* object = dynamic_cast<engine::GameObject*>(loaded.get());
  if (!object || object->destroyed()) return 0;
  if (instance) {
    engine::GameObject* copy = engine::Instantiate(object);
    if (!copy) return 0;
    // Sets the template's name explicitly, so scripts see the same name whether they hold the
    // template or a copy.
    copy->set_name(object->name());
    // From here on the handle refers to the copy; the template itself is left as it was.
    object = copy;
  }
  return BrumelFramework::LuaObjectPool::singleton().NewGameObject(object, 0);
}

// The last argument chooses the lane, here and in the functions below: false for the normal one,
// true for the free one. Each lane has its own limit on loads in flight.
void ResourceManagerToLua::LoadObject(const std::string& path, luabind::LuaFunction func) {
  Manager().LoadObject(path, ObjectTo(std::move(func)), false);
}
void ResourceManagerToLua::LoadObjectFree(const std::string& path, luabind::LuaFunction func) {
  Manager().LoadObject(path, ObjectTo(std::move(func)), true);
}
void ResourceManagerToLua::LoadObjectByAssetBundleName(const std::string& bundleName,
                                                       const std::string& assetName,
                                                       luabind::LuaFunction func) {
  Manager().LoadObject(ExactId(bundleName, assetName), ObjectTo(std::move(func)), false);
}
void ResourceManagerToLua::LoadObjectByAssetBundleNameFree(const std::string& bundleName,
                                                           const std::string& assetName,
                                                           luabind::LuaFunction func) {
  Manager().LoadObject(ExactId(bundleName, assetName), ObjectTo(std::move(func)), true);
}

// Lua passes instance as a number; the comparison makes any value other than 0, such as 1 or -1,
// ask for a copy.
void ResourceManagerToLua::LoadGameObject(const std::string& path, luabind::LuaFunction func,
                                          int32_t instance) {
  Manager().LoadObject(path, HandleTo(std::move(func), instance != 0), false);
}
void ResourceManagerToLua::LoadGameObjectFree(const std::string& path, luabind::LuaFunction func,
                                              int32_t instance) {
  Manager().LoadObject(path, HandleTo(std::move(func), instance != 0), true);
}
void ResourceManagerToLua::LoadGameObjectByAssetBundleName(const std::string& bundleName,
                                                           const std::string& assetName,
                                                           luabind::LuaFunction func, int32_t instance) {
  Manager().LoadObject(ExactId(bundleName, assetName), HandleTo(std::move(func), instance != 0), false);
}
void ResourceManagerToLua::LoadGameObjectByAssetBundleNameFree(const std::string& bundleName,
                                                               const std::string& assetName,
                                                               luabind::LuaFunction func, int32_t instance) {
  Manager().LoadObject(ExactId(bundleName, assetName), HandleTo(std::move(func), instance != 0), true);
}

void ResourceManagerToLua::LoadMutiGameObject(const std::vector<std::string>& paths,
                                              luabind::LuaFunction func, int32_t instance) {
  HandleBatch(paths, false, std::move(func), instance != 0);
}
void ResourceManagerToLua::LoadMutiGameObjectFree(const std::vector<std::string>& paths,
                                                  luabind::LuaFunction func, int32_t instance) {
  HandleBatch(paths, true, std::move(func), instance != 0);
}
void ResourceManagerToLua::LoadMutiObject(const std::vector<std::string>& paths, luabind::LuaFunction func) {
  ObjectBatch(paths, false, std::move(func));
}
void ResourceManagerToLua::LoadMutiObjectFree(const std::vector<std::string>& paths,
                                              luabind::LuaFunction func) {
  ObjectBatch(paths, true, std::move(func));
}

// Uses the manager's static function, so unlike the loads above it does not go through Manager()
// and its exception.
void ResourceManagerToLua::LoadLevel(const std::string& levelName, luabind::LuaFunction callBack) {
  ResourceManager::LoadLevel(levelName, [callBack = std::move(callBack)] { callBack.Call(); });
}

// The temporary shared_ptr lasts until the full expression ends, so the template is held while it
// is copied and its handle made.
int32_t ResourceManagerToLua::LoadGameObjectSync(const std::string& path, int32_t instance) {
  return GameObjectHandle(Manager().LoadObjectSync(path), instance != 0);
}
std::shared_ptr<engine::Object> ResourceManagerToLua::LoadObjectSync(const std::string& path) {
  return Manager().LoadObjectSync(path);
}
std::shared_ptr<engine::Object> ResourceManagerToLua::LoadObjectSyncByAssetBundleName(
    const std::string& bundleName, const std::string& assetName) {
  return Manager().LoadObjectSync(bundleName, assetName);
}
void ResourceManagerToLua::UnloadUnusedAssets() { ResourceManager::UnloadUnusedAssets(); }

// The strings are the names scripts call, so changing one breaks the scripts that use it, even
// though the C++ still builds.
void ResourceManagerToLua::Register(luabind::ClassRegistry& registry) {
  using R = ResourceManagerToLua;
  registry.StaticClass("Vesk.ResourceManagerToLua")
      .Function("LoadObject", &R::LoadObject)
      .Function("LoadObjectFree", &R::LoadObjectFree)
      .Function("LoadObjectByAssetBundleName", &R::LoadObjectByAssetBundleName)
      .Function("LoadObjectByAssetBundleNameFree", &R::LoadObjectByAssetBundleNameFree)
      .Function("LoadGameObject", &R::LoadGameObject)
      .Function("LoadGameObjectFree", &R::LoadGameObjectFree)
      .Function("LoadGameObjectByAssetBundleName", &R::LoadGameObjectByAssetBundleName)
      .Function("LoadGameObjectByAssetBundleNameFree", &R::LoadGameObjectByAssetBundleNameFree)
      .Function("LoadMutiGameObject", &R::LoadMutiGameObject)
      .Function("LoadMutiGameObjectFree", &R::LoadMutiGameObjectFree)
      .Function("LoadMutiObject", &R::LoadMutiObject)
      .Function("LoadMutiObjectFree", &R::LoadMutiObjectFree)
      .Function("LoadLevel", &R::LoadLevel)
      .Function("LoadGameObjectSync", &R::LoadGameObjectSync)
      .Function("LoadObjectSync", [](const std::string& path) { return R::LoadObjectSync(path).get(); })
      .Function("LoadObjectSyncByAssetBundleName",
                [](const std::string& bundleName, const std::string& assetName) {
                  // Unwraps the shared_ptr so that Lua receives the same raw pointer form as in
                  // the asynchronous callbacks.
                  return R::LoadObjectSyncByAssetBundleName(bundleName, assetName).get();
                })
      .Function("UnloadUnusedAssets", &R::UnloadUnusedAssets);
}

namespace {

// The bool exists so that its initializer runs during static initialization, which registers the
// class without an explicit call from elsewhere.
const bool kRegistered = [] {
  ResourceManagerToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace Vesk
