#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/byte_stream.h"

namespace Vesk {

// Compression and archive operations for the scripts: bzip2 and gzip of byte arrays, three ways of
// writing a zip archive from a folder and three ways of extracting one. Everything but UnZipFile
// works synchronously on the calling thread. Extractions write only inside their target folder and
// stop past the output limits (OutputBudget); decompressions are bounded the same way.
class ZipTool {
 public:
  using OptionalBytes = std::optional<base::Bytes>;

  // The result of ZipDirectory.
  class ZipInfo {
   public:
    const std::string& Md5() const { return md5_; }
    void set_Md5(std::string md5) { md5_ = std::move(md5); }
    int64_t Size() const { return size_; }
    void set_Size(int64_t size) { size_ = size; }
    int64_t NopatchSize() const { return noPatchsize_; }
    void set_NopatchSize(int64_t size) { noPatchsize_ = size; }

   private:
    std::string md5_;
    int64_t noPatchsize_ = 0;
    int64_t size_ = 0;
  };

  // Receives extraction progress from 0 to 1.
  using UnZipDelegate = std::function<void(float progress)>;
  using CompleteCallback = std::function<void(const std::string& error)>;

  // Absent input: a console error and none. Corrupt or truncated data throws ArchiveError.
  static OptionalBytes BZIP2Compress(const OptionalBytes& data, int compressLevel);
  static OptionalBytes BZIP2DeCompress(const OptionalBytes& buffer);
  static OptionalBytes GZIPCompress(const OptionalBytes& data);
  static OptionalBytes GZIPDecompress(const OptionalBytes& data);

  // Archives the files of the folder (and its subfolders when recurse) whose full paths pass the
  // filter, named by their paths relative to the folder. Throws on bad arguments and failures.
  static void CreateZip(const std::optional<std::string>& zipFileName,
                        const std::optional<std::string>& sourceDirectory, bool recurse,
                        const std::optional<std::string>& fileFilter);
  // Extracts the entries whose names pass the filter below the folder. Throws on bad arguments and
  // failures.
  static void ExtractZip(const std::optional<std::string>& zipFileName, const std::string& targetDirectory,
                         const std::optional<std::string>& fileFilter);
  // A flat archive of the folder's own files, at deflate level 9; compressLevel is not used. An empty
  // zipFilePath puts "<folder>.zip" beside the folder. Failures are logged and give false.
  static bool CompressFile(const std::optional<std::string>& dirPath, const std::string& zipFilePath,
                           int compressLevel);
  // Archives the folder tree as ZipedPath/ZipedFileName.zip (the folder's name when ZipedFileName is
  // empty), folders joined with "\" in entry names, encrypted with the archive password when asked.
  static ZipInfo ZipDirectory(const std::string& DirectoryToZip, const std::string& ZipedPath,
                              const std::optional<std::string>& ZipedFileName, bool IsEncrypt);
  // Extracts the archive at once; backslashes in entry names are ordinary characters. An empty
  // unZipDir is the archive's path without its extension. Failures are logged and give false.
  static bool UnZipFileSync(const std::string& zipFilePath, const std::optional<std::string>& unZipDir);
  // Extracts the archive on the scheduler, reporting progress after entries whose compressed bytes
  // reach progressUpdateStep (and waiting a frame then), then 1, then the outcome.
  static void UnZipFile(const std::string& zipFilePath, const std::optional<std::string>& unZipDir,
                        UnZipDelegate onUnZipDel, CompleteCallback onComplete, int64_t progressUpdateStep);

  // The archive password: host setting "archive.password".
  static std::string Password();
};

// The same operations under older names.
class ZipToolToLua {
 public:
  static ZipTool::OptionalBytes Bzip2Compress(const ZipTool::OptionalBytes& data, int compressLevel) {
    return ZipTool::BZIP2Compress(data, compressLevel);
  }
  static ZipTool::OptionalBytes BZip2Decompress(const ZipTool::OptionalBytes& buffer) {
    return ZipTool::BZIP2DeCompress(buffer);
  }
  static ZipTool::OptionalBytes GZipCompress(const ZipTool::OptionalBytes& data) {
    return ZipTool::GZIPCompress(data);
  }
  static ZipTool::OptionalBytes GzipDecompress(const ZipTool::OptionalBytes& data) {
    return ZipTool::GZIPDecompress(data);
  }
  static void CreateZipFile(const std::optional<std::string>& zipFileName,
                            const std::optional<std::string>& sourceDirectory, bool recurse,
                            const std::optional<std::string>& fileFilter) {
    ZipTool::CreateZip(zipFileName, sourceDirectory, recurse, fileFilter);
  }
  static void ExtractZip(const std::optional<std::string>& zipFileName, const std::string& targetDirectory,
                         const std::optional<std::string>& fileFilter) {
    ZipTool::ExtractZip(zipFileName, targetDirectory, fileFilter);
  }
};

}  // namespace Vesk
