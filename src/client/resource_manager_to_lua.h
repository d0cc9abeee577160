#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "luabind/lua_function.h"

namespace engine {
class Object;
}

namespace luabind {
class ClassRegistry;
}

namespace Vesk {

// How Lua loads assets: through the resource manager's lanes (the normal one, or the free one for the
// names ending in Free), delivering objects, or object handles of the handle pool for game objects.
// `instance` non-zero gives a handle on a fresh copy of the template, named as the template; zero a
// handle on the template itself. Loads fail the call while no resource manager runs. Main thread only.
class ResourceManagerToLua {
 public:
  static void LoadObject(const std::string& path, luabind::LuaFunction func);
  static void LoadObjectFree(const std::string& path, luabind::LuaFunction func);
  static void LoadObjectByAssetBundleName(const std::string& bundleName, const std::string& assetName,
                                          luabind::LuaFunction func);
  static void LoadObjectByAssetBundleNameFree(const std::string& bundleName, const std::string& assetName,
                                              luabind::LuaFunction func);
  static void LoadGameObject(const std::string& path, luabind::LuaFunction func, int32_t instance);
  static void LoadGameObjectFree(const std::string& path, luabind::LuaFunction func, int32_t instance);
  static void LoadGameObjectByAssetBundleName(const std::string& bundleName, const std::string& assetName,
                                              luabind::LuaFunction func, int32_t instance);
  static void LoadGameObjectByAssetBundleNameFree(const std::string& bundleName, const std::string& assetName,
                                                  luabind::LuaFunction func, int32_t instance);
  // Batches: one load per path, results in path order once all came in (nil or 0 for a failed one).
  // A batch ends without its call when the resource manager goes away first.
  static void LoadMutiGameObject(const std::vector<std::string>& paths, luabind::LuaFunction func,
                                 int32_t instance);
  static void LoadMutiGameObjectFree(const std::vector<std::string>& paths, luabind::LuaFunction func,
                                     int32_t instance);
  static void LoadMutiObject(const std::vector<std::string>& paths, luabind::LuaFunction func);
  static void LoadMutiObjectFree(const std::vector<std::string>& paths, luabind::LuaFunction func);
  // Calls callBack, when given and its state still open, once the level load ends, loaded or not.
  static void LoadLevel(const std::string& levelName, luabind::LuaFunction callBack);

  static int32_t LoadGameObjectSync(const std::string& path, int32_t instance);
  static std::shared_ptr<engine::Object> LoadObjectSync(const std::string& path);
  static std::shared_ptr<engine::Object> LoadObjectSyncByAssetBundleName(const std::string& bundleName,
                                                                         const std::string& assetName);
  static void UnloadUnusedAssets();

  // The handle of the loaded game object (or of its copy when instance), 0 for anything else.
  static int32_t GameObjectHandle(const std::shared_ptr<engine::Object>& loaded, bool instance);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace Vesk
