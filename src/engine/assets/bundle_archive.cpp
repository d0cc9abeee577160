/*
 * Opens a zip archive held in memory, checks that its description matches its entries, and hands
 * out entry contents. OpenFile reads the file's bytes and passes them to OpenBytes, which opens
 * the archive first and then reads the description through it. Lookups scan that description,
 * while ReadPayload fetches an entry by name, either as a view into the archive's own bytes or as
 * a decompressed copy. The bytes are shared between the archive, the libzip source and the views,
 * so a payload can outlive the archive it came from.
 */
#include "engine/assets/bundle_archive.h"

#include <zip.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace engine {

// The archive's bytes as a libzip source. It notes where each read starts, which tells where a stored
// entry's data lies inside the bytes.
struct BundleArchive::MemorySource {
  std::shared_ptr<const std::string> bytes;
  zip_uint64_t position = 0;
  // Offset where the latest read began; StoredView resets it to -1 to tell whether a read reached
  // this source at all.
  zip_int64_t lastReadAt = -1;
  zip_error_t error;

  explicit MemorySource(std::shared_ptr<const std::string> data) : bytes(std::move(data)) { zip_error_init(&error); }
  ~MemorySource() { zip_error_fini(&error); }

  static zip_int64_t Callback(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    return static_cast<MemorySource*>(self)->Run(data, length, command);
  }

  zip_int64_t Run(void* data, zip_uint64_t length, zip_source_cmd_t command) {
    const zip_uint64_t size = bytes->size();
    switch (command) {
      case ZIP_SOURCE_OPEN:
        position = 0;
        return 0;
      case ZIP_SOURCE_READ: {
        // The inner minimum keeps the subtraction from wrapping if the position lies beyond the
        // end; the read then returns 0 bytes.
        const zip_uint64_t count = std::min(length, size - std::min(position, size));
        if (count > 0) std::memcpy(data, bytes->data() + position, count);
        lastReadAt = static_cast<zip_int64_t>(position);
        position += count;
        return static_cast<zip_int64_t>(count);
      }
      case ZIP_SOURCE_CLOSE:
        return 0;
      case ZIP_SOURCE_STAT: {
        auto* stat = static_cast<zip_stat_t*>(data);
        zip_stat_init(stat);
        stat->size = size;
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
      }
      case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&error, data, length);
      case ZIP_SOURCE_SEEK: {
        // libzip decodes the seek request and checks its range, filling `error` on failure; the
        // position changes only on success.
        zip_int64_t at = zip_source_seek_compute_offset(position, size, data, length, &error);
        if (at < 0) return -1;
        position = static_cast<zip_uint64_t>(at);
        return 0;
      }
      case ZIP_SOURCE_TELL:
        return static_cast<zip_int64_t>(position);
      case ZIP_SOURCE_FREE:
        // libzip sends this command when the last reference to the source goes, so once the source
        // exists nothing else may delete this object.
        delete this;
        return 0;
      case ZIP_SOURCE_SUPPORTS:
        // Advertises a seekable, read-only source; the -1 ends the argument list.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL,
                                              ZIP_SOURCE_SUPPORTS, -1);
      default:
        zip_error_set(&error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
  }
};

namespace {

// Deflate cannot expand data by more than this factor, so a larger stated size is a lie.
constexpr zip_uint64_t kMaxDeflateRatio = 1032;

// Returns everything from `offset` to the end of the file. The file is opened at its end so that
// tellg gives the size. An offset equal to the size is refused, so a successful result holds at
// least one byte.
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

// Runs before ReadPayload allocates the stated size, so a small entry cannot demand a huge buffer.
// Encrypted entries and methods other than store and deflate are refused. For 10 compressed bytes
// the largest size accepted is 11351, since 11352 / 1032 is 11. Dividing the size avoids the
// overflow that multiplying the compressed size could cause.
bool PlausibleSize(const zip_stat_t& stat) {
  if (stat.encryption_method != ZIP_EM_NONE) return false;
  if (stat.comp_method == ZIP_CM_STORE) return stat.size == stat.comp_size;
  return stat.comp_method == ZIP_CM_DEFLATE && stat.size / kMaxDeflateRatio <= stat.comp_size;
}

// Reads `length` bytes of an entry from `start` on into `out`. A read of the whole entry checks its CRC.
bool ReadWindow(zip_t* archive, zip_uint64_t index, zip_uint64_t start, zip_uint64_t length, char* out) {
  zip_source_t* window = zip_source_zip(archive, archive, index, 0, start, static_cast<zip_int64_t>(length));
  if (!window) return false;
  bool ok = zip_source_open(window) == 0;
  if (ok) {
    // A short read counts as failure, so on success `out` is completely filled.
    ok = zip_source_read(window, out, length) == static_cast<zip_int64_t>(length);
    zip_source_close(window);
  }
  zip_source_free(window);
  return ok;
}

}  // namespace

BundleArchive::BundleArchive(std::string bytes) : bytes_(std::make_shared<const std::string>(std::move(bytes))) {}

BundleArchive::~BundleArchive() {
  // Discarding closes the archive without writing and releases its source, which deletes the
  // MemorySource that `source_` points to.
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
  if (bytes_->empty()) {
    *error = "no bytes";
    return false;
  }
  zip_error_t zip_error;
  zip_error_init(&zip_error);
  auto* memory = new MemorySource(bytes_);
  zip_source_t* source = zip_source_function_create(MemorySource::Callback, memory, &zip_error);
  // Until the source is created this function still owns `memory`; afterwards it is freed through
  // the source.
  if (!source) delete memory;
  archive_ = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zip_error) : nullptr;
  if (archive_) {
    source_ = memory;
  } else {
    // A failed open leaves the source with the caller, and freeing it deletes `memory` too.
    if (source) zip_source_free(source);
    *error = std::string("not a zip archive: ") + zip_error_strerror(&zip_error);
  }
  zip_error_fini(&zip_error);
  return archive_ != nullptr;
}

// Every payload the description names must exist as an entry, so a missing one fails the open
// rather than a later load. `description_` is set only after all checks pass.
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

// Returns the first asset, in description order, whose full or short name matches without regard
// to ASCII case and whose type is accepted. A match of the wrong type does not end the search, so
// assets sharing a name can be told apart by type. The pointer refers into `description_` and is
// valid only as long as this archive.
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
    // A scene can be found by its payload's entry name as well as by its own name.
    if (ToLowerAscii(scene.name) == wanted || ToLowerAscii(scene.payload) == wanted) return &scene;
  }
  return nullptr;
}

// Finds a stored entry's data inside `bytes_` without copying it. Needs a size of at least 1;
// ReadPayload calls it from 2 up. None means the place could not be confirmed, and the caller then
// falls back to a copy.
std::optional<std::string_view> BundleArchive::StoredView(uint64_t index, uint64_t size) const {
  // Read the first and the last byte through libzip and note where the source served them from. Partial
  // reads skip libzip's CRC pass, which would cost several times the read itself; a bundle's integrity
  // is its file's MD5, checked when it enters the cache.
  char first = 0;
  char last = 0;
  source_->lastReadAt = -1;
  if (!ReadWindow(archive_, index, 0, 1, &first)) return std::nullopt;
  const zip_int64_t start = source_->lastReadAt;
  source_->lastReadAt = -1;
  if (!ReadWindow(archive_, index, size - 1, 1, &last)) return std::nullopt;
  const zip_int64_t end = source_->lastReadAt;
  const std::string& bytes = *bytes_;
  // The two reads must lie exactly as far apart as the entry is long: for 100 bytes starting at
  // 5000 the last must come from 5099. Comparing the bytes themselves confirms that the noted
  // offsets really are where the data came from.
  if (start < 0 || end != start + static_cast<zip_int64_t>(size) - 1 ||
      static_cast<uint64_t>(end) >= bytes.size() || bytes[static_cast<size_t>(start)] != first ||
      bytes[static_cast<size_t>(end)] != last) {
    return std::nullopt;
  }
  return std::string_view(bytes).substr(static_cast<size_t>(start), size);
}

std::optional<BundlePayload> BundleArchive::ReadPayload(std::string_view entry, std::string* error) const {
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
  if (stat.comp_method == ZIP_CM_STORE && stat.size >= 2) {
    // The payload holds `bytes_` as its owner, which keeps the view valid.
    if (std::optional<std::string_view> view = StoredView(stat.index, stat.size)) return BundlePayload{bytes_, *view};
  }
  auto copy = std::make_shared<std::string>(stat.size, '\0');
  if (!ReadWindow(archive_, stat.index, 0, stat.size, copy->data())) {
    *error = "cannot read entry " + entry_name + ": " + zip_strerror(archive_);
    return std::nullopt;
  }
  // The view is taken before the pointer is moved; moving the pointer leaves the string where it
  // is, so the view stays good.
  std::string_view bytes = *copy;
  return BundlePayload{std::move(copy), bytes};
}

std::optional<std::string> BundleArchive::ReadEntry(std::string_view entry, std::string* error) const {
  std::optional<BundlePayload> payload = ReadPayload(entry, error);
  if (!payload) return std::nullopt;
  return std::string(payload->bytes);
}

}  // namespace engine
