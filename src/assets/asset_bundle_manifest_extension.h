#pragma once

#include <string>

namespace engine {
class AssetBundleManifest;
}

namespace Halcyra {

class BundleFileInfo;

class AssetBundleManifestExtension {
 public:
  // The version text of a bundle set: a hash over the md5 of every bundle in manifest order (the variant
  // bundles once more), in upper-case hexadecimal with at least four digits. A bundle without a record
  // counts with the empty md5; without file information every md5 is empty.
  static std::string CalculateVersion(const engine::AssetBundleManifest& manifest, const BundleFileInfo* fileInfo);
};

}  // namespace Halcyra
