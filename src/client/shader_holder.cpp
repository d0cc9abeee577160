/*
 * Looks up shaders by name, first in a bundle whose JSON map translates shader names to asset
 * names, then in the engine. Find drives it all: it checks its cache, has AB provide an open
 * bundle, then has BM provide the map read from that bundle. BM relies on the bundle AB left
 * behind, so AB has to run first.
 */
#include "client/shader_holder.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "assets/asset_manager.h"
#include "engine/assets/text_asset.h"
#include "engine/core/console.h"

namespace Vesk {
namespace {

const char kBundleName[] = "shaders";
const char kBundleMapName[] = "ShaderBundleMap";

}  // namespace

// Missing keys and wrong types throw inside the json library as well as bad syntax; all become one
// runtime_error, the type BM catches.
BundleMap BundleMap::Parse(const std::string& json) {
  BundleMap map;
  try {
    const auto document = nlohmann::json::parse(json);
    for (const auto& entry : document.at("data")) {
      map.data.push_back(
          Data{entry.at("assetName").get<std::string>(), entry.at("shaderName").get<std::string>()});
    }
  } catch (const nlohmann::json::exception& error) {
    throw std::runtime_error(std::string("malformed shader map: ") + error.what());
  }
  // try_emplace keeps an existing key: if assets "a1" and "a2" both name shader "S", the lookup
  // gives "a1", while data keeps both entries.
  for (const Data& entry : map.data) map.shaderNameLookup.try_emplace(entry.shaderName, entry);
  return map;
}

std::optional<std::string> BundleMap::GetAssetName(const std::string& shaderName) const {
  auto found = shaderNameLookup.find(shaderName);
  if (found == shaderNameLookup.end()) return std::nullopt;
  return found->second.assetName;
}

ShaderHolder& ShaderHolder::Singleton() {
  static ShaderHolder instance;
  return instance;
}

std::shared_ptr<engine::AssetBundle> ShaderHolder::AB() {
  // The asset manager closes its bundles when it is disposed (a restart); the map is read again from the
  // bundle that replaces it.
  if (shaderBundle && !shaderBundle->isOpen()) {
    shaderBundle.reset();
    bundleMap.reset();
  }
  if (!shaderBundle && Halcyra::AssetManager::HasManifest()) {
    shaderBundle = Halcyra::AssetManager::LoadBundleSync(kBundleName);
  }
  return shaderBundle;
}

// The pointer refers into bundleMap and is valid until that is reset. A missing text asset is not
// remembered, so the next uncached name tries to read it again.
const BundleMap* ShaderHolder::BM() {
  if (bundleMap) return &*bundleMap;
  if (!shaderBundle) return nullptr;
  auto text = shaderBundle->LoadAsset<engine::TextAsset>(kBundleMapName);
  if (!text) return nullptr;
  try {
    bundleMap = BundleMap::Parse(text->text());
  } catch (const std::runtime_error& error) {
    // Kept as an empty map, so the fault is reported once and every name falls back to the engine.
    engine::Debug::LogError(std::string(kBundleMapName) + ": " + error.what());
    bundleMap = BundleMap();
  }
  return &*bundleMap;
}

std::shared_ptr<engine::Shader> ShaderHolder::Find(const std::string& name) {
  if (auto remembered = shaderDic.find(name); remembered != shaderDic.end()) return remembered->second;
  auto bundle = AB();
  // This answer is not cached, so a name asked for before the bundle is available gets looked up
  // in the bundle later.
  if (!bundle) return engine::Shader::Find(name);
  std::shared_ptr<engine::Shader> shader;
  const BundleMap* map = BM();
  if (auto assetName = map ? map->GetAssetName(name) : std::nullopt) {
    shader = bundle->LoadAsset<engine::Shader>(*assetName);
  }
  if (!shader) shader = engine::Shader::Find(name);
  // Stores null too, which spares a repeated search for a shader that neither source has.
  shaderDic[name] = shader;
  return shader;
}

void ShaderHolder::Clean() {
  shaderBundle.reset();
  shaderDic.clear();
  bundleMap.reset();
}

}  // namespace Vesk
