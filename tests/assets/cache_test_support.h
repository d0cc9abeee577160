#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "assets/asset_cache.h"
#include "foundation/streaming_assets_package.h"
#include "foundation/streaming_assets_packer.h"
#include "support/bounded_wait.h"
#include "support/temp_dir.h"

namespace cache_test {

using testing_support::WaitUntil;

// A hex text of 32 digits made from one repeated digit, so tests can tell versions apart at a glance.
inline std::string Hash(char digit) { return std::string(32, digit); }

// A persistent data folder and a package folder, packed with the given leading bytes on first use.
class CacheFolders {
 public:
  std::filesystem::path Persistent() const { return root_ / "persistent"; }
  std::filesystem::path CacheFolder() const { return Persistent() / "AssetCache"; }
  std::filesystem::path PackageFolder() const { return root_ / "package"; }

  std::filesystem::path WriteCached(const std::string& relative, const std::string& bytes) const {
    return root_.Write("persistent/AssetCache/" + relative, bytes);
  }
  void WritePacked(const std::string& relative, const std::string& bytes) const {
    root_.Write("package/" + relative, bytes);
  }
  // Packs what was written into the package folder and opens it.
  std::shared_ptr<const Halcyra::StreamingAssetsPackage> Pack(int32_t byteOffset = 0) const {
    std::filesystem::create_directories(PackageFolder());
    Halcyra::StreamingAssetsPacker::Pack(PackageFolder(), {byteOffset, false});
    return std::make_shared<Halcyra::StreamingAssetsPackage>(
        Halcyra::StreamingAssetsPackage::Open(PackageFolder().string()));
  }

 private:
  testing_support::TempDir root_;
};

}  // namespace cache_test
