#pragma once

#include <memory>
#include <string>

#include "assets/wait_load_asset.h"
#include "base/composite_format.h"

namespace engine {
class AssetBundleRequest;
class TypeInfo;
}  // namespace engine

namespace Halcyra {

class AssetBundleManager;

// Loads one asset by name and type from a bundle once the manager has it ready, then gives back the
// bundle reference that the request took.
class WaitLoadBundleObject : public WaitLoadObject {
 public:
  WaitLoadBundleObject(AssetBundleManager& manager, std::string bundleName, std::string assetName,
                       const engine::TypeInfo& assetType);
  // A wait that has failed already: no manager, nothing to load.
  template <typename... Args>
  static std::shared_ptr<WaitLoadBundleObject> Failed(std::string_view format, const Args&... args) {
    return std::shared_ptr<WaitLoadBundleObject>(new WaitLoadBundleObject(base::Format(format, args...)));
  }

  bool UpdateLoading() override;
  std::shared_ptr<engine::Object> GetObject() const override;
  using WaitLoadObject::GetObject;

  const std::string& BundleName() const { return bundleName_; }
  const std::string& AssetName() const { return assetName_; }

 protected:
  bool Poll() override;
  // Runs at the first poll that finds the request done.
  virtual void OnLoaded();

  AssetBundleManager* manager_ = nullptr;
  std::string bundleName_;
  std::string assetName_;
  const engine::TypeInfo* assetType_ = nullptr;
  std::shared_ptr<engine::AssetBundleRequest> request_;

 private:
  explicit WaitLoadBundleObject(std::string error) { error_ = std::move(error); }
};

// Loads "AssetBundleManifest" from the manifest bundle, makes it the manager's manifest and closes the
// bundle at once (the manifest object stays).
class WaitLoadManifest : public WaitLoadBundleObject {
 public:
  static constexpr const char* kAssetName = "AssetBundleManifest";
  WaitLoadManifest(AssetBundleManager& manager, std::string bundleName);

 protected:
  void OnLoaded() override;
};

}  // namespace Halcyra
