#include "assets/asset_bundle_manifest_extension.h"

#include <cstdio>

#include "assets/bundle_file_info.h"
#include "base/utf16.h"
#include "engine/assets/asset_bundle_manifest.h"

namespace Halcyra {

std::string AssetBundleManifestExtension::CalculateVersion(const engine::AssetBundleManifest& manifest,
                                                           const BundleFileInfo* fileInfo) {
  uint32_t h = 397;
  auto add = [&](const std::string& name) {
    const BundleFileInfo::Data* record = fileInfo != nullptr ? fileInfo->Find(name) : nullptr;
    h = (h * 397u) ^ static_cast<uint32_t>(base::StringHash(record != nullptr ? record->md5 : std::string()));
  };
  for (const std::string& name : manifest.GetAllAssetBundles()) add(name);
  for (const std::string& name : manifest.GetAllAssetBundlesWithVariant()) add(name);
  char text[9];
  std::snprintf(text, sizeof text, "%04X", h);
  return text;
}

}  // namespace Halcyra
