#include "assets/asset_cache.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "assets/bundle_file_names.h"
#include "base/atomic_file.h"
#include "base/safe_path.h"
#include "base/utf16.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/application.h"
#include "engine/core/console.h"
#include "foundation/streaming_assets_package.h"

namespace Halcyra {

namespace {

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    throw std::system_error(std::make_error_code(std::errc::io_error), "cannot read " + file.string());
  }
  return bytes;
}

// UTF-8 text, or UTF-16 in either byte order when a byte order mark says so.
std::string DecodeText(const std::string& bytes) {
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) return bytes.substr(3);
  bool little = bytes.rfind("\xFF\xFE", 0) == 0;
  bool big = bytes.rfind("\xFE\xFF", 0) == 0;
  if (!little && !big) return bytes;
  std::u16string units;
  for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
    auto first = static_cast<unsigned char>(bytes[i]);
    auto second = static_cast<unsigned char>(bytes[i + 1]);
    units += static_cast<char16_t>(little ? (second << 8 | first) : (first << 8 | second));
  }
  return base::Utf16ToUtf8(units);
}

std::string InvalidName(std::string_view name) {
  return "Bundle name is invalid: \"" + std::string(name) + "\"";
}
std::string InvalidHash(std::string_view hash) {
  return "Bundle hash is invalid: \"" + std::string(hash) + "\"";
}

bool IsFile(const std::string& path) {
  std::error_code ignored;
  return !path.empty() && std::filesystem::is_regular_file(path, ignored);
}

// The package of the engine's streaming assets folder, or none when the folder holds no readable index:
// bundles then come from the cache alone, and what only the package has is not found.
std::shared_ptr<const StreamingAssetsPackage> OpenEnginePackage() {
  const std::string root = engine::Application::streamingAssetsPath();
  const std::filesystem::path index = std::filesystem::path(root) / StreamingAssets::kIndexFileName;
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(index, ignored)) {
    engine::Debug::LogWarning("AssetCache: no packed-file index " + index.string() +
                              "; bundles are read from the cache only");
    return nullptr;
  }
  try {
    return std::make_shared<const StreamingAssetsPackage>(StreamingAssetsPackage::Open(root));
  } catch (const std::exception& error) {
    engine::Debug::LogError("AssetCache: the packed-file index " + index.string() + " cannot be read (" +
                            error.what() + "); bundles are read from the cache only");
    return nullptr;
  }
}

}  // namespace

AssetCache::AssetCache() : AssetCache(engine::Application::persistentDataPath(), OpenEnginePackage()) {}

AssetCache::AssetCache(std::string persistentDataPath, std::shared_ptr<const StreamingAssetsPackage> package)
    : persistentDataPath_(std::move(persistentDataPath)), package_(std::move(package)) {
  AssetCacheWriter::StartWriterThread();
}

const std::string& AssetCache::CachePath() {
  if (!cachePath_) cachePath_ = (std::filesystem::path(persistentDataPath_) / "AssetCache").string();
  return *cachePath_;
}

std::string AssetCache::CacheFilePath(std::string_view name) {
  if (!IsValidBundleName(name)) return {};
  std::optional<std::filesystem::path> joined = base::SafeJoin(CachePath(), name);
  return joined ? joined->string() : std::string();
}

std::string AssetCache::CachedPath(std::string_view name, std::string_view hash) {
  if (!IsValidBundleName(name) || !IsValidBundleHash(hash)) return {};
  std::optional<std::filesystem::path> joined =
      base::SafeJoin(CachePath(), std::string(name) + "-" + std::string(hash));
  return joined ? joined->string() : std::string();
}

std::string AssetCache::ReadVersion() {
  std::filesystem::path file = std::filesystem::path(CachePath()) / kVersionFileName;
  if (IsFile(file.string())) return DecodeText(ReadWholeFile(file));
  if (!package_) return {};
  return package_->ReadAllText(std::string(kPackedFolder) + "/" + std::string(kVersionFileName));
}

void AssetCache::SaveVersion(std::string_view text) {
  std::filesystem::create_directories(CachePath());
  base::WriteFileAtomically(std::filesystem::path(CachePath()) / kVersionFileName, text);
}

std::optional<std::vector<uint8_t>> AssetCache::ReadFileInfo() {
  std::filesystem::path file = std::filesystem::path(CachePath()) / kFileInfoFileName;
  if (IsFile(file.string())) {
    std::string bytes = ReadWholeFile(file);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
  }
  if (!package_) return std::nullopt;
  return package_->ReadAllBytes(std::string(kPackedFolder) + "/" + std::string(kFileInfoFileName));
}

bool AssetCache::IsCached(std::string_view name, std::string_view hash) {
  bool inCache = false;
  return !ResolvePath(name, hash, inCache).empty();
}

void AssetCache::ClearCache() {
  if (std::filesystem::exists(CachePath())) std::filesystem::remove_all(CachePath());
}

std::shared_ptr<AssetCacheWriter> AssetCache::CreateWriter(std::string_view name) {
  std::string target = CacheFilePath(name);
  if (target.empty()) return AssetCacheWriter::Failed(std::string(name), InvalidName(name));
  return std::make_shared<AssetCacheWriter>(std::string(name), 0, std::move(target), std::nullopt);
}

std::shared_ptr<AssetCacheWriter> AssetCache::CreateWriter(std::string_view name, int32_t size,
                                                           std::string_view hash) {
  if (!IsValidBundleName(name)) return AssetCacheWriter::Failed(std::string(name), InvalidName(name));
  if (!IsValidBundleHash(hash)) return AssetCacheWriter::Failed(std::string(name), InvalidHash(hash));
  std::string target = CachedPath(name, hash);
  if (target.empty()) return AssetCacheWriter::Failed(std::string(name), InvalidName(name));
  return std::make_shared<AssetCacheWriter>(std::string(name), size, std::move(target), std::string(hash));
}

void AssetCache::DeleteCached(std::string_view name) {
  std::error_code ignored;
  if (std::string path = CacheFilePath(name); IsFile(path)) std::filesystem::remove(path, ignored);
}

void AssetCache::DeleteCached(std::string_view name, std::string_view hash) {
  std::error_code ignored;
  if (std::string path = CachedPath(name, hash); IsFile(path)) std::filesystem::remove(path, ignored);
}

std::string AssetCache::ResolvePath(std::string_view name, bool& inCache) {
  std::string cached = CacheFilePath(name);
  inCache = IsFile(cached);
  if (inCache) return cached;
  if (cached.empty()) return {};
  return PackedPath(std::string(kPackedFolder) + "/" + std::string(name));
}

std::string AssetCache::ResolvePath(std::string_view name, std::string_view hash, bool& inCache) {
  std::string cached = CachedPath(name, hash);
  inCache = IsFile(cached);
  if (inCache) return cached;
  if (cached.empty()) return {};
  return PackedPath(std::string(kPackedFolder) + "/" + std::string(name) + "-" + std::string(hash));
}

std::string AssetCache::ResolvePathAnyHash(std::string_view name, std::string_view hash, bool& inCache) {
  if (std::string exact = ResolvePath(name, hash, inCache); !exact.empty()) return exact;
  if (std::string newest = NewestCachedVersion(name); !newest.empty()) {
    inCache = true;
    return newest;
  }
  inCache = false;
  return FirstPackedVersion(name);
}

std::shared_ptr<engine::AssetBundle> AssetCache::LoadFromFile(std::string_view name) {
  bool inCache = false;
  std::string path = ResolvePath(name, inCache);
  return path.empty() ? nullptr : engine::AssetBundle::LoadFromFile(path, ByteOffset(inCache));
}

std::shared_ptr<engine::AssetBundle> AssetCache::LoadFromFile(std::string_view name, std::string_view hash,
                                                              bool anyHash) {
  bool inCache = false;
  std::string path = anyHash ? ResolvePathAnyHash(name, hash, inCache) : ResolvePath(name, hash, inCache);
  return path.empty() ? nullptr : engine::AssetBundle::LoadFromFile(path, ByteOffset(inCache));
}

std::shared_ptr<engine::AssetBundleCreateRequest> AssetCache::LoadFromFileAsync(std::string_view name) {
  bool inCache = false;
  std::string path = ResolvePath(name, inCache);
  return path.empty() ? nullptr : engine::AssetBundle::LoadFromFileAsync(path, ByteOffset(inCache));
}

std::shared_ptr<engine::AssetBundleCreateRequest> AssetCache::LoadFromFileAsync(std::string_view name,
                                                                                std::string_view hash,
                                                                                bool anyHash) {
  bool inCache = false;
  std::string path = anyHash ? ResolvePathAnyHash(name, hash, inCache) : ResolvePath(name, hash, inCache);
  return path.empty() ? nullptr : engine::AssetBundle::LoadFromFileAsync(path, ByteOffset(inCache));
}

uint64_t AssetCache::ByteOffset(bool inCache) const {
  if (inCache || !package_) return 0;
  return static_cast<uint64_t>(package_->Index().byteOffset);
}

std::string AssetCache::PackedPath(const std::string& logicalPath) const {
  return package_ ? package_->GetPhysicPath(logicalPath) : std::string();
}

std::string AssetCache::NewestCachedVersion(std::string_view name) {
  std::string hashless = CacheFilePath(name);
  if (hashless.empty()) return {};
  std::string_view stem = BundleFileStem(name);
  std::error_code error;
  std::filesystem::path newest;
  std::filesystem::file_time_type newestTime{};
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(hashless).parent_path(), error)) {
    if (!IsVersionFileOf(entry.path().filename().string(), stem) || !entry.is_regular_file(error)) continue;
    std::filesystem::file_time_type time = entry.last_write_time(error);
    if (error) continue;
    // Newest first; equal times fall back to the name so the choice does not depend on listing order.
    if (newest.empty() || time > newestTime || (time == newestTime && entry.path() > newest)) {
      newest = entry.path();
      newestTime = time;
    }
  }
  return newest.string();
}

std::string AssetCache::FirstPackedVersion(std::string_view name) const {
  if (!package_ || !IsValidBundleName(name)) return {};
  std::string folder = std::string(kPackedFolder) + "/";
  std::string_view stem = BundleFileStem(name);
  std::string_view folders = std::string_view(name).substr(0, name.size() - stem.size());
  for (const auto& entry : package_->Index().pathMap) {
    const std::string& logical = entry.first;
    std::string_view path = logical;
    if (path.rfind(folder, 0) != 0) continue;
    path.remove_prefix(folder.size());
    if (path.rfind(folders, 0) != 0) continue;
    path.remove_prefix(folders.size());
    if (IsVersionFileOf(path, stem)) return package_->GetPhysicPath(logical);
  }
  return {};
}

}  // namespace Halcyra
