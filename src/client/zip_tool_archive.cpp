/*
 * Builds zip archives from folders: a filtered one with "/" in its names, a flat one, and a whole
 * tree that also reports its size and MD5. Each lists files, skips the archive being written, adds
 * the rest to a ZipWriter and calls Close, which does the actual work. CreateZip and ZipDirectory
 * let failures reach the caller, while CompressFile logs what its archive work throws and returns
 * false.
 */
#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/host_config.h"
#include "client/client_errors.h"
#include "client/name_filter.h"
#include "client/util.h"
#include "client/zip_archive.h"
#include "client/zip_tool.h"
#include "engine/core/console.h"

namespace Vesk {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDefaultPassword = "907358";
constexpr int kDefaultLevel = 0;
constexpr int kCompressFileLevel = 9;

bool IsEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

bool HasZipExtension(const std::string& path) {
  // The comparison ignores case: "a.Zip" has the extension ".Zip", which becomes ".ZIP". The
  // lambda takes unsigned char because toupper is undefined for negative values.
  std::string extension = fs::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return std::toupper(c); });
  return extension == ".ZIP";
}

// The archive being written is never read back into itself.
class ArchiveItself {
 public:
  // Both sides are resolved the same way, so an existing archive reached through ".." or a
  // symbolic link still compares equal. The weak form also accepts an archive that does not exist
  // yet.
  explicit ArchiveItself(const fs::path& archive) : archive_(fs::weakly_canonical(archive)) {}
  bool Is(const fs::path& file) const {
    std::error_code error;
    // A path that cannot be resolved comes back empty and so counts as a different file.
    return fs::weakly_canonical(file, error) == archive_;
  }

 private:
  fs::path archive_;
};

// "/data/pack//" is trimmed to "/data/pack" and gives "pack"; with a trailing slash, filename()
// would be empty. The size check keeps "/" itself from being trimmed away.
std::string BareName(const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  return fs::path(trimmed).filename().string();
}

// Files of the folder (and below it when recursive), in the order the file system lists them.
std::vector<fs::path> ListFiles(const fs::path& folder, bool recursive) {
  std::vector<fs::path> files;
  auto take = [&](const fs::directory_entry& entry) {
    // Folders and special files are left out, so an empty folder leaves no trace in the archive.
    if (entry.is_regular_file()) files.push_back(entry.path());
  };
  if (recursive) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) take(entry);
  } else {
    for (const auto& entry : fs::directory_iterator(folder)) take(entry);
  }
  return files;
}

// Adds the folder's files depth first in listing order, folders joined with "\" in entry names.
void ZipSetp(const fs::path& folder, ZipWriter& writer, const std::string& parentPath, ZipTool::ZipInfo& info,
             const ArchiveItself& archive, const std::optional<std::string>& password) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (entry.is_directory()) {
      // The prefix grows with the depth: "" at the top, then "a\", then "a\b\", so the file c.txt
      // there is named "a\b\c.txt".
      ZipSetp(entry.path(), writer, parentPath + name + "\\", info, archive, password);
    } else if (!archive.Is(entry.path())) {
      // Sums the sizes before compression; the archive itself is not counted.
      info.set_NopatchSize(info.NopatchSize() + static_cast<int64_t>(fs::file_size(entry.path())));
      writer.AddFile(parentPath + name, entry.path(), std::time(nullptr), kDefaultLevel, password);
    }
  }
}

}  // namespace

// Six digits read as a number from host.json or "--set" count as the same text.
std::string ZipTool::Password() {
  nlohmann::json value = base::HostConfig::Current().Get("archive.password");
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return value.dump();
  // Reached for a value that is neither a text nor an integer, such as null or a fraction.
  return kDefaultPassword;
}

void ZipTool::CreateZip(const std::optional<std::string>& zipFileName, const std::optional<std::string>& sourceDirectory,
                        bool recurse, const std::optional<std::string>& fileFilter) {
  // All the argument checks come before the writer is made, so a bad call leaves an existing
  // archive alone.
  if (IsEmpty(sourceDirectory)) throw MissingArgumentError("SourceZipDirectory");
  if (IsEmpty(zipFileName)) throw MissingArgumentError("TargetZipName");
  if (!fs::is_directory(*sourceDirectory)) throw DirectoryNotFoundError("SourceDirecotry");
  if (!HasZipExtension(*zipFileName)) throw InvalidArgumentError("TargetZipName  is not zip");
  NameFilter filter(fileFilter.value_or(""));
  fs::path folder = *sourceDirectory;
  std::vector<fs::path> files = ListFiles(folder, recurse);
  ArchiveItself archive(*zipFileName);
  ZipWriter writer(*zipFileName);
  for (const fs::path& file : files) {
    // The filter sees the full path, while the entry gets the relative one: for the folder
    // "/data/pack", "/data/pack/a/b.txt" is filtered as it stands and stored as "a/b.txt".
    if (archive.Is(file) || !filter.Passes(file.string())) continue;
    writer.AddFile(file.lexically_relative(folder).generic_string(), file, std::time(nullptr), kDefaultLevel);
  }
  writer.Close();
}

bool ZipTool::CompressFile(const std::optional<std::string>& dirPath, const std::string& zipFilePath, int) {
  // An absent, empty or non-folder path returns false without a console error, unlike the failures
  // caught below.
  if (IsEmpty(dirPath) || !fs::is_directory(*dirPath)) return false;
  std::string archivePath = zipFilePath;
  if (archivePath.empty()) {
    archivePath = *dirPath;
    // Without this, "/data/pack/" would give "/data/pack/.zip" inside the folder instead of
    // "/data/pack.zip" beside it.
    if (archivePath.size() > 1 && archivePath.back() == '/') archivePath.pop_back();
    archivePath += ".zip";
  }
  try {
    std::vector<fs::path> files = ListFiles(*dirPath, false);
    ArchiveItself archive(archivePath);
    ZipWriter writer(archivePath);
    for (const fs::path& file : files) {
      // Bare file names cannot clash here, since the listing covers a single folder.
      if (!archive.Is(file)) writer.AddFile(file.filename().string(), file, std::time(nullptr), kCompressFileLevel);
    }
    writer.Close();
    return true;
  } catch (const std::exception& failure) {
    engine::Debug::LogError(failure.what());
    return false;
  }
}

ZipTool::ZipInfo ZipTool::ZipDirectory(const std::string& DirectoryToZip, const std::string& ZipedPath,
                                       const std::optional<std::string>& ZipedFileName, bool IsEncrypt) {
  if (!fs::is_directory(DirectoryToZip)) throw FileNotFoundError("指定的目录: " + DirectoryToZip + " 不存在!");
  // An absent and an empty name both fall back to the folder's own name: "/data/pack/" gives
  // "pack.zip".
  std::string name = IsEmpty(ZipedFileName) ? BareName(DirectoryToZip) : *ZipedFileName;
  fs::path archivePath = fs::path(ZipedPath) / (name + ".zip");
  std::optional<std::string> password;
  if (IsEncrypt) password = Password();
  ZipInfo info;
  ZipWriter writer(archivePath);
  ZipSetp(DirectoryToZip, writer, "", info, ArchiveItself(archivePath), password);
  writer.Close();
  // Size and MD5 describe the finished file, so they can only be taken after Close has written it.
  info.set_Size(static_cast<int64_t>(fs::file_size(archivePath)));
  info.set_Md5(Util::md5file(archivePath));
  return info;
}

}  // namespace Vesk
