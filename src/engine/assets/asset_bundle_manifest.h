#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {

// The catalogue of a bundle set: every bundle in order with its hash and full ordered dependency list,
// and the bundles that are variants ("textures.hd"). It travels as the asset "AssetBundleManifest" of
// the hashless bundle "AssetBundle", as the JSON object of ToJson:
// {"bundles": [{"name", "hash", "dependencies": [...]}, ...], "variants": [names]}.
class AssetBundleManifest : public Object {
  ENGINE_OBJECT(AssetBundleManifest, Object)

 public:
  struct Bundle {
    std::string name;
    std::string hash;
    std::vector<std::string> dependencies;
  };

  AssetBundleManifest() = default;
  AssetBundleManifest(std::vector<Bundle> bundles, std::vector<std::string> variants);

  // None, with the reason in `error`, for text that is not a manifest.
  static std::shared_ptr<AssetBundleManifest> Parse(std::string_view text, std::string* error);
  nlohmann::json ToJson() const;

  std::vector<std::string> GetAllAssetBundles() const;
  std::vector<std::string> GetAllAssetBundlesWithVariant() const { return variants_; }
  // The full ordered dependency list; empty for an unknown bundle.
  std::vector<std::string> GetAllDependencies(std::string_view bundleName) const;
  // The bundle's hash (its md5 text); empty for an unknown bundle.
  std::string GetAssetBundleHash(std::string_view bundleName) const;

 private:
  const Bundle* Find(std::string_view name) const;

  std::vector<Bundle> bundles_;
  std::vector<std::string> variants_;
};

}  // namespace engine
