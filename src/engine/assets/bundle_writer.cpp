/*
 * Collects named payloads and turns them into the bytes of one zip archive, built wholly in
 * memory. Adding an item checks its name and records its description and its bytes in parallel
 * lists, where the same index means the same item. Build then writes the JSON index and the
 * payloads through libzip, closes the archive, and reads the finished bytes back from the memory
 * source.
 */
#include "engine/assets/bundle_writer.h"

#include <zip.h>

#include <memory>

namespace engine {

namespace {

// 1980-01-01 00:00, the earliest zip time stamp.
constexpr zip_uint16_t kFixedDosDate = (1 << 5) | 1;
constexpr zip_uint16_t kFixedDosTime = 0;

// Names become archive entry names, so they must stay relative and inside the archive.
void CheckName(std::string_view what, std::string_view name) {
  bool bad = name.empty() || name.front() == '/' || name.back() == '/' ||
             name.find('\0') != std::string_view::npos || name.find('\\') != std::string_view::npos;
  // Checks each part between slashes. "ui/login" gives "ui", then "login", and start becomes 9,
  // past the size of 8, which ends the loop; "a//b" fails on its empty middle part.
  for (size_t start = 0; !bad && start <= name.size();) {
    size_t end = name.find('/', start);
    std::string_view segment = name.substr(start, end == std::string_view::npos ? end : end - start);
    bad = segment.empty() || segment == "." || segment == "..";
    start = end == std::string_view::npos ? name.size() + 1 : end + 1;
  }
  if (bad) throw BundleWriteError("bad " + std::string(what) + " name \"" + std::string(name) + "\"");
}

struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};

// The source refers to the caller's bytes without copying them, and libzip reads them only in
// zip_close, so they must live until then.
void AddEntry(zip_t* archive, const std::string& entry, const std::string& bytes) {
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  zip_int64_t index = source ? zip_file_add(archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0) {
    // A successful add hands the source to the archive; only after a failed one is it still ours
    // to free.
    if (source) zip_source_free(source);
    throw BundleWriteError("cannot add " + entry + ": " + zip_strerror(archive));
  }
  auto at = static_cast<zip_uint64_t>(index);
  if (zip_set_file_compression(archive, at, ZIP_CM_STORE, 0) < 0 ||
      zip_file_set_dostime(archive, at, kFixedDosTime, kFixedDosDate, 0) < 0) {
    throw BundleWriteError("cannot add " + entry + ": " + zip_strerror(archive));
  }
}

// Call this only after zip_close, which is what writes the archive into the source. A failed or
// short read throws, so a partial bundle is never returned.
std::string ReadSource(zip_source_t* source) {
  zip_stat_t stat;
  if (zip_source_stat(source, &stat) < 0 || zip_source_open(source) < 0) {
    throw BundleWriteError("cannot read the built bundle");
  }
  std::string bytes(stat.size, '\0');
  zip_int64_t read = zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  if (read != static_cast<zip_int64_t>(bytes.size())) throw BundleWriteError("cannot read the built bundle");
  return bytes;
}

}  // namespace

BundleWriter::BundleWriter(std::string_view bundle_name) {
  CheckName("bundle", bundle_name);
  description_.name = std::string(bundle_name);
}

// Names are compared after lower-casing, so "UI/A.png" and "ui/a.png" collide. The checks come
// before the lists change, so a refused asset leaves nothing behind. "Lua/Net.lua" is stored as
// the entry "assets/lua/net.lua".
void BundleWriter::AddAsset(std::string_view name, std::string_view type, std::string bytes) {
  std::string lower = ToLowerAscii(name);
  CheckName("asset", lower);
  if (type.empty()) throw BundleWriteError("asset \"" + lower + "\" has no type");
  for (const BundleAssetEntry& asset : description_.assets) {
    if (asset.name == lower) throw BundleWriteError("duplicate asset name \"" + lower + "\"");
  }
  description_.assets.push_back({lower, std::string(type), "assets/" + lower});
  asset_bytes_.push_back(std::move(bytes));
}

void BundleWriter::AddScene(std::string_view name, std::string bytes) {
  CheckName("scene", name);
  for (const BundleSceneEntry& scene : description_.scenes) {
    // Scene names keep their case but are compared without it, as lookups ignore case: "Main"
    // followed by "main" throws.
    if (ToLowerAscii(scene.name) == ToLowerAscii(name)) {
      throw BundleWriteError("duplicate scene name \"" + std::string(name) + "\"");
    }
  }
  description_.scenes.push_back({std::string(name), "scenes/" + std::string(name)});
  scene_bytes_.push_back(std::move(bytes));
}

std::string BundleWriter::Build() const {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!memory) throw BundleWriteError("cannot create a bundle in memory");
  // Declared before the archive so that it is released after it. It also frees the source when
  // opening fails, as libzip takes ownership only on success.
  std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory_owner(memory, zip_source_free);
  std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open_from_source(memory, ZIP_TRUNCATE, &error));
  if (!archive) throw BundleWriteError("cannot create a bundle in memory");
  // The archive now owns one reference to the memory source; keep ours to read the result.
  zip_source_keep(memory);
  const std::string index = description_.ToJson().dump(2) + "\n";
  AddEntry(archive.get(), std::string(BundleDescription::kEntryName), index);
  for (size_t i = 0; i < asset_bytes_.size(); ++i) {
    AddEntry(archive.get(), description_.assets[i].payload, asset_bytes_[i]);
  }
  for (size_t i = 0; i < scene_bytes_.size(); ++i) {
    AddEntry(archive.get(), description_.scenes[i].payload, scene_bytes_[i]);
  }
  // On failure the archive still exists: its error text is read first, then ArchiveCloser discards
  // it during unwinding.
  if (zip_close(archive.get()) < 0) throw BundleWriteError(std::string("cannot write the bundle: ") +
                                                           zip_strerror(archive.get()));
  // A successful close has already freed the archive, so the pointer must be let go or it would be
  // discarded a second time.
  archive.release();
  return ReadSource(memory);
}

}  // namespace engine
