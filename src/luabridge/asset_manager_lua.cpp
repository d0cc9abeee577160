// Halcyra.AssetManager for scripts: its settings, events, version and bundle queries, synchronous and
// asynchronous loads (as waits a coroutine can yield, or reporting through Lua functions), with the
// classes its answers come in: Halcyra.AssetID, Halcyra.AssetBundleInfo, the waits and the manifest.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/asset_bundle_info.h"
#include "assets/asset_bundle_manager.h"
#include "assets/asset_bundle_manifest_extension.h"
#include "assets/asset_id.h"
#include "assets/asset_manager.h"
#include "assets/wait_load_asset.h"
#include "assets/wait_load_bundle_file_info.h"
#include "assets/wait_load_level.h"
#include "assets/wait_unload_all_bundles.h"
#include "assets/wait_update_asset_bundle.h"
#include "base/delegate.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/core/time.h"
#include "luabind/class_registry.h"
#include "luabind/lua_function.h"

namespace Halcyra {
namespace {

using luabind::LuaFunction;
using S = const std::string&;
using Type = const engine::TypeInfo*;
using engine::LoadSceneMode;

// One of the download scheduler's events as scripts see it: Lua functions added and removed again.
class UrlEvent {
 public:
  using AddListener = base::DelegateToken (*)(AssetManager::UrlCallback);
  using RemoveListener = bool (*)(base::DelegateToken);

  // The two functions must belong to the same event, because a token issued by add is later handed
  // to remove.
  UrlEvent(AddListener add, RemoveListener remove) : add_(add), remove_(remove) {}

  // Copies the function twice: into the callback that forwards the URL, and into listeners_ so
  // that Remove can recognise it. An invalid function is ignored. Adding one function twice makes
  // two entries with separate tokens, and each needs its own Remove.
  void Add(const LuaFunction& listener) {
    if (!listener.valid()) return;
    listeners_.emplace_back(listener, add_([listener](const std::string& url) { listener.Call(url); }));
  }
  // Removes the listener added last with this function; false when there is none.
  bool Remove(const LuaFunction& listener) {
    // Walks from newest to oldest. With listeners f, g, f, Remove(f) drops the third entry and
    // leaves f, g.
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
      if (!it->first.SameValue(listener)) continue;
      // The token lives in the entry, so it has to be used before the erase below destroys it.
      remove_(it->second);
      // vector::erase needs a forward iterator, and base() of a reverse iterator points one
      // element further on. Stepping first corrects that: for the last of three entries, it.base()
      // is end(), while std::next(it).base() is begin() + 2. The erase invalidates the loop's
      // iterator, so the method returns straight away.
      listeners_.erase(std::next(it).base());
      return true;
    }
    return false;
  }

 private:
  AddListener add_;
  RemoveListener remove_;
  // Kept in the order of adding. The event itself is addressed by token only, so this list is the
  // one link from a Lua function back to its registration.
  std::vector<std::pair<LuaFunction, base::DelegateToken>> listeners_;
};

// Scripts share this one object for the life of the process. A new UrlEvent for each read would
// start with an empty list, and Remove could not find what an earlier Add had recorded.
const std::shared_ptr<UrlEvent>& DownloadStartEvent() {
  static const auto event =
      std::make_shared<UrlEvent>(&AssetManager::AddDownloadStartEvent, &AssetManager::RemoveDownloadStartEvent);
  return event;
}

// Has its own listener list, so a function added to the start event cannot be removed through this
// one.
const std::shared_ptr<UrlEvent>& DownloadFinishEvent() {
  static const auto event =
      std::make_shared<UrlEvent>(&AssetManager::AddDownloadFinishEvent, &AssetManager::RemoveDownloadFinishEvent);
  return event;
}

// Captures the function by value: the reference parameter belongs to the script's call, while
// progress is reported after that call has ended. Scripts receive progress, speed, bytes
// downloaded and total length, in that order.
AssetManager::UpdateDelegate UpdateThrough(const LuaFunction& update) {
  return [update](float progress, int32_t speed, int32_t downloaded, int32_t length) {
    update.Call(progress, speed, downloaded, length);
  };
}

// The error stays optional on its way to Lua, where an empty optional is pushed as nil, so a
// script can test it directly for success.
AssetManager::ErrorCallback ErrorThrough(const LuaFunction& complete) {
  return [complete](const std::optional<std::string>& error) { complete.Call(error); };
}

// Passes the raw pointer so that the asset crosses as an engine object. A shared_ptr would select
// the Value for other host classes, and Value<T*> rejects userdata of that kind when the script
// hands it back as an engine object.
AssetManager::ObjectCallback ObjectThrough(const LuaFunction& complete) {
  return [complete](const std::shared_ptr<engine::Object>& asset, const std::optional<std::string>& error) {
    complete.Call(asset.get(), error);
  };
}

// Scripts read keepWaiting as the engine asks it: once a frame.
template <class Wait>
bool KeepWaiting(Wait& wait) {
  return wait.PollForFrame(engine::Time::frameCount());
}

void RegisterAnswers(luabind::ClassRegistry& registry) {
  // One copy serves all reads of the Empty property. Being static, it can be used by the lambda
  // below without a capture.
  static const auto empty = std::make_shared<AssetID>(AssetID::Empty);
  registry.Class<AssetID>("Halcyra.AssetID")
      .Function("New",
                [](std::optional<std::string> bundleName, std::optional<std::string> assetName) {
                  // Either name may be nil, which arrives as an empty optional: New("ui", nil)
                  // makes an ID with a bundle name and no asset name.
                  return std::make_shared<AssetID>(std::move(bundleName), std::move(assetName));
                })
      .StaticReadOnly("Empty", [] { return empty; })
      .ReadOnly("BundleName", &AssetID::BundleName)
      .ReadOnly("AssetName", &AssetID::AssetName)
      .ReadOnly("IsEmpty", &AssetID::IsEmpty)
      .Method("ToString", &AssetID::ToString)
      .Method("Equals", &AssetID::Equals)
      .Method("GetHashCode", &AssetID::GetHashCode);

  // The three bundle lists are returned by value, so a script gets a copy, and editing it leaves
  // the AssetBundleInfo unchanged.
  registry.Class<AssetBundleInfo>("Halcyra.AssetBundleInfo")
      .Constructor<>()
      .ReadOnly("CachedBundles", [](const AssetBundleInfo& info) { return info.CachedBundles; })
      .ReadOnly("UnCachedBundles", [](const AssetBundleInfo& info) { return info.UnCachedBundles; })
      .ReadOnly("DownloadingBundles", [](const AssetBundleInfo& info) { return info.DownloadingBundles; })
      .ReadOnly("IsCached", &AssetBundleInfo::IsCached);

  // The manifest's version, over the bundle file information the asset manager holds now.
  registry.Class<engine::AssetBundleManifest>("AssetBundleManifest")
      .Method("CalculateVersion", [](const engine::AssetBundleManifest& manifest) {
        // The file information is looked up on every call, so the same manifest can give another
        // version once that information has changed.
        return AssetBundleManifestExtension::CalculateVersion(manifest, AssetManager::BundleManager().FileInfo().get());
      });
}

void RegisterWaits(luabind::ClassRegistry& registry) {
  // Comes before the two classes that name it as their base, since ClassOf<WaitLoadAsset>() is
  // null until the class is defined. They take keepWaiting and Error from here.
  registry.Class<WaitLoadAsset>("Halcyra.WaitLoadAsset")
      .ReadOnly("keepWaiting", &KeepWaiting<WaitLoadAsset>)
      .ReadOnly("Error", &WaitLoadAsset::Error);
  // GetObject returns the raw pointer for the same reason as ObjectThrough: the result must cross
  // as an engine object.
  registry.Class<WaitLoadObject>("Halcyra.WaitLoadObject")
      .Base<WaitLoadAsset>()
      .Method("GetObject", [](const WaitLoadObject& wait) { return wait.GetObject().get(); });
  // Adds no members of its own, but needs a definition so that LoadLevel's result has a published
  // class.
  registry.Class<WaitLoadLevel>("Halcyra.WaitLoadLevel").Base<WaitLoadAsset>();
  registry.Class<WaitLoadBundleFileInfo>("Halcyra.WaitLoadBundleFileInfo")
      .ReadOnly("keepWaiting", &KeepWaiting<WaitLoadBundleFileInfo>)
      .ReadOnly("Error", &WaitLoadBundleFileInfo::Error);
  // Besides keepWaiting and Error, it offers as properties the four figures that the update
  // callback receives, for coroutines that poll instead of passing functions.
  registry.Class<WaitUpdateAssetBundle>("Halcyra.WaitUpdateAssetBundle")
      .ReadOnly("keepWaiting", &KeepWaiting<WaitUpdateAssetBundle>)
      .ReadOnly("Error", &WaitUpdateAssetBundle::Error)
      .ReadOnly("Progress", &WaitUpdateAssetBundle::Progress)
      .ReadOnly("DownloadSpeed", &WaitUpdateAssetBundle::DownloadSpeed)
      .ReadOnly("BytesDownloaded", &WaitUpdateAssetBundle::BytesDownloaded)
      .ReadOnly("ContentLength", &WaitUpdateAssetBundle::ContentLength);
  // Offers no Error, so a script can only learn that unloading is over.
  registry.Class<WaitUnloadAllBundles>("Halcyra.WaitUnloadAllBundles")
      .ReadOnly("keepWaiting", &KeepWaiting<WaitUnloadAllBundles>);
  // Modes cross as plain numbers through the enum Value, so these names are constants for scripts
  // to pass to LoadLevel. Fractions truncate toward zero: 1.5 reads as 1.
  registry.Enum<LoadSceneMode>("engine.LoadSceneMode")
      .Value("Single", LoadSceneMode::Single)
      .Value("Additive", LoadSceneMode::Additive);
}

// Properties are bound to getters and setters, not to stored values, so a read gives the setting
// as it is at that moment. ActiveVariants crosses as a table built for the read; changing that
// table has no effect until the script assigns it back.
void RegisterSettings(luabind::ClassBuilder<void>& manager) {
  // The strings are the names scripts look up, so they have to stay exactly as spelled even if the
  // C++ function is renamed.
  manager.StaticReadOnly("CachePath", [] { return AssetManager::CachePath(); })
      .StaticReadOnly("ABCount", [] { return AssetManager::ABCount(); })
      .StaticProperty(
          "DownloadingURL", [] { return AssetManager::DownloadingURL(); },
          [](S url) { AssetManager::SetDownloadingURL(url); })
      .StaticWriteOnly("DefualtUrlVariant", [](S variant) { AssetManager::SetDefualtUrlVariant(variant); })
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
      .StaticProperty(
          "ActiveVariants", [] { return AssetManager::ActiveVariants(); },
          [](std::vector<std::string> variants) { AssetManager::SetActiveVariants(std::move(variants)); })
      .StaticReadOnly("Manifest", [] { return AssetManager::Manifest().get(); })
      .StaticReadOnly("HasManifest", [] { return AssetManager::HasManifest(); })
      .StaticReadOnly("DownloadStartEvent", [] { return DownloadStartEvent(); })
      .StaticReadOnly("DownloadFinishEvent", [] { return DownloadFinishEvent(); });
}

// Functions here finish their work before returning to the script. Names given twice are
// overloads: LoadObjectSync takes either bundle, asset and type, or an AssetID and a type.
void RegisterSynchronous(luabind::ClassBuilder<void>& manager) {
  // A type argument arrives as a registered class name. An unknown name throws ArgumentError while
  // the arguments are read, so the lambdas can dereference the type. GetBundleInfo moves its
  // answer into a shared_ptr, because published host classes are kept alive by their userdata.
  manager.Function("ClearCache", [] { AssetManager::ClearCache(); })
      .Function("LoadVersion", [] { return AssetManager::LoadVersion(); })
      .Function("SaveVersion", [](S version) { AssetManager::SaveVersion(version); })
      .Function("CalculateVersion", [] { return AssetManager::CalculateVersion(); })
      .Function("AddResidentBundlePrefix", [](S prefix) { AssetManager::AddResidentBundlePrefix(prefix); })
      .Function("GetABItemDetails", [] { return AssetManager::GetABItemDetails(); })
      .Function("LoadLocalBundleFileInfo", [] { AssetManager::LoadLocalBundleFileInfo(); })
      .Function("IsVersionCached", [](S name) { return AssetManager::IsVersionCached(name); })
      .Function("IsVersionCached", [](S name, S hash) { return AssetManager::IsVersionCached(name, hash); })
      .Function("GetBundleInfo",
                [](S name) { return std::make_shared<AssetBundleInfo>(AssetManager::GetBundleInfo(name)); })
      .Function("GetBundleSize", [](S name) { return AssetManager::GetBundleSize(name); })
      .Function("GetBundleMd5", [](S name) { return AssetManager::GetBundleMd5(name); })
      .Function("LoadBundleSync", [](S name) { return AssetManager::LoadBundleSync(name).get(); })
      .Function("LoadObjectSync",
                [](S bundle, S asset, Type type) { return AssetManager::LoadObjectSync(bundle, asset, *type).get(); })
      .Function("LoadObjectSync",
                [](const AssetID& id, Type type) { return AssetManager::LoadObjectSync(id, *type).get(); })
      .Function("UnloadAsseBundle", [](S name) { return AssetManager::UnloadAsseBundle(name); })
      .Function("UnloadAsseBundleImmediate", [](S name) { return AssetManager::UnloadAsseBundleImmediate(name); });
}

// Most operations come in two forms: without a completion function they return a wait that a
// coroutine can yield, and with one they return nothing and report through it.
void RegisterAsynchronous(luabind::ClassBuilder<void>& manager) {
  // Narrows the result to the published wait class. The cast gives null for any other type, and a
  // null shared_ptr reaches the script as nil.
  manager.Function("Dispose", [] { return std::dynamic_pointer_cast<WaitUnloadAllBundles>(AssetManager::Dispose()); })
      .Function("LoadLocalManifest", [](S name) { return AssetManager::LoadLocalManifest(name); })
      .Function("LoadRemoteManifest", [](S name) { return AssetManager::LoadRemoteManifest(name); })
      .Function("LoadRemoteManifest",
                [](S name, const LuaFunction& complete) {
                  AssetManager::LoadRemoteManifest(name, ErrorThrough(complete));
                })
      .Function("LoadBundleFileInfo", [] { return AssetManager::LoadBundleFileInfo(); })
      .Function("LoadBundleFileInfo",
                [](const LuaFunction& complete) { AssetManager::LoadBundleFileInfo(ErrorThrough(complete)); })
      .Function("UpdateBundle", [](S name) { return AssetManager::UpdateBundle(name); })
      .Function("UpdateBundle", [](S name, S hash) { return AssetManager::UpdateBundle(name, hash); })
      .Function("UpdateBundle",
                [](S name, const LuaFunction& update, const LuaFunction& complete) {
                  // The four UpdateBundle forms take one to four arguments, so the argument count
                  // alone tells them apart. This one has no hash.
                  AssetManager::UpdateBundle(name, UpdateThrough(update), ErrorThrough(complete));
                })
      .Function("UpdateBundle",
                [](S name, S hash, const LuaFunction& update, const LuaFunction& complete) {
                  AssetManager::UpdateBundle(name, hash, UpdateThrough(update), ErrorThrough(complete));
                })
      .Function("LoadObject", [](S bundle, S asset, Type type) { return AssetManager::LoadObject(bundle, asset, *type); })
      .Function("LoadObject", [](const AssetID& id, Type type) { return AssetManager::LoadObject(id, *type); })
      .Function("LoadObject",
                [](S bundle, S asset, Type type, const LuaFunction& complete) {
                  // Four arguments occur in this form only, but three are shared by two others:
                  // LoadObject(bundle, asset, type) and LoadObject(id, type, complete). There the
                  // first argument decides, a string against an AssetID.
                  AssetManager::LoadObject(bundle, asset, *type, ObjectThrough(complete));
                })
      .Function("LoadObject",
                [](const AssetID& id, Type type, const LuaFunction& complete) {
                  AssetManager::LoadObject(id, *type, ObjectThrough(complete));
                })
      .Function("LoadLevel",
                [](S bundle, S scene, LoadSceneMode mode, bool syncLoad) {
                  // syncLoad must be a real boolean, since Value<bool>::Is does not accept 0 or 1
                  // in its place.
                  return AssetManager::LoadLevel(bundle, scene, mode, syncLoad);
                })
      .Function("LoadLevel",
                [](const AssetID& id, LoadSceneMode mode, bool syncLoad) {
                  // An AssetID parameter is a reference to a published class, so nil does not
                  // match it.
                  return AssetManager::LoadLevel(id, mode, syncLoad);
                })
      .Function("LoadLevel",
                [](S bundle, S scene, LoadSceneMode mode, bool syncLoad, const LuaFunction& complete) {
                  AssetManager::LoadLevel(bundle, scene, mode, syncLoad, ErrorThrough(complete));
                })
      .Function("LoadLevel", [](const AssetID& id, LoadSceneMode mode, bool syncLoad, const LuaFunction& complete) {
        // Shares its count of four with the form taking bundle, scene, mode and syncLoad; again
        // the first argument separates them.
        AssetManager::LoadLevel(id, mode, syncLoad, ErrorThrough(complete));
      });
}

void RegisterAssetManager(luabind::ClassRegistry& registry) {
  // Defined so that the two download event properties can hand out UrlEvent objects with their Add
  // and Remove methods.
  registry.Class<UrlEvent>("Halcyra.AssetManager.UrlEvent")
      .Method("Add", &UrlEvent::Add)
      .Method("Remove", &UrlEvent::Remove);
  // A Lua function serves as the update callback; New hands it back, for scripts that name the type.
  registry.StaticClass("Halcyra.AssetManager.UpdateDelegate").Function("New", [](const LuaFunction& update) {
    return update;
  });
  // The three functions below receive this one builder by reference, so their members all land in
  // the same static class.
  auto manager = registry.StaticClass("Halcyra.AssetManager");
  RegisterSettings(manager);
  RegisterSynchronous(manager);
  RegisterAsynchronous(manager);
}

// Everything above has internal linkage, so this initialiser is the only way in. It runs during
// static initialisation, provided the object file is linked into the program. Answer and wait
// classes are defined ahead of the functions that return them.
const bool kRegistered = [] {
  luabind::ClassRegistry& registry = luabind::ClassRegistry::Instance();
  RegisterAnswers(registry);
  RegisterWaits(registry);
  RegisterAssetManager(registry);
  return true;
}();

}  // namespace
}  // namespace Halcyra
