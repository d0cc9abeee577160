/*
 * Serves scripts from a root folder and keeps the one source shared by the whole process.
 * SetFileSource replaces it and CurrentFileSource hands it back, empty until one is set.
 */
#include "luabind/file_source.h"

#include <fstream>
#include <iterator>

#include "base/safe_path.h"

namespace luabind {

namespace {
std::shared_ptr<FileSource>& SourceSlot() {
  static std::shared_ptr<FileSource> source;
  return source;
}
}  // namespace

DirectoryFileSource::DirectoryFileSource(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::vector<std::uint8_t>> DirectoryFileSource::ReadFile(const std::string& fileName) {
  std::string name = fileName;
  if (!name.ends_with(".lua")) name += ".lua";
  std::optional<std::filesystem::path> path = base::SafeJoin(root_, name);
  // A name that SafeJoin gives no path for reads like a missing script: no bytes and no exception.
  if (!path) return std::nullopt;
  // Binary mode hands over the bytes as stored.
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void SetFileSource(std::shared_ptr<FileSource> source) { SourceSlot() = std::move(source); }

const std::shared_ptr<FileSource>& CurrentFileSource() { return SourceSlot(); }

}  // namespace luabind
