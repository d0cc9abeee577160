#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/streaming_assets.h"

namespace Halcyra {

// One package folder with its packed-file index: the work behind the StreamingAssets operations.
// Logical paths are normalised ("\" read as "/") before use; only paths the index lists are served.
class StreamingAssetsPackage {
 public:
  // Reads the index at the folder's root; throws std::runtime_error when it cannot be read or parsed.
  static StreamingAssetsPackage Open(const std::string& root);

  // Reads a file skipping its first `offset` bytes, in loops until the end, and returns exactly the
  // bytes read. Throws std::runtime_error when the file cannot be opened or read, or is shorter than
  // the offset.
  static std::vector<uint8_t> ReadPacked(const std::filesystem::path& file, int32_t offset);
  static std::string Normalise(std::string_view path);
  // Each byte above 127 becomes "?".
  static std::string DecodeAscii(const std::vector<uint8_t>& bytes);

  const StreamingAssets::Data& Index() const { return data_; }
  bool Existed(std::string_view file_path) const;
  std::string ReadAllText(std::string_view file_path) const;
  std::optional<std::vector<uint8_t>> ReadAllBytes(std::string_view file_path) const;
  // The file a listed path is read from; empty when it is not listed or its name is not a safe path
  // inside the package.
  std::string GetPhysicPath(std::string_view file_path) const;
  std::string FindFileStartWith(std::string_view file_prefix) const;

 private:
  StreamingAssetsPackage(std::string root, StreamingAssets::Data data);
  // The physical name a listed path is read from, or none when it is not listed.
  const std::string* PhysicalName(const std::string& logical_path) const;
  std::filesystem::path CheckedFile(const std::string& physical_name) const;

  std::string root_;
  StreamingAssets::Data data_;
};

}  // namespace Halcyra
