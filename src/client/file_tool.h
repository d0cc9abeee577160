#pragma once

#include <optional>
#include <string>

#include "base/byte_stream.h"

// Whole-file operations on full paths, as callers give them. Writes replace their target atomically: a
// temporary file beside it is renamed over it, so readers never see half a file.
class FileTool {
 public:
  // The file's bytes. A missing file logs "文件不存在！" and gives none; other failures throw.
  static std::optional<base::Bytes> ReadFile(const std::string& path);
  // Creates the folders of the path and writes the file; false (writing nothing) for absent data or an
  // empty path. Failures throw.
  static bool WriteFile(const std::optional<base::Bytes>& data, const std::string& path);
  // Copies an existing source over dirPath, creating its folders; the source stays. Failures are
  // swallowed, as in the two below.
  static void MoveFile(const std::string& srcPath, const std::string& dirPath);
  static void RemoveFile(const std::string& path);
  static void DeleteFloder(const std::string& path);
};

namespace Vesk {

// The file operations for the scripts.
class FileToolToLua {
 public:
  static void WriteFile(const std::string& path, const std::optional<base::Bytes>& data) {
    FileTool::WriteFile(data, path);
  }
  static std::optional<base::Bytes> ReadFile(const std::string& path) { return FileTool::ReadFile(path); }
  // True when a file (not a folder) is at the path.
  static bool IsExitFile(const std::string& path);
  static void MoveFile(const std::string& srcPath, const std::string& dirPath) { FileTool::MoveFile(srcPath, dirPath); }
  static void RemoveFile(const std::string& path) { FileTool::RemoveFile(path); }
  static void DeleteFloder(const std::string& path) { FileTool::DeleteFloder(path); }
};

}  // namespace Vesk
