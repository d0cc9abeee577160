// Halcyra.AssetManager for scripts: its settings, version and bundle queries, and bundle updates
// reporting through Lua functions.
#include <optional>
#include <string>

#include "assets/asset_manager.h"
#include "luabind/class_registry.h"
#include "luabind/lua_function.h"

namespace Halcyra {
namespace {

void RegisterAssetManager(luabind::ClassRegistry& registry) {
  using luabind::LuaFunction;
  registry.StaticClass("Halcyra.AssetManager")
      .StaticReadOnly("CachePath", [] { return AssetManager::CachePath(); })
      .StaticReadOnly("ABCount", [] { return AssetManager::ABCount(); })
      .StaticProperty(
          "DownloadingURL", [] { return AssetManager::DownloadingURL(); },
          [](const std::string& url) { AssetManager::SetDownloadingURL(url); })
      .StaticWriteOnly("DefualtUrlVariant",
                       [](const std::string& variant) { AssetManager::SetDefualtUrlVariant(variant); })
      .StaticProperty(
          "DownloadWorkerCount", [] { return AssetManager::DownloadWorkerCount(); },
          [](int32_t count) { AssetManager::SetDownloadWorkerCount(count); })
      .StaticProperty(
          "UnusedBundleAutoReleaseTime", [] { return AssetManager::UnusedBundleAutoReleaseTime(); },
          [](float seconds) { AssetManager::SetUnusedBundleAutoReleaseTime(seconds); })
      .StaticProperty(
          "ReleaseDependenciesBundle", [] { return AssetManager::ReleaseDependenciesBundle(); },
          [](bool release) { AssetManager::SetReleaseDependenciesBundle(release); })
      .StaticProperty(
          "IgnoreHashCheck", [] { return AssetManager::IgnoreHashCheck(); },
          [](bool ignore) { AssetManager::SetIgnoreHashCheck(ignore); })
      .StaticReadOnly("HasManifest", [] { return AssetManager::HasManifest(); })
      .Function("ClearCache", [] { AssetManager::ClearCache(); })
      .Function("LoadVersion", [] { return AssetManager::LoadVersion(); })
      .Function("SaveVersion", [](const std::string& version) { AssetManager::SaveVersion(version); })
      .Function("CalculateVersion", [] { return AssetManager::CalculateVersion(); })
      .Function("AddResidentBundlePrefix",
                [](const std::string& prefix) { AssetManager::AddResidentBundlePrefix(prefix); })
      .Function("IsVersionCached",
                [](const std::string& name) { return AssetManager::IsVersionCached(name); })
      .Function("IsVersionCached",
                [](const std::string& name, const std::string& hash) {
                  return AssetManager::IsVersionCached(name, hash);
                })
      .Function("GetBundleSize", [](const std::string& name) { return AssetManager::GetBundleSize(name); })
      .Function("GetBundleMd5", [](const std::string& name) { return AssetManager::GetBundleMd5(name); })
      .Function("UnloadAsseBundle",
                [](const std::string& name) { return AssetManager::UnloadAsseBundle(name); })
      .Function("UpdateBundle",
                [](const std::string& name, const LuaFunction& update, const LuaFunction& complete) {
                  AssetManager::UpdateBundle(
                      name,
                      [update](float progress, int32_t speed, int32_t downloaded, int32_t length) {
                        update.Call(progress, speed, downloaded, length);
                      },
                      [complete](const std::optional<std::string>& error) { complete.Call(error); });
                });
}

const bool kRegistered = [] {
  RegisterAssetManager(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace
}  // namespace Halcyra
