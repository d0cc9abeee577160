#include "engine/assets/bundle_archive.h"

#include <zip.h>

#include <fstream>

namespace engine {

namespace {

// Deflate cannot expand data by more than this factor, so a larger stated size is a lie.
constexpr zip_uint64_t kMaxDeflateRatio = 1032;

std::optional<std::string> ReadFileRange(const std::filesystem::path& file, uint64_t offset, std::string* error) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) {
    *error = "cannot open " + file.string();
    return std::nullopt;
  }
  auto size = static_cast<uint64_t>(in.tellg());
  if (offset >= size) {
    *error = size == 0 ? "empty file " + file.string() : "offset past the end of " + file.string();
    return std::nullopt;
  }
  std::string bytes(size - offset, '\0');
  in.seekg(static_cast<std::streamoff>(offset));
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    *error = "cannot read " + file.string();
    return std::nullopt;
  }
  return bytes;
}

bool PlausibleSize(const zip_stat_t& stat) {
  if (stat.comp_method == ZIP_CM_STORE) return stat.size == stat.comp_size;
  return stat.comp_method == ZIP_CM_DEFLATE && stat.size / kMaxDeflateRatio <= stat.comp_size;
}

// Reads `length` bytes of an entry from `start` on into `out`.
bool ReadWindow(zip_t* archive, zip_uint64_t index, zip_uint64_t start, zip_uint64_t length, char* out) {
  zip_source_t* window = zip_source_zip(archive, archive, index, 0, start, static_cast<zip_int64_t>(length));
  if (!window) return false;
  bool ok = zip_source_open(window) == 0;
  if (ok) {
    ok = zip_source_read(window, out, length) == static_cast<zip_int64_t>(length);
    zip_source_close(window);
  }
  zip_source_free(window);
  return ok;
}

}  // namespace

BundleArchive::BundleArchive(std::string bytes) : bytes_(std::move(bytes)) {}

BundleArchive::~BundleArchive() {
  if (archive_) zip_discard(archive_);
}

std::unique_ptr<BundleArchive> BundleArchive::OpenFile(const std::filesystem::path& file, uint64_t offset,
                                                       std::string* error) {
  std::optional<std::string> bytes = ReadFileRange(file, offset, error);
  if (!bytes) return nullptr;
  return OpenBytes(std::move(*bytes), error);
}

std::unique_ptr<BundleArchive> BundleArchive::OpenBytes(std::string bytes, std::string* error) {
  std::unique_ptr<BundleArchive> bundle(new BundleArchive(std::move(bytes)));
  if (!bundle->OpenArchive(error) || !bundle->ReadDescription(error)) return nullptr;
  return bundle;
}

bool BundleArchive::OpenArchive(std::string* error) {
  if (bytes_.empty()) {
    *error = "no bytes";
    return false;
  }
  zip_error_t zip_error;
  zip_error_init(&zip_error);
  zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, &zip_error);
  archive_ = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zip_error) : nullptr;
  if (!archive_) {
    if (source) zip_source_free(source);
    *error = std::string("not a zip archive: ") + zip_error_strerror(&zip_error);
  }
  zip_error_fini(&zip_error);
  return archive_ != nullptr;
}

bool BundleArchive::ReadDescription(std::string* error) {
  std::optional<std::string> text = ReadEntry(BundleDescription::kEntryName, error);
  if (!text) return false;
  std::optional<BundleDescription> description = BundleDescription::Parse(*text, error);
  if (!description) return false;
  auto payload_missing = [this](const std::string& entry) {
    return zip_name_locate(archive_, entry.c_str(), 0) < 0;
  };
  for (const BundleAssetEntry& asset : description->assets) {
    if (payload_missing(asset.payload)) {
      *error = "the payload of asset " + asset.name + " is missing";
      return false;
    }
  }
  for (const BundleSceneEntry& scene : description->scenes) {
    if (payload_missing(scene.payload)) {
      *error = "the payload of scene " + scene.name + " is missing";
      return false;
    }
  }
  description_ = std::move(*description);
  return true;
}

const BundleAssetEntry* BundleArchive::FindAsset(
    std::string_view name, const std::function<bool(std::string_view type)>& accepts_type) const {
  const std::string wanted = ToLowerAscii(name);
  if (wanted.empty()) return nullptr;
  for (const BundleAssetEntry& asset : description_.assets) {
    const std::string lower = ToLowerAscii(asset.name);
    if ((lower == wanted || ShortAssetName(lower) == wanted) && accepts_type(asset.type)) return &asset;
  }
  return nullptr;
}

const BundleSceneEntry* BundleArchive::FindScene(std::string_view name) const {
  const std::string wanted = ToLowerAscii(name);
  for (const BundleSceneEntry& scene : description_.scenes) {
    if (ToLowerAscii(scene.name) == wanted || ToLowerAscii(scene.payload) == wanted) return &scene;
  }
  return nullptr;
}

std::optional<std::string> BundleArchive::ReadEntry(std::string_view entry, std::string* error) const {
  const std::string entry_name(entry);
  zip_stat_t stat;
  if (zip_stat(archive_, entry_name.c_str(), 0, &stat) < 0) {
    *error = "no entry " + entry_name;
    return std::nullopt;
  }
  if (!PlausibleSize(stat)) {
    *error = "entry " + entry_name + " has an unsupported method or an implausible size";
    return std::nullopt;
  }
  std::string bytes(stat.size, '\0');
  // Read as two partial windows: libzip then skips its CRC pass, which costs several times the copy
  // itself. A bundle's integrity is its file's MD5, checked when it enters the cache.
  bool ok = bytes.size() < 2 ? ReadWindow(archive_, stat.index, 0, bytes.size(), bytes.data())
                             : ReadWindow(archive_, stat.index, 0, 1, bytes.data()) &&
                                   ReadWindow(archive_, stat.index, 1, bytes.size() - 1, bytes.data() + 1);
  if (!ok) {
    *error = "cannot read entry " + entry_name + ": " + zip_strerror(archive_);
    return std::nullopt;
  }
  return bytes;
}

}  // namespace engine

