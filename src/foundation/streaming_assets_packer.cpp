/*
 * Rewrites a folder in place so that StreamingAssetsPackage can serve it. Pack collects and checks
 * the full list of names, then packs file after file, and writes the index last. A throw partway
 * leaves the files packed so far as they are, without an updated index.
 */
#include "foundation/streaming_assets_packer.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "foundation/streaming_assets.h"
#include "foundation/streaming_assets_package.h"

namespace Halcyra {

namespace {

bool IsAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
}

void WritePackedFile(const std::filesystem::path& target, int32_t byte_offset,
                     const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(target.parent_path());
  base::AtomicFileWriter writer(target);
  writer.Write(std::string(static_cast<size_t>(byte_offset), '\0'));
  writer.Write(bytes);
  writer.Commit();
}

// The walk is complete before Pack writes anything, so its own output is not picked up. Directory
// iteration has no specified order; sorting makes the numbers in mapped names repeatable.
std::vector<std::string> ListFiles(const std::filesystem::path& folder) {
  std::vector<std::string> logical_paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::string logical = entry.path().lexically_relative(folder).generic_string();
    // Only the index at the root is left out; a file of the same name in a subfolder is packed
    // like the others.
    if (logical != StreamingAssets::kIndexFileName) logical_paths.push_back(std::move(logical));
  }
  std::sort(logical_paths.begin(), logical_paths.end());
  return logical_paths;
}

void CheckNames(const std::vector<std::string>& logical_paths) {
  // The slash limits the check to the folder itself: "StreamAssetsPackedOld/x" is still allowed.
  const std::string mapped_prefix = std::string(StreamingAssetsPacker::kMappedFolder) + "/";
  for (const std::string& logical : logical_paths) {
    if (!IsAscii(logical)) throw std::invalid_argument("streaming asset path is not ASCII: " + logical);
    if (logical.starts_with(mapped_prefix)) {
      throw std::invalid_argument("streaming asset lies in the reserved folder " + mapped_prefix + ": " +
                                  logical);
    }
  }
}

}  // namespace

void StreamingAssetsPacker::Pack(const std::filesystem::path& folder, const Options& options) {
  if (options.byteOffset < 0) throw std::invalid_argument("negative streaming asset byte offset");
  std::vector<std::string> logical_paths = ListFiles(folder);
  CheckNames(logical_paths);
  StreamingAssets::Data index;
  index.usePathMap = options.usePathMap;
  index.byteOffset = options.byteOffset;
  for (size_t i = 0; i < logical_paths.size(); ++i) {
    const std::string& logical = logical_paths[i];
    // With the map in use, the sorted files "a/c.txt" and "b.txt" become "StreamAssetsPacked/0"
    // and "StreamAssetsPacked/1".
    std::string physical =
        options.usePathMap ? std::string(kMappedFolder) + "/" + std::to_string(i) : logical;
    // With offset 0 and no map, a file already has its packed form and stays untouched.
    if (options.byteOffset > 0 || physical != logical) {
      // The source is read in full before WritePackedFile opens the target, since both are the
      // same file when no map is used.
      WritePackedFile(folder / physical, options.byteOffset,
                      StreamingAssetsPackage::ReadPacked(folder / logical, 0));
      if (physical != logical) std::filesystem::remove(folder / logical);
    }
    index.pathMap.TryEmplace(logical, std::move(physical));
  }
  base::WriteFileAtomically(folder / StreamingAssets::kIndexFileName, index.ToJson());
}

}  // namespace Halcyra
