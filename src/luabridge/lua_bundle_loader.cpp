/*
 * Serves Lua source out of asset bundles. SetupLoadTable must run first: it opens each bundle
 * whose name has the Lua prefix and maps its asset names to that bundle. ReadFile then turns a
 * script name into an asset name, looks up the bundle and returns a copy of the text's bytes. A
 * failed read is logged and gives an empty optional.
 */
#include "luabridge/lua_bundle_loader.h"

#include <cctype>
#include <memory>

#include "assets/asset_manager.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/core/console.h"

namespace Vesk {

namespace {

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::shared_ptr<LuaBundleLoader> LuaBundleLoader::Create(bool becomeFileSource) {
  auto loader = std::make_shared<LuaBundleLoader>();
  if (becomeFileSource) luabind::SetFileSource(loader);
  return loader;
}

void LuaBundleLoader::SetupLoadTable(const std::string& luaBundlePrefix, const std::string& assetNamePrefix) {
  // The prefix changes even when there is no manifest; the table and bundle set then keep their
  // earlier contents.
  assetPrefix_ = assetNamePrefix;
  std::shared_ptr<engine::AssetBundleManifest> manifest = Halcyra::AssetManager::Manifest();
  if (!manifest) {
    engine::Debug::LogError("SetupLoadTable failed: no asset bundle manifest.");
    return;
  }
  lookup_.clear();
  loadedBundles_.clear();
  for (const std::string& bundleName : manifest->GetAllAssetBundles()) {
    if (bundleName.rfind(luaBundlePrefix, 0) != 0) continue;
    std::shared_ptr<engine::AssetBundle> bundle = Halcyra::AssetManager::LoadBundleSync(bundleName);
    // Recorded before the null check, so the set also names bundles that failed to load.
    loadedBundles_.insert(bundleName);
    if (!bundle) continue;
    // emplace leaves an existing key alone, which is what lets the earlier bundle win a duplicate
    // asset name.
    for (const std::string& assetName : bundle->GetAllAssetNames()) lookup_.emplace(assetName, bundleName);
    Halcyra::AssetManager::UnloadAsseBundle(bundleName);
  }
}

std::optional<std::vector<std::uint8_t>> LuaBundleLoader::ReadFile(const std::string& fileName) {
  return ReadAssetBundleFile(fileName);
}

// Pass names without ".bytes": "main.lua.bytes" does not end in ".lua", so it would become
// "main.lua.bytes.lua.bytes".
std::string LuaBundleLoader::ExtendedName(const std::string& fileName) {
  std::string name = fileName;
  if (!EndsWith(name, ".lua")) name += ".lua";
  if (!EndsWith(name, ".bytes")) name += ".bytes";
  return name;
}

std::optional<std::vector<std::uint8_t>> LuaBundleLoader::ReadAssetBundleFile(const std::string& fileName) {
  const std::string extended = ExtendedName(fileName);
  // Only the query is lowered; table keys stay as the bundle reports them. Prefix "Assets/Lua/"
  // and name "Main" look up "assets/lua/main.lua.bytes".
  const std::string assetName = Lower(assetPrefix_ + extended);
  auto found = lookup_.find(assetName);
  if (found == lookup_.end()) {
    engine::Debug::LogError("Load lua file failed: " + extended + ", bundle is not existed.");
    return std::nullopt;
  }
  std::shared_ptr<engine::Object> asset =
      Halcyra::AssetManager::LoadObjectSync(found->second, assetName, engine::TextAsset::StaticType());
  // The cast gives null both for a missing asset and for one of another type, so one check covers
  // both.
  auto* text = dynamic_cast<engine::TextAsset*>(asset.get());
  if (!text) {
    engine::Debug::LogError("Load lua file failed: " + extended + ", can not load asset fomr bundle.");
    return std::nullopt;
  }
  std::string_view bytes = text->bytes();
  // The bytes are only a view into the asset, so they must be copied before it is unloaded.
  std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
  engine::Resources::UnloadAsset(text);
  return copy;
}

// Clearing the set makes a repeated call do nothing until SetupLoadTable fills it again.
void LuaBundleLoader::UnloadAllLuaBundles() {
  for (const std::string& bundleName : loadedBundles_)
    Halcyra::AssetManager::UnloadAsseBundleImmediate(bundleName);
  loadedBundles_.clear();
}

void LuaBundleLoader::Destroy() {
  lookup_.clear();
  loadedBundles_.clear();
}

}  // namespace Vesk
