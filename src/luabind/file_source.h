#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace luabind {

// Where the state reads scripts: DoFile names as given, require module names with their dots
// replaced by "/".
class FileSource {
 public:
  virtual ~FileSource() = default;
  // The script's bytes, or none when it does not exist.
  virtual std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& fileName) = 0;
};

// Scripts as files below a folder; a name without the ".lua" extension gets it.
class DirectoryFileSource : public FileSource {
 public:
  explicit DirectoryFileSource(std::filesystem::path root);
  std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& fileName) override;

 private:
  std::filesystem::path root_;
};

// The file source every state reads through; nullptr reads nothing. Main thread.
void SetFileSource(std::shared_ptr<FileSource> source);
const std::shared_ptr<FileSource>& CurrentFileSource();

}  // namespace luabind
