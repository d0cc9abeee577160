#pragma once

#include <cstdint>
#include <filesystem>

namespace Halcyra {

// Turns a package folder into packed streaming assets: every file gets the leading bytes that readers
// skip, is optionally moved to a mapped physical name, and is listed in "StreamAssetsFile.txt".
class StreamingAssetsPacker {
 public:
  struct Options {
    int32_t byteOffset = 0;
    bool usePathMap = false;
  };

  // Folder that holds the mapped files when the path map is in use.
  static constexpr const char* kMappedFolder = "StreamAssetsPacked";

  // Packs every file below the folder, in path order. Throws std::invalid_argument before changing
  // anything when a logical path is not ASCII (the index is read as ASCII), a file already sits in the
  // mapped folder, or the offset is negative; std::runtime_error when a file cannot be written.
  static void Pack(const std::filesystem::path& folder, const Options& options);
};

}  // namespace Halcyra
