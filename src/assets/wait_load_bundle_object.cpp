/*
 * Works in two stages that share request_ and error_. UpdateLoading asks the manager for the
 * bundle and starts the asset request, or records why it cannot; Poll then watches that request
 * and runs OnLoaded when it is done.
 */
#include "assets/wait_load_bundle_object.h"

#include "assets/asset_bundle_manager.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"

namespace Halcyra {

WaitLoadBundleObject::WaitLoadBundleObject(AssetBundleManager& manager, std::string bundleName, std::string assetName,
                                           const engine::TypeInfo& assetType)
    : manager_(&manager), bundleName_(std::move(bundleName)), assetName_(std::move(assetName)), assetType_(&assetType) {}

bool WaitLoadBundleObject::UpdateLoading() {
  if (manager_ == nullptr || error_) return false;
  std::shared_ptr<AssetBundleItem> item = manager_->GetReadyItem(bundleName_);
  // No item yet means the bundle is not ready, so the caller must step again.
  if (!item) return true;
  if (item->Error()) {
    error_ = item->Error();
    return false;
  }
  if (!item->Bundle()) {
    error_ = "Bundle " + bundleName_ + " is not open.";
    return false;
  }
  request_ = item->Bundle()->LoadAssetAsync(assetName_, *assetType_);
  return false;
}

bool WaitLoadBundleObject::Poll() {
  // With no request, the wait lasts until UpdateLoading starts one or an error is set; OnLoaded
  // therefore runs only with a finished request.
  if (!request_) return !error_;
  if (!request_->isDone()) return true;
  OnLoaded();
  return false;
}

void WaitLoadBundleObject::OnLoaded() { manager_->ReleaseBundle(bundleName_); }

std::shared_ptr<engine::Object> WaitLoadBundleObject::GetObject() const {
  return request_ && request_->isDone() ? request_->asset() : nullptr;
}

WaitLoadManifest::WaitLoadManifest(AssetBundleManager& manager, std::string bundleName)
    : WaitLoadBundleObject(manager, std::move(bundleName), kAssetName, engine::AssetBundleManifest::StaticType()) {}

// An asset that is missing or of another type reaches SetManifest as null.
void WaitLoadManifest::OnLoaded() {
  manager_->SetManifest(std::dynamic_pointer_cast<engine::AssetBundleManifest>(request_->asset()));
  manager_->UnloadBundleImmediate(bundleName_);
}

}  // namespace Halcyra
