#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "assets/asset_id.h"
#include "assets/game_object_pool.h"
#include "luabind/lua_function.h"

namespace Vesk {

// The pool as Lua uses it: templates named by resource path, by bundle and asset name, by AssetID or
// by object handle; instances handed out as new object handles. Every template load it starts goes
// through the free lane. Without a pool component, takes give 0 and the rest does nothing.
class GameObjectPoolToLua {
 public:
  using AssetIDPtr = std::shared_ptr<Halcyra::AssetID>;
  using StrategyPtr = std::shared_ptr<GameObjectPool::PoolStrategy>;

  static void LoadResident();

  static void RegisterPoolByPath(const std::string& path, const luabind::LuaFunction& func);
  static void RegisterPoolByAssetBundleName(const std::string& bundleName, const std::string& assetName,
                                            const luabind::LuaFunction& func);
  static void RegisterPoolByAssetId(const AssetIDPtr& assId, const luabind::LuaFunction& func);
  static void RegisterPoolByGameObject(int32_t objHandle);

  static void UnregisterPoolByPath(const std::string& path);
  static void UnregisterPoolByAssetBundleName(const std::string& bundleName, const std::string& assetName);
  static void UnregisterPoolByAssetId(const AssetIDPtr& assId);
  static void UnregisterPoolByGameObject(int32_t objHandle);

  // A nil strategy is refused with a Lua error.
  static void SetPoolStrategyByPath(const std::string& path, const StrategyPtr& strategy);
  static void SetPoolStrategyByAssetBundleName(const std::string& bundleName, const std::string& assetName,
                                               const StrategyPtr& strategy);
  static void SetPoolStrategyByAssetId(const AssetIDPtr& assId, const StrategyPtr& strategy);
  static void SetPoolStrategyByGameObject(int32_t objHandle, const StrategyPtr& strategy);

  // A new handle of an instance under the resident object manager, or under the parent of the
  // WithParent forms; 0 without one.
  static int32_t GetByPath(const std::string& path);
  static int32_t GetByAssetBundleName(const std::string& bundleName, const std::string& assetName);
  static int32_t GetByAssetId(const AssetIDPtr& assId);
  static int32_t GetByGameObject(int32_t objHandle);
  static int32_t GetByPathWithParent(const std::string& path, int32_t parentHandle);
  static int32_t GetByAssetBundleNameWithParent(const std::string& bundleName, const std::string& assetName,
                                                int32_t parentHandle);
  static int32_t GetByAssetIdWithParent(const AssetIDPtr& assId, int32_t parentHandle);
  static int32_t GetByGameObjectWithParent(int32_t objHandle, int32_t parentHandle);

  // Takes an instance once the template is ready and calls func with its new handle (0 for none);
  // a nil func is refused with a Lua error, as nothing could take the instance.
  static void GetByPathSmart(const std::string& path, const luabind::LuaFunction& func);
  static void GetByAssetBundleNameSmart(const std::string& bundleName, const std::string& assetName,
                                        const luabind::LuaFunction& func);
  static void GetByAssetIdSmart(const AssetIDPtr& assId, const luabind::LuaFunction& func);

  // Gives the handle's object back to its pool and releases the handle; nothing for a missing object.
  static void Release(int32_t objHandle);
};

}  // namespace Vesk
