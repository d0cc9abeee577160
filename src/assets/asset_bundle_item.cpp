/*
 * Counts the holders of one bundle and closes it some time after the last one lets go. Release
 * starts a timer when the count comes back to 0, Retain cancels it, and OnReleaseTimer closes the
 * bundle and takes the record out of the manager's table. A record built around a load wait gets
 * its bundle or error through TryFinishLoading, which the manager polls. The delay is read when a
 * timer starts, the dependency switch when it fires.
 */
#include "assets/asset_bundle_item.h"

#include "assets/asset_bundle_manager.h"
#include "assets/wait_load_asset_bundle.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/console.h"

namespace Halcyra {
namespace {

float releaseDelay = 30.0f;
bool releaseDependencies = false;

}  // namespace

AssetBundleItem::AssetBundleItem(AssetBundleManager& manager, std::string name,
                                 std::shared_ptr<WaitLoadAssetBundle> loadWait)
    : manager_(&manager), name_(std::move(name)), loadWait_(std::move(loadWait)) {}

AssetBundleItem::AssetBundleItem(AssetBundleManager& manager, std::string name,
                                 std::shared_ptr<engine::AssetBundle> bundle)
    : manager_(&manager), name_(std::move(name)), bundle_(std::move(bundle)) {}

// manager_ stays null here, so Release on an error record never starts a timer.
AssetBundleItem::AssetBundleItem(std::string error) : error_(std::move(error)) {}

std::shared_ptr<AssetBundleItem> AssetBundleItem::ErrorItem(std::string error) {
  // The constructor is private, which rules out std::make_shared.
  return std::shared_ptr<AssetBundleItem>(new AssetBundleItem(std::move(error)));
}

AssetBundleItem::~AssetBundleItem() { CancelReleaseTimer(); }

float AssetBundleItem::ReleaseDelay() { return releaseDelay; }
void AssetBundleItem::SetReleaseDelay(float seconds) { releaseDelay = seconds; }
bool AssetBundleItem::ReleaseDependencies() { return releaseDependencies; }
void AssetBundleItem::SetReleaseDependencies(bool release) { releaseDependencies = release; }

void AssetBundleItem::Retain() {
  ++refCount_;
  CancelReleaseTimer();
}

void AssetBundleItem::Release() {
  --refCount_;
  if (manager_ == nullptr || manager_->IsResident(name_) || refCount_ != 0) return;
  CancelReleaseTimer();
  // The timer holds only a weak reference, so a pending unload does not keep the record alive.
  std::weak_ptr<AssetBundleItem> self = weak_from_this();
  releaseTimer_ = Timer::Delay(releaseDelay, [self] {
    if (auto item = self.lock()) item->OnReleaseTimer();
  });
}

void AssetBundleItem::Unload() {
  CancelReleaseTimer();
  if (bundle_) bundle_->Unload(false);
}

void AssetBundleItem::OnReleaseTimer() {
  // Removal from the table can drop an owner of this record while its members are still needed
  // below.
  std::shared_ptr<AssetBundleItem> keep = shared_from_this();
  if (bundle_) bundle_->Unload(false);
  if (manager_ != nullptr) manager_->RemoveItemIfSame(name_, *this);
  if (releaseDependencies) {
    if (!dependencies_) {
      engine::Debug::LogError("AssetBundleItem:Release Error,Dependencies is null:" + name_);
    } else {
      for (const auto& dependency : *dependencies_) {
        if (dependency) dependency->Release();
      }
    }
  }
  releaseTimer_.reset();
}

bool AssetBundleItem::TryFinishLoading() {
  if (finished_) return true;
  // Needs a record built with a load wait; for one opened at once loadWait_ is null.
  if (loadWait_->keepWaiting()) return false;
  std::optional<std::string> error = loadWait_->Error();
  if (error) {
    error_ = std::move(error);
  } else {
    bundle_ = loadWait_->AssetBundle();
  }
  finished_ = true;
  return true;
}

std::string AssetBundleItem::GetDetails() const {
  std::string details = name_ + "\trefCount=" + std::to_string(refCount_) + "\n";
  if (dependencies_) {
    for (const auto& dependency : *dependencies_) {
      if (dependency) details += "\t" + dependency->name_ + "\trefCount=" + std::to_string(dependency->refCount_) + "\n";
    }
  }
  return details + "\n";
}

void AssetBundleItem::CancelReleaseTimer() {
  if (!releaseTimer_) return;
  releaseTimer_->Dispose();
  releaseTimer_.reset();
}

}  // namespace Halcyra
