#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/bundle_description.h"

struct zip;

namespace engine {

// The bytes of an archive entry: a view into `owner`, which keeps them alive.
struct BundlePayload {
  std::shared_ptr<const std::string> owner;
  std::string_view bytes;
};

// An opened bundle file: the archive's bytes held in memory (so the file may be replaced or deleted
// while the bundle is open), its zip directory and its "bundle.json".
class BundleArchive {
 public:
  // Opens the bundle that starts `offset` bytes into the file and runs to its end. None, with the reason
  // in `error`, for a missing or empty file, an offset past the end, or bytes that are not a bundle.
  static std::unique_ptr<BundleArchive> OpenFile(const std::filesystem::path& file, uint64_t offset,
                                                 std::string* error);
  static std::unique_ptr<BundleArchive> OpenBytes(std::string bytes, std::string* error);
  ~BundleArchive();
  BundleArchive(const BundleArchive&) = delete;
  BundleArchive& operator=(const BundleArchive&) = delete;

  const BundleDescription& description() const { return description_; }

  // The first asset in bundle order whose full or short name equals the lower-cased name and whose type
  // `accepts_type` accepts; null when there is none.
  const BundleAssetEntry* FindAsset(std::string_view name,
                                    const std::function<bool(std::string_view type)>& accepts_type) const;
  // The scene whose name or path equals the name, ignoring case; null when there is none.
  const BundleSceneEntry* FindScene(std::string_view name) const;
  // The bytes of an archive entry; none with the reason in `error` when it cannot be read. A stored
  // entry is a view into the archive's own bytes, so it costs no copy.
  std::optional<BundlePayload> ReadPayload(std::string_view entry, std::string* error) const;
  // The same as a string of its own.
  std::optional<std::string> ReadEntry(std::string_view entry, std::string* error) const;

 private:
  struct MemorySource;

  explicit BundleArchive(std::string bytes);
  bool OpenArchive(std::string* error);
  bool ReadDescription(std::string* error);
  std::optional<std::string_view> StoredView(uint64_t index, uint64_t size) const;

  std::shared_ptr<const std::string> bytes_;
  zip* archive_ = nullptr;
  // The archive's source; owned by the archive.
  MemorySource* source_ = nullptr;
  BundleDescription description_;
};

}  // namespace engine
