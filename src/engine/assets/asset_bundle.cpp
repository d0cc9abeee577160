/*
 * Opens bundle archives, keeps the open ones in one process-wide list and turns their entries into
 * engine objects on request. Open checks a bundle's name against that list before adding it;
 * lookup by name, reference resolving and scene loading all search the same list. LoadAsset tries
 * the object it made earlier, then reads the payload and decodes it, and the decoder may come back
 * through ResolveReference for further assets. Close drops the archive and takes the bundle off
 * the list, so a null archive_ marks a closed bundle in every method.
 */
#include "engine/assets/asset_bundle.h"

#include <algorithm>

#include "engine/assets/asset_decoders.h"
#include "engine/assets/asset_jobs.h"
#include "engine/assets/resources.h"
#include "engine/core/console.h"
#include "engine/scene/scene_manager.h"

namespace engine {

ENGINE_DEFINE_TYPE(AssetBundle, "AssetBundle")

namespace {

// Built on first use, so the list exists whichever code asks first. Its shared pointers keep a
// bundle open when no caller holds one.
std::vector<std::shared_ptr<AssetBundle>>& OpenBundles() {
  static std::vector<std::shared_ptr<AssetBundle>> bundles;
  return bundles;
}

// A first filter by tag, before anything is decoded; LoadAsset checks the real class afterwards.
// Asking for Object accepts each known tag through the first test, and an unknown tag never
// matches.
bool TypeMayMatch(std::string_view tag, const TypeInfo& wanted) {
  const TypeInfo* type = AssetTypeOfTag(tag);
  // A ScriptableObject payload names its exact class inside, so a subclass of its tag may match too.
  return type && (type->IsA(wanted) || wanted.IsA(*type));
}

}  // namespace

AssetBundle::~AssetBundle() = default;

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::filesystem::path& path, uint64_t offset,
                                               bool* nameTaken) {
  std::string error;
  std::unique_ptr<BundleArchive> archive = BundleArchive::OpenFile(path, offset, &error);
  if (!archive) {
    Debug::LogError("Unable to open archive file: " + path.string() + " (" + error + ")");
    return nullptr;
  }
  // The name is stored inside the archive, so a clash shows only once the archive has been opened.
  // nameTaken is written only here: the caller must start it at false.
  const std::string& name = archive->description().name;
  if (FindLoaded(name)) {
    if (nameTaken) *nameTaken = true;
    Debug::LogError("The AssetBundle '" + path.string() + "' can't be loaded because another AssetBundle with the "
                    "same name '" + name + "' is already loaded.");
    return nullptr;
  }
  auto bundle = std::make_shared<AssetBundle>();
  bundle->set_name(name);
  // Both lists get one place per archive entry, and are sized before the move below leaves
  // `archive` null.
  bundle->loaded_.resize(archive->description().assets.size());
  bundle->decoding_.assign(archive->description().assets.size(), false);
  bundle->archive_ = std::move(archive);
  OpenBundles().push_back(bundle);
  ServeSceneManager();
  return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path, uint64_t offset) {
  return Open(path, offset);
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::filesystem::path& path,
                                                                         uint64_t offset) {
  auto request = std::make_shared<AssetBundleCreateRequest>();
  // The job holds its own copy of the path and a share in the request, so the caller may drop
  // both. Finish runs after a failed open too, with a null bundle, so the request still completes.
  AssetJobs::Instance().Post([request, path, offset] {
    bool nameTaken = false;
    std::shared_ptr<AssetBundle> bundle = Open(path, offset, &nameTaken);
    request->Finish(std::move(bundle), nameTaken);
  });
  return request;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() { return OpenBundles(); }

std::shared_ptr<AssetBundle> AssetBundle::FindLoaded(std::string_view bundleName) {
  for (const auto& bundle : OpenBundles()) {
    if (bundle->name() == bundleName) return bundle;
  }
  return nullptr;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
  // Each Unload erases from the open list, which would invalidate a loop over the list itself; the
  // copy also keeps the bundles alive until the loop ends.
  std::vector<std::shared_ptr<AssetBundle>> bundles = OpenBundles();
  for (const auto& bundle : bundles) bundle->Unload(unloadAllObjects);
}

std::shared_ptr<Object> AssetBundle::ResolveReference(const nlohmann::json& reference, const TypeInfo& type) {
  // value() throws on anything but an object, so that is tested first. Its null default makes a
  // missing key fail the same string test as a key of the wrong form.
  if (!reference.is_object() || !reference.value("$bundle", nlohmann::json()).is_string() ||
      !reference.value("$asset", nlohmann::json()).is_string()) {
    Debug::LogError("Not an asset reference: " + reference.dump());
    return nullptr;
  }
  const std::string bundleName = reference["$bundle"];
  const std::string assetName = reference["$asset"];
  std::shared_ptr<AssetBundle> bundle = FindLoaded(bundleName);
  std::shared_ptr<Object> asset = bundle ? bundle->LoadAsset(assetName, type) : nullptr;
  if (!asset) {
    Debug::LogError("Unresolved asset reference " + bundleName + ":" + assetName +
                    (bundle ? " (no such " + type.name() + ")" : " (the bundle is not open)"));
  }
  return asset;
}

AssetResolver AssetBundle::SceneAssetResolver() {
  // The result is a raw pointer and gives the caller no ownership; LoadAsset passes each asset it
  // makes to Resources::Keep. Unlike ResolveReference, this logs nothing when the bundle is not
  // open.
  return [](const std::string& bundleName, const std::string& assetName, const TypeInfo& type) -> Object* {
    std::shared_ptr<AssetBundle> bundle = FindLoaded(bundleName);
    return bundle ? bundle->LoadAsset(assetName, type).get() : nullptr;
  };
}

void AssetBundle::ServeSceneManager() {
  SceneManager& scenes = SceneManager::Instance();
  scenes.SetAssetResolver(SceneAssetResolver());
  scenes.SetBundleSceneSource([](const std::string& sceneName) -> std::optional<SceneText> {
    // Bundles are asked in the order they were opened, and one whose scene cannot be read is
    // passed over. Scene "Arena" of bundle "maps" gets the source label "maps:Arena".
    for (const auto& bundle : OpenBundles()) {
      if (std::optional<std::string> text = bundle->ReadScene(sceneName)) {
        return SceneText{bundle->name() + ":" + sceneName, std::move(*text)};
      }
    }
    return std::nullopt;
  });
}

bool AssetBundle::isStreamedSceneAssetBundle() const {
  return archive_ && !archive_->description().scenes.empty();
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  if (!archive_) return names;
  for (const BundleAssetEntry& asset : archive_->description().assets) names.push_back(asset.name);
  return names;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
  std::vector<std::string> names;
  if (!archive_) return names;
  for (const BundleSceneEntry& scene : archive_->description().scenes) names.push_back(scene.name);
  return names;
}

bool AssetBundle::Contains(std::string_view assetName) const {
  // The predicate accepts every tag, so this can be true for a name that LoadAsset refuses because
  // of its type.
  return archive_ && archive_->FindAsset(assetName, [](std::string_view) { return true; });
}

std::shared_ptr<Object> AssetBundle::LoadAsset(std::string_view assetName, const TypeInfo& type) {
  if (!archive_) {
    Debug::LogError("The AssetBundle '" + name() + "' is unloaded; cannot load " + std::string(assetName), this);
    return nullptr;
  }
  const BundleAssetEntry* entry =
      archive_->FindAsset(assetName, [&type](std::string_view tag) { return TypeMayMatch(tag, type); });
  if (!entry) return nullptr;
  // entry points into the archive's own asset list, so the distance from its start is the index:
  // the third asset gives 2, its place in loaded_ and decoding_.
  const auto index = static_cast<size_t>(entry - archive_->description().assets.data());
  // The Ref yields a raw pointer, so shared ownership is regained through weak_from_this. If that
  // fails, or the object is not a `type`, the asset is decoded again.
  if (Object* alive = loaded_[index].get()) {
    std::shared_ptr<Object> owned = alive->weak_from_this().lock();
    if (owned && owned->GetType().IsA(type)) return owned;
  }
  // The flag stays set while the decoder runs. A material whose references lead back to itself
  // arrives here a second time and gets none, instead of recursing without end.
  if (decoding_[index]) {
    Debug::LogError("Circular asset reference to " + entry->name + " of bundle " + name(), this);
    return nullptr;
  }
  std::string error;
  std::optional<BundlePayload> payload = archive_->ReadPayload(entry->payload, &error);
  decoding_[index] = true;
  std::shared_ptr<Object> asset =
      payload ? DecodeAsset(entry->type, *payload, name() + ":" + entry->name, &error) : nullptr;
  // Decoding may resolve references into other bundles, which may unload this one.
  if (!archive_) return nullptr;
  // Reached after a failed decode as well, because DecodeAsset turns standard exceptions into
  // null; a flag left set would make the next load report a cycle. It must follow the archive_
  // test, since Close empties decoding_.
  decoding_[index] = false;
  if (!asset) {
    Debug::LogError("Cannot load asset " + entry->name + " of bundle " + name() + ": " + error, this);
    return nullptr;
  }
  // The tag filter can let through a ScriptableObject of another subclass; it is dropped here
  // without an error and is not remembered.
  if (!asset->GetType().IsA(type)) return nullptr;
  if (asset->name().empty()) asset->set_name(std::string(ShortAssetName(entry->name)));
  loaded_[index] = Ref<Object>(asset.get());
  Resources::Keep(asset);
  return asset;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view assetName, const TypeInfo& type) {
  auto request = std::make_shared<AssetBundleRequest>();
  auto self = std::static_pointer_cast<AssetBundle>(shared_from_this());
  // The name is copied because a string_view may not outlast the call. The type is captured by
  // reference and must live until the job runs. The bundle may be closed by then, in which case
  // the request finishes with none.
  AssetJobs::Instance().Post([request, self, name = std::string(assetName), &type] {
    request->Finish(self->LoadAsset(name, type));
  });
  return request;
}

std::optional<std::string> AssetBundle::ReadScene(std::string_view sceneName) const {
  const BundleSceneEntry* scene = archive_ ? archive_->FindScene(sceneName) : nullptr;
  if (!scene) return std::nullopt;
  std::string error;
  std::optional<std::string> bytes = archive_->ReadEntry(scene->payload, &error);
  if (!bytes) Debug::LogError("Cannot read scene " + scene->name + " of bundle " + name() + ": " + error, this);
  return bytes;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  // Close hands over the list's share. Without `hold`, that could be the last one, and the object
  // would be gone before DestroyImmediate uses it.
  std::shared_ptr<AssetBundle> hold = Close(unloadAllLoadedObjects);
  Object::DestroyImmediate(this);
}

void AssetBundle::DestroyNow() {
  // Covers a bundle destroyed without Unload: its assets stay alive. After Unload the archive is
  // already gone and Close does nothing.
  std::shared_ptr<AssetBundle> hold = Close(false);
  Object::DestroyNow();
}

std::shared_ptr<AssetBundle> AssetBundle::Close(bool unloadAllLoadedObjects) {
  if (!archive_) return nullptr;
  // Dropped before any asset is unloaded, so a nested Close returns at once and a LoadAsset still
  // decoding sees that its bundle has closed.
  archive_.reset();
  if (unloadAllLoadedObjects) {
    for (const Ref<Object>& asset : loaded_) {
      if (Object* alive = asset.get()) Resources::Unload(alive);
    }
  }
  loaded_.clear();
  decoding_.clear();
  auto& bundles = OpenBundles();
  auto found = std::find_if(bundles.begin(), bundles.end(), [this](const auto& open) { return open.get() == this; });
  if (found == bundles.end()) return nullptr;
  // The registry's hold goes to the caller, so the bundle outlives the rest of its own unloading.
  std::shared_ptr<AssetBundle> hold = std::move(*found);
  bundles.erase(found);
  return hold;
}

void AssetBundleCreateRequest::Finish(std::shared_ptr<AssetBundle> bundle, bool nameTaken) {
  // The results are stored before Complete, so they are in place when the operation counts as
  // done.
  bundle_ = std::move(bundle);
  nameTaken_ = nameTaken;
  Complete();
}

void AssetBundleRequest::Finish(std::shared_ptr<Object> asset) {
  asset_ = std::move(asset);
  Complete();
}

}  // namespace engine
