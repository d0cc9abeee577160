#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/shader.h"

namespace Vesk {

// The name map "ShaderBundleMap" of the shader bundle: which asset holds which shader.
class BundleMap {
 public:
  struct Data {
    std::string assetName;
    std::string shaderName;
  };

  // Parses {"data": [{"assetName": ..., "shaderName": ...}, ...]}; throws std::runtime_error when the
  // text is not of that form. The first entry of a repeated shader name counts.
  static BundleMap Parse(const std::string& json);

  std::optional<std::string> GetAssetName(const std::string& shaderName) const;

  std::vector<Data> data;

 private:
  std::map<std::string, Data> shaderNameLookup;
};

// Finds shaders by shader name through the "shaders" bundle's map, else the engine's global lookup,
// and remembers each answer (misses included) until Clean. A held bundle that has been closed is
// loaded again, with its map, at the next lookup that needs it.
class ShaderHolder {
 public:
  static ShaderHolder& Singleton();

  std::shared_ptr<engine::Shader> Find(const std::string& name);
  void Clean();

 private:
  std::shared_ptr<engine::AssetBundle> AB();
  const BundleMap* BM();

  std::map<std::string, std::shared_ptr<engine::Shader>> shaderDic;
  std::optional<BundleMap> bundleMap;
  std::shared_ptr<engine::AssetBundle> shaderBundle;
};

}  // namespace Vesk
