/*
 * Opens a package folder by parsing its index, then serves files from it. A read goes through
 * Normalise to get the index's form of the path, PhysicalName to find the listed name, CheckedFile
 * to join it to the root, and ReadPacked to read past the leading bytes. An unlisted path yields
 * an empty result, while a listed file that cannot be read throws.
 */
#include "foundation/streaming_assets_package.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>

#include "base/safe_path.h"

namespace Halcyra {

namespace {

constexpr size_t kChunkSize = 64 * 1024;

}  // namespace

StreamingAssetsPackage::StreamingAssetsPackage(std::string root, StreamingAssets::Data data)
    : root_(std::move(root)), data_(std::move(data)) {}

StreamingAssetsPackage StreamingAssetsPackage::Open(const std::string& root) {
  std::filesystem::path index = std::filesystem::path(root) / StreamingAssets::kIndexFileName;
  // The index is read with offset 0: it carries no leading bytes itself, and their count is known
  // only once it has been parsed.
  return StreamingAssetsPackage(root, StreamingAssets::Data::Parse(DecodeAscii(ReadPacked(index, 0))));
}

std::vector<uint8_t> StreamingAssetsPackage::ReadPacked(const std::filesystem::path& file, int32_t offset) {
  std::ifstream in(file, std::ios::binary);
  // On some platforms a stream opens on a directory without failing, so that case is tested
  // separately.
  if (!in || std::filesystem::is_directory(file))
    throw std::runtime_error("cannot open packed file " + file.string());
  std::array<char, kChunkSize> chunk;
  int64_t to_skip = offset;
  // Skips by reading: an offset of 100000 takes one read of 65536 bytes and one of 34464. A
  // 10-byte file with offset 16 ends the stream with 6 still to skip, which throws below.
  while (to_skip > 0 && in) {
    in.read(chunk.data(), static_cast<std::streamsize>(std::min<int64_t>(to_skip, kChunkSize)));
    to_skip -= in.gcount();
  }
  if (in.bad()) throw std::runtime_error("cannot read packed file " + file.string());
  if (to_skip > 0) {
    throw std::runtime_error("packed file " + file.string() + " is shorter than its " +
                             std::to_string(offset) + " leading bytes");
  }
  std::vector<uint8_t> content;
  while (in) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    // The last read usually comes up short and fails the stream, yet gcount still gives the bytes
    // it got; a file exactly as long as the offset gives empty content.
    content.insert(content.end(), chunk.data(), chunk.data() + in.gcount());
  }
  if (in.bad()) throw std::runtime_error("cannot read packed file " + file.string());
  return content;
}

std::string StreamingAssetsPackage::Normalise(std::string_view path) {
  std::string normalised(path);
  std::replace(normalised.begin(), normalised.end(), '\\', '/');
  return normalised;
}

std::string StreamingAssetsPackage::DecodeAscii(const std::vector<uint8_t>& bytes) {
  std::string text(bytes.size(), '?');
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] < 128) text[i] = static_cast<char>(bytes[i]);
  }
  return text;
}

// May return the address of its argument, so callers keep that string in a local while they use
// the result. Without the path map the mapped value is ignored, and the entry only shows that the
// path may be served.
const std::string* StreamingAssetsPackage::PhysicalName(const std::string& logical_path) const {
  const std::string* mapped = data_.pathMap.TryGet(logical_path);
  if (mapped == nullptr) return nullptr;
  return data_.usePathMap ? mapped : &logical_path;
}

std::filesystem::path StreamingAssetsPackage::CheckedFile(const std::string& physical_name) const {
  std::optional<std::filesystem::path> file = base::SafeJoin(root_, physical_name);
  if (!file)
    throw std::runtime_error("packed file name is not a safe path inside the package: " + physical_name);
  return *file;
}

bool StreamingAssetsPackage::Existed(std::string_view file_path) const {
  return data_.pathMap.Contains(Normalise(file_path));
}

std::string StreamingAssetsPackage::ReadAllText(std::string_view file_path) const {
  std::optional<std::vector<uint8_t>> bytes = ReadAllBytes(file_path);
  return bytes ? DecodeAscii(*bytes) : std::string();
}

std::optional<std::vector<uint8_t>> StreamingAssetsPackage::ReadAllBytes(std::string_view file_path) const {
  std::string logical_path = Normalise(file_path);
  const std::string* physical_name = PhysicalName(logical_path);
  if (physical_name == nullptr) return std::nullopt;
  return ReadPacked(CheckedFile(*physical_name), data_.byteOffset);
}

// The bytes at the returned path still begin with the byteOffset leading ones, which a caller
// opening the file directly has to skip.
std::string StreamingAssetsPackage::GetPhysicPath(std::string_view file_path) const {
  std::string logical_path = Normalise(file_path);
  const std::string* physical_name = PhysicalName(logical_path);
  if (physical_name == nullptr) return std::string();
  // Joined as the reads join it, so no listed name leads out of the package.
  std::optional<std::filesystem::path> file = base::SafeJoin(root_, *physical_name);
  return file ? file->string() : std::string();
}

std::string StreamingAssetsPackage::FindFileStartWith(std::string_view file_prefix) const {
  std::string prefix = Normalise(file_prefix);
  // The first match in index order wins, and its logical path is returned, not the physical one.
  // An empty prefix matches the first entry.
  for (const auto& entry : data_.pathMap) {
    if (entry.first.starts_with(prefix)) return entry.first;
  }
  return std::string();
}

}  // namespace Halcyra
