#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bundle_description.h"

namespace engine {

// A bundle that cannot be written as asked: a bad or repeated name.
class BundleWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Builds a bundle file: a zip archive with "bundle.json" first and then the payloads in the order they
// were added. Every entry is stored uncompressed with a fixed time stamp, so the same input always gives
// the same bytes (and the same MD5).
class BundleWriter {
 public:
  // The bundle's name is kept as given ("ui/login", the manifest bundle "AssetBundle").
  explicit BundleWriter(std::string_view bundle_name);

  // Adds an asset under its lower-cased name; `type` is the registered class name of the asset type.
  void AddAsset(std::string_view name, std::string_view type, std::string bytes);
  // Adds a scene of a scene bundle under its name as given.
  void AddScene(std::string_view name, std::string bytes);

  const BundleDescription& description() const { return description_; }
  // The bundle file's bytes.
  std::string Build() const;

 private:
  BundleDescription description_;
  std::vector<std::string> asset_bytes_;
  std::vector<std::string> scene_bytes_;
};

}  // namespace engine
