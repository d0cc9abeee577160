#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/bundle_archive.h"
#include "engine/core/async_operation.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "engine/scene/object_tree_reader.h"

namespace engine {

class AssetBundleCreateRequest;
class AssetBundleRequest;

// An open bundle. Its bytes are read into memory when it opens, so the file may be replaced or
// deleted while it is open. The engine keeps every open bundle until it is unloaded; at most one
// bundle of each name is open at a time.
class AssetBundle : public Object {
  ENGINE_OBJECT(AssetBundle, Object)

 public:
  AssetBundle() = default;
  ~AssetBundle() override;

  // Opens the bundle that starts `offset` bytes into the file. None for a missing, empty or foreign
  // file, an offset past its end, or a bundle whose name is already open (each with a console error).
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path, uint64_t offset = 0);
  // The same, done on a later frame.
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::filesystem::path& path,
                                                                     uint64_t offset = 0);
  static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
  // The open bundle of that name (exact text); none when it is not open.
  static std::shared_ptr<AssetBundle> FindLoaded(std::string_view bundleName);
  static void UnloadAllAssetBundles(bool unloadAllObjects);
  // Resolves an asset reference {"$bundle": NAME, "$asset": NAME} to an asset of an open bundle;
  // none, with a console error, when the bundle is not open or holds no such asset.
  static std::shared_ptr<Object> ResolveReference(const nlohmann::json& reference, const TypeInfo& type);
  // Resolves the asset references of scene and template documents to assets of open bundles.
  static AssetResolver SceneAssetResolver();
  // Lets the scene manager load the scenes of open bundles and resolve their documents' assets;
  // done by every open, so it holds after a scene manager reset once a bundle opens.
  static void ServeSceneManager();

  // True for a bundle of scenes.
  bool isStreamedSceneAssetBundle() const;
  // The asset names in bundle order.
  std::vector<std::string> GetAllAssetNames() const;
  // The scene names.
  std::vector<std::string> GetAllScenePaths() const;
  bool Contains(std::string_view assetName) const;

  // The first asset in bundle order whose full or short name matches (ignoring case) and that is a
  // `type`; none when there is none or it does not load (console error). Loading the same asset again
  // gives the same object while it lives.
  std::shared_ptr<Object> LoadAsset(std::string_view assetName, const TypeInfo& type = Object::StaticType());
  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view assetName) {
    return std::dynamic_pointer_cast<T>(LoadAsset(assetName, T::StaticType()));
  }
  // The same, done on a later frame.
  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view assetName,
                                                     const TypeInfo& type = Object::StaticType());
  // The payload of one of its scenes, by name ignoring case, for the scene loader.
  std::optional<std::string> ReadScene(std::string_view sceneName) const;

  // Closes the bundle. With unloadAllLoadedObjects the assets loaded from it are unloaded too (they read
  // as none everywhere); without, they stay alive on their own.
  void Unload(bool unloadAllLoadedObjects);
  bool isOpen() const { return archive_ != nullptr; }

 protected:
  void DestroyNow() override;

 private:
  // nameTaken, when given, is set when the refusal is for a bundle of that name already open.
  static std::shared_ptr<AssetBundle> Open(const std::filesystem::path& path, uint64_t offset,
                                           bool* nameTaken = nullptr);
  std::shared_ptr<AssetBundle> Close(bool unloadAllLoadedObjects);

  std::unique_ptr<BundleArchive> archive_;
  // One place per asset of the bundle: the asset object loaded from it while it lives.
  std::vector<Ref<Object>> loaded_;
  // Marks the assets being made right now, so a reference cycle ends with an error.
  std::vector<bool> decoding_;
};

// The open of a bundle on a later frame; assetBundle() is none until done and after a failure.
class AssetBundleCreateRequest : public AsyncOperation {
 public:
  const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }
  // True when the open was refused because a bundle of the same name was already open: the file
  // itself may be a sound bundle.
  bool nameAlreadyLoaded() const { return nameTaken_; }

 private:
  friend class AssetBundle;
  void Finish(std::shared_ptr<AssetBundle> bundle, bool nameTaken);
  std::shared_ptr<AssetBundle> bundle_;
  bool nameTaken_ = false;
};

// The load of an asset on a later frame; asset() is none until done and when nothing loaded.
class AssetBundleRequest : public AsyncOperation {
 public:
  const std::shared_ptr<Object>& asset() const { return asset_; }

 private:
  friend class AssetBundle;
  void Finish(std::shared_ptr<Object> asset);
  std::shared_ptr<Object> asset_;
};

}  // namespace engine
