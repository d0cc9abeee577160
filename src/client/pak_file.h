#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/byte_stream.h"
#include "engine/assets/texture2d.h"

namespace Vesk {

// One index entry of a pack file.
struct FileInfor {
  int32_t m_id = 0;
  int32_t m_StartPos = 0;
  int32_t m_Size = 0;
  std::string m_Path;
};

// Reads a pack file: a little-endian entry count, that many 268-byte entries (id, start, size, a
// 256-byte NUL-ended name), then the data. Counts and ranges that do not fit the file are refused.
// Not for concurrent use: all reads share one stream.
class PakFile {
 public:
  // Remembers the path; rebuilds the index when the file exists and its index fits it.
  bool loadPakFile(const std::string& filename);
  bool ContainFile(const std::string& filename) const;
  std::optional<base::Bytes> getFileData(const std::string& fileName);
  // Keep-open mode: reads share one stream until closeFile.
  void openFile();
  void closeFile();
  // Decoded once per name and kept.
  std::shared_ptr<engine::Texture2D> getTextureFromFile(const std::string& filename);

 private:
  std::optional<std::map<std::string, FileInfor>> ReadIndex() const;
  bool OpenStream();
  void CloseStream() { m_fs.reset(); }

  std::map<std::string, FileInfor> m_Files;
  std::string m_FileName;
  std::unique_ptr<std::ifstream> m_fs;
  bool m_flag = false;
  std::map<std::string, std::shared_ptr<engine::Texture2D>> dict;
};

}  // namespace Vesk
