#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct zip;
struct zip_file;

namespace Vesk {

struct ZipEntryInfo {
  std::string name;
  uint64_t size = 0;
  uint64_t compressedSize = 0;
};

// The data of one entry, decompressed (and decrypted) as it is read; the CRC is checked at its end.
class ZipEntryReader {
 public:
  explicit ZipEntryReader(zip_file* file) : file_(file) {}
  ~ZipEntryReader();
  ZipEntryReader(const ZipEntryReader&) = delete;
  ZipEntryReader& operator=(const ZipEntryReader&) = delete;

  // Up to buffer.size() bytes; 0 at the end. Throws ArchiveError on damaged data.
  size_t Read(std::span<uint8_t> buffer);

 private:
  zip_file* file_;
};

// A zip archive opened for reading, from a file or from bytes the caller keeps alive. Failures throw
// ArchiveError with the archive package's text.
class ZipReader {
 public:
  static std::unique_ptr<ZipReader> OpenFile(const std::filesystem::path& file);
  static std::unique_ptr<ZipReader> OpenMemory(std::span<const uint8_t> bytes);
  ~ZipReader();
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;

  uint64_t archiveSize() const { return archive_size_; }
  uint64_t entryCount() const;
  ZipEntryInfo Entry(uint64_t index) const;
  std::unique_ptr<ZipEntryReader> Open(uint64_t index) const;

 private:
  ZipReader(zip* archive, uint64_t archive_size) : archive_(archive), archive_size_(archive_size) {}
  [[noreturn]] void Fail(const std::string& what) const;

  zip* archive_;
  uint64_t archive_size_;
};

// Writes a new zip archive. Entries read their files when the archive is closed; Close writes the
// archive beside the target and renames it over, so a failed write leaves any old archive in place.
// An archive of no entries is written too, as the 22-byte record of an empty archive.
class ZipWriter {
 public:
  explicit ZipWriter(const std::filesystem::path& file);
  ~ZipWriter();
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  // Level 0 is the deflate default. A password encrypts the entry with traditional zip encryption.
  void AddFile(const std::string& name, const std::filesystem::path& source, std::time_t modified, int level,
               const std::optional<std::string>& password = std::nullopt);
  void Close();

 private:
  [[noreturn]] void Fail(const std::string& what) const;

  std::filesystem::path file_;
  zip* archive_ = nullptr;
};

}  // namespace Vesk
