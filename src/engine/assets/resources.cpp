#include "engine/assets/resources.h"

#include <algorithm>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_jobs.h"
#include "engine/core/component.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/scene/template_store.h"

namespace engine {

namespace {

class UnloadUnusedAssetsOperation : public AsyncOperation {
 public:
  void Finish() { Complete(); }
};

}  // namespace

std::vector<Resources::Kept>& Resources::kept() {
  static std::vector<Kept> assets;
  return assets;
}

void Resources::Keep(std::shared_ptr<Object> asset) {
  if (!asset) return;
  const long engineHolds = dynamic_cast<GameObject*>(asset.get()) ? 1 : 0;
  keptIndex().insert(asset.get());
  kept().push_back({std::move(asset), engineHolds});
}

std::size_t Resources::loadedCount() { return kept().size(); }

bool Resources::IsKept(const Object* asset) { return keptIndex().count(asset) != 0; }

std::unordered_set<const Object*>& Resources::keptIndex() {
  static std::unordered_set<const Object*> index;
  return index;
}

void Resources::Unload(Object* asset) {
  auto& assets = kept();
  auto found = std::find_if(assets.begin(), assets.end(), [asset](const Kept& kept) { return kept.asset.get() == asset; });
  if (found == assets.end()) return;
  // Keep the object alive until its destruction has run.
  std::shared_ptr<Object> owned = std::move(found->asset);
  assets.erase(found);
  keptIndex().erase(asset);
  if (auto* root = dynamic_cast<GameObject*>(owned.get())) {
    TemplateStore::Instance().Unload(root);
  } else {
    Object::DestroyImmediate(owned.get());
  }
}

void Resources::UnloadAsset(Object* asset) {
  if (!asset) return;
  if (dynamic_cast<GameObject*>(asset) || dynamic_cast<Component*>(asset) || dynamic_cast<AssetBundle*>(asset)) {
    Debug::LogError(
        "UnloadAsset may only be used on individual assets and can not be used on GameObjects, Components or "
        "AssetBundles: " + asset->name(),
        asset);
    return;
  }
  Unload(asset);
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
  auto operation = std::make_shared<UnloadUnusedAssetsOperation>();
  AssetJobs::Instance().Post([operation] {
    SweepUnused();
    operation->Finish();
  });
  return operation;
}

void Resources::SweepUnused() {
  // Unloading one asset can free the last hold on another (a material's texture), so sweep until
  // nothing changes.
  for (bool unloaded = true; unloaded;) {
    unloaded = false;
    std::vector<Object*> unused;
    for (const Kept& entry : kept()) {
      if (entry.asset.use_count() <= 1 + entry.engineHolds || entry.asset->destroyed()) {
        unused.push_back(entry.asset.get());
      }
    }
    for (Object* asset : unused) {
      Unload(asset);
      unloaded = true;
    }
  }
}

}  // namespace engine
