#include "foundation/streaming_assets_packer.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/streaming_assets.h"
#include "foundation/streaming_assets_package.h"

namespace Halcyra {

namespace {

bool IsAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
}

// Writes a temporary file beside the target, then renames it over the target.
void WriteAtomically(const std::filesystem::path& target, const std::string& leading, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(target.parent_path());
  std::filesystem::path temporary = target;
  temporary += ".packing";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(leading.data(), static_cast<std::streamsize>(leading.size()));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      std::filesystem::remove(temporary);
      throw std::runtime_error("cannot write " + target.string());
    }
  }
  std::filesystem::rename(temporary, target);
}

std::vector<std::string> ListFiles(const std::filesystem::path& folder) {
  std::vector<std::string> logical_paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::string logical = entry.path().lexically_relative(folder).generic_string();
    if (logical != StreamingAssets::kIndexFileName) logical_paths.push_back(std::move(logical));
  }
  std::sort(logical_paths.begin(), logical_paths.end());
  return logical_paths;
}

void CheckNames(const std::vector<std::string>& logical_paths) {
  const std::string mapped_prefix = std::string(StreamingAssetsPacker::kMappedFolder) + "/";
  for (const std::string& logical : logical_paths) {
    if (!IsAscii(logical)) throw std::invalid_argument("streaming asset path is not ASCII: " + logical);
    if (logical.starts_with(mapped_prefix)) {
      throw std::invalid_argument("streaming asset lies in the reserved folder " + mapped_prefix + ": " + logical);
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
  const std::string leading(static_cast<size_t>(options.byteOffset), '\0');
  for (size_t i = 0; i < logical_paths.size(); ++i) {
    const std::string& logical = logical_paths[i];
    std::string physical = options.usePathMap ? std::string(kMappedFolder) + "/" + std::to_string(i) : logical;
    if (options.byteOffset > 0 || physical != logical) {
      WriteAtomically(folder / physical, leading, StreamingAssetsPackage::ReadPacked(folder / logical, 0));
      if (physical != logical) std::filesystem::remove(folder / logical);
    }
    index.Add(logical, std::move(physical));
  }
  std::string json = index.ToJson();
  WriteAtomically(folder / StreamingAssets::kIndexFileName, "", std::vector<uint8_t>(json.begin(), json.end()));
}

}  // namespace Halcyra
