#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/asset_cache_writer.h"

namespace engine {
class AssetBundle;
class AssetBundleCreateRequest;
}  // namespace engine

namespace Halcyra {

class StreamingAssetsPackage;

// The on-device bundle cache, "AssetCache" under the persistent data folder: downloaded bundles as
// "<name>-<md5>" (or "<name>" without a known hash) in sub-folders that follow the name's folders,
// "version.txt" and "file_info.txt". A bundle that is not cached is looked up among the packed files
// as "AssetBundle/<name>-<md5>" or "AssetBundle/<name>".
//
// Bundle names and hashes are checked before they become paths: a name that is not a safe relative
// path, or a hash that is not 32 hexadecimal digits, is never found and never written.
// Main thread only, except for the writers' work on the writer thread.
class AssetCache {
 public:
  static constexpr std::string_view kVersionFileName = "version.txt";
  static constexpr std::string_view kFileInfoFileName = "file_info.txt";
  static constexpr std::string_view kPackedFolder = "AssetBundle";

  // The cache below the engine's persistent data folder, falling back to the engine's package folder.
  // A package folder without a readable index is left out, with a warning when the index is missing and
  // an error when it is malformed. The first cache of the process starts the writer thread.
  AssetCache();
  // The cache below the given folder, falling back to the package (none: nothing is packed).
  AssetCache(std::string persistentDataPath, std::shared_ptr<const StreamingAssetsPackage> package);

  const std::string& CachePath();
  // The cache path of a bundle; empty when the name (or hash) is not valid.
  std::string CacheFilePath(std::string_view name);
  std::string CachedPath(std::string_view name, std::string_view hash);

  // "version.txt" of the cache (a byte order mark honoured), else the packed one, else empty.
  std::string ReadVersion();
  // Replaces "version.txt" atomically, creating the cache folder when nothing has been downloaded yet
  // (so the version is not lost). Throws std::system_error when it cannot be written.
  void SaveVersion(std::string_view text);
  // "file_info.txt" of the cache, else the packed one, else none.
  std::optional<std::vector<uint8_t>> ReadFileInfo();

  bool IsCached(std::string_view name, std::string_view hash);
  // Removes the cache folder with everything in it, when it exists.
  void ClearCache();

  // A writer for a hashless bundle (no size or MD5 check), or for one version of a bundle, checked
  // against the expected size (0: unchecked) and against the hash as its MD5. A bad name or hash gives a
  // writer that has already failed with the reason.
  std::shared_ptr<AssetCacheWriter> CreateWriter(std::string_view name);
  std::shared_ptr<AssetCacheWriter> CreateWriter(std::string_view name, int32_t size, std::string_view hash);

  void DeleteCached(std::string_view name);
  void DeleteCached(std::string_view name, std::string_view hash);

  // A file holding the bundle, or empty; `inCache` tells whether it lies in the cache or the package.
  std::string ResolvePath(std::string_view name, bool& inCache);
  std::string ResolvePath(std::string_view name, std::string_view hash, bool& inCache);
  // The exact version when it is there, else the newest cached "<name>-<md5>", else the first packed
  // "AssetBundle/<name>-<md5>" in index order.
  std::string ResolvePathAnyHash(std::string_view name, std::string_view hash, bool& inCache);

  // Opens the resolved file through the engine (at the package's leading bytes for a packed file); none
  // when nothing is found. With anyHash another version stands in for a missing one.
  std::shared_ptr<engine::AssetBundle> LoadFromFile(std::string_view name);
  std::shared_ptr<engine::AssetBundle> LoadFromFile(std::string_view name, std::string_view hash,
                                                    bool anyHash);
  std::shared_ptr<engine::AssetBundleCreateRequest> LoadFromFileAsync(std::string_view name);
  std::shared_ptr<engine::AssetBundleCreateRequest> LoadFromFileAsync(std::string_view name,
                                                                      std::string_view hash, bool anyHash);

  // Where a resolved file's bundle starts: 0 in the cache, the package's leading bytes otherwise.
  uint64_t ByteOffset(bool inCache) const;

 private:
  std::string PackedPath(const std::string& logicalPath) const;
  std::string NewestCachedVersion(std::string_view name);
  std::string FirstPackedVersion(std::string_view name) const;

  const std::string persistentDataPath_;
  const std::shared_ptr<const StreamingAssetsPackage> package_;
  std::optional<std::string> cachePath_;
};

}  // namespace Halcyra
