/*
 * Reads, writes, copies and deletes whole files. WriteFile and MoveFile create the target's
 * folders first, then pass the bytes to an atomic writer. Reading and writing throw on failure,
 * while copying and deleting keep errors from the caller.
 */
#include "client/file_tool.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "base/atomic_file.h"
#include "engine/core/console.h"

namespace fs = std::filesystem;

namespace {

void CreateFolderOf(const fs::path& file) {
  // A bare name such as "a.txt" has no parent, and there is then no folder to create.
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
}

void CopyAtomically(const fs::path& from, const fs::path& to) {
  std::ifstream in(from, std::ios::binary);
  if (!in) throw std::system_error(errno, std::generic_category(), "cannot read " + from.string());
  base::AtomicFileWriter writer(to);
  std::vector<char> buffer(1 << 16);
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    // The write comes before the loop tests the stream, because the last read falls short and sets
    // the fail bit while gcount still counts its bytes: 150000 bytes go out as 65536, 65536 and
    // 18928.
    writer.Write(std::string_view(buffer.data(), static_cast<size_t>(in.gcount())));
  }
  // End of file also stops the loop, so only the bad bit means a read error. Throwing here skips
  // Commit.
  if (in.bad()) throw std::system_error(EIO, std::generic_category(), "cannot read " + from.string());
  writer.Commit();
}

}  // namespace

std::optional<base::Bytes> FileTool::ReadFile(const std::string& path) {
  if (!fs::exists(path)) {
    engine::Debug::LogError("文件不存在！");
    return std::nullopt;
  }
  if (fs::is_directory(path)) throw std::system_error(EISDIR, std::generic_category(), "cannot read " + path);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::system_error(errno, std::generic_category(), "cannot read " + path);
  base::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::system_error(EIO, std::generic_category(), "cannot read " + path);
  return bytes;
}

bool FileTool::WriteFile(const std::optional<base::Bytes>& data, const std::string& path) {
  // Present but empty data passes this test and writes an empty file.
  if (!data || path.empty()) return false;
  CreateFolderOf(path);
  base::WriteFileAtomically(path, *data);
  return true;
}

// dirPath is the target file itself, not a folder to copy into; only its parent folders are
// created.
void FileTool::MoveFile(const std::string& srcPath, const std::string& dirPath) {
  try {
    if (!fs::exists(srcPath)) return;
    CreateFolderOf(dirPath);
    CopyAtomically(srcPath, dirPath);
  } catch (const std::exception&) {
  }
}

void FileTool::RemoveFile(const std::string& path) {
  std::error_code ignored;
  if (fs::is_regular_file(path, ignored)) fs::remove(path, ignored);
}

void FileTool::DeleteFloder(const std::string& path) {
  std::error_code ignored;
  // The folder test matters because remove_all would delete a plain file too.
  if (fs::is_directory(path, ignored)) fs::remove_all(path, ignored);
}

namespace Vesk {

bool FileToolToLua::IsExitFile(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

}  // namespace Vesk
