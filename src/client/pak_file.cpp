/*
 * Loads the index of a pack file into a map and serves entries from it by name, as raw bytes or
 * decoded textures. loadPakFile must succeed before lookups can find anything. Reads go through
 * one stream, which is closed after each read unless openFile has switched to keep-open mode.
 * Index and entry ranges are checked against the file size before memory is allocated for them.
 */
#include "client/pak_file.h"

#include <cstring>
#include <filesystem>

#include "engine/core/console.h"

namespace Vesk {
namespace {

constexpr size_t kCountSize = 4;
// Three 4-byte numbers and the name field: 3 * 4 + 256 = 268.
constexpr size_t kEntrySize = 268;
constexpr size_t kNameSize = 256;

}  // namespace

bool PakFile::loadPakFile(const std::string& filename) {
  // Set before the checks because ReadIndex uses it. If loading then fails, the new path stays
  // while m_Files keeps the earlier index.
  m_FileName = filename;
  std::error_code error;
  if (!std::filesystem::is_regular_file(filename, error)) return false;
  auto index = ReadIndex();
  if (!index) return false;
  m_Files = std::move(*index);
  return true;
}

std::optional<std::map<std::string, FileInfor>> PakFile::ReadIndex() const {
  std::ifstream file(m_FileName, std::ios::binary);
  std::error_code error;
  const uintmax_t fileSize = std::filesystem::file_size(m_FileName, error);
  uint8_t countBytes[kCountSize];
  if (!file || error || !file.read(reinterpret_cast<char*>(countBytes), kCountSize)) {
    engine::Debug::LogError("Pack file index unreadable: " + m_FileName);
    return std::nullopt;
  }
  const int32_t count = base::ByteReader(std::span<const uint8_t>(countBytes)).ReadI32();
  // The four count bytes were read, so the subtraction does not wrap. A 540-byte file leaves 536
  // bytes, room for 536 / 268 = 2 entries; a count of 3 is refused.
  if (count < 0 || static_cast<uintmax_t>(count) > (fileSize - kCountSize) / kEntrySize) {
    engine::Debug::LogError("Pack file index does not fit the file: " + m_FileName);
    return std::nullopt;
  }
  base::Bytes entries(static_cast<size_t>(count) * kEntrySize);
  if (!file.read(reinterpret_cast<char*>(entries.data()), static_cast<std::streamsize>(entries.size()))) {
    engine::Debug::LogError("Pack file index unreadable: " + m_FileName);
    return std::nullopt;
  }
  std::map<std::string, FileInfor> index;
  base::ByteReader reader{std::span<const uint8_t>(entries)};
  for (int32_t i = 0; i < count; ++i) {
    FileInfor info;
    info.m_id = reader.ReadI32();
    info.m_StartPos = reader.ReadI32();
    info.m_Size = reader.ReadI32();
    const auto name = reader.ReadSpan(kNameSize);
    const auto* begin = reinterpret_cast<const char*>(name.data());
    // strnlen stops at the field's end, so a name that fills all 256 bytes without a NUL is still
    // read correctly.
    info.m_Path.assign(begin, strnlen(begin, kNameSize));
    // For a repeated name the first entry wins, as try_emplace leaves an existing one alone.
    index.try_emplace(info.m_Path, info);
  }
  return index;
}

bool PakFile::ContainFile(const std::string& filename) const { return m_Files.contains(filename); }

void PakFile::openFile() {
  // The flag is set even when opening fails; getFileData then tries again.
  m_flag = true;
  if (!m_fs) OpenStream();
}

void PakFile::closeFile() {
  m_flag = false;
  CloseStream();
}

bool PakFile::OpenStream() {
  m_fs = std::make_unique<std::ifstream>(m_FileName, std::ios::binary);
  if (*m_fs) return true;
  m_fs.reset();
  return false;
}

std::optional<base::Bytes> PakFile::getFileData(const std::string& fileName) {
  auto found = m_Files.find(fileName);
  if (found == m_Files.end()) return std::nullopt;
  // The stream is reused only in keep-open mode; otherwise a new one replaces it for this read.
  if (!(m_flag && m_fs) && !OpenStream()) return std::nullopt;
  const FileInfor& info = found->second;
  // A kept stream may still carry the end-of-file or fail bit from earlier use, which would make
  // the seeks fail.
  m_fs->clear();
  m_fs->seekg(0, std::ios::end);
  const std::streamoff end = m_fs->tellg();
  const uintmax_t fileSize = end < 0 ? 0 : static_cast<uintmax_t>(end);
  if (end < 0 || info.m_StartPos < 0 || info.m_Size < 0 ||
      static_cast<uintmax_t>(info.m_StartPos) + static_cast<uintmax_t>(info.m_Size) > fileSize) {
    engine::Debug::LogError("Pack file entry " + fileName + " lies outside " + m_FileName);
    // A failure drops the stream even in keep-open mode. The flag stays set, so the next read
    // opens a new stream and keeps it.
    CloseStream();
    return std::nullopt;
  }
  base::Bytes bytes(static_cast<size_t>(info.m_Size));
  m_fs->seekg(info.m_StartPos, std::ios::beg);
  m_fs->read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!*m_fs) {
    engine::Debug::LogError("Pack file read of " + fileName + " failed in " + m_FileName);
    CloseStream();
    return std::nullopt;
  }
  if (!m_flag) CloseStream();
  return bytes;
}

std::shared_ptr<engine::Texture2D> PakFile::getTextureFromFile(const std::string& filename) {
  if (auto cached = dict.find(filename); cached != dict.end()) return cached->second;
  auto bytes = getFileData(filename);
  // Failures are not cached, neither here nor after decoding, so a later call tries again.
  if (!bytes) return nullptr;
  auto texture = std::make_shared<engine::Texture2D>(2, 2, engine::TextureFormat::ARGB32, false);
  texture->set_wrapMode(engine::TextureWrapMode::Clamp);
  if (!texture->LoadImage(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))) {
    return nullptr;
  }
  dict[filename] = texture;
  return texture;
}

}  // namespace Vesk
