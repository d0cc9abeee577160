#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Halcyra {

// Where a bundle and all its dependencies stand: each list is absent when it would be empty.
struct AssetBundleInfo {
  std::optional<std::vector<std::string>> CachedBundles;
  std::optional<std::vector<std::string>> UnCachedBundles;
  std::optional<std::vector<std::string>> DownloadingBundles;

  bool IsCached() const {
    return (!UnCachedBundles || UnCachedBundles->empty()) && (!DownloadingBundles || DownloadingBundles->empty());
  }
};

}  // namespace Halcyra
