/*
 * Wraps libzip handles in owning objects and turns its error codes into ArchiveError. A ZipReader
 * looks entries up by index and hands out a ZipEntryReader for the data of one; a ZipWriter
 * collects entries and does the real reading and writing in Close. A writer destroyed without a
 * successful Close discards its entries and leaves the target as it was.
 */
#include "client/zip_archive.h"

#include <zip.h>

#include <string_view>
#include <system_error>

#include "base/atomic_file.h"
#include "client/client_errors.h"

namespace Vesk {

namespace {

// An end-of-central-directory record that lists no entries: the whole of an empty archive.
constexpr std::string_view kEmptyArchive{"PK\x05\x06\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22};

// A failed open leaves no archive to ask, only a code, so a temporary zip_error_t supplies the
// text. The text is copied before zip_error_fini releases it.
std::string ErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

}  // namespace

ZipEntryReader::~ZipEntryReader() { zip_fclose(file_); }

size_t ZipEntryReader::Read(std::span<uint8_t> buffer) {
  zip_int64_t read = zip_fread(file_, buffer.data(), buffer.size());
  // libzip reports failure as a negative count, which must be caught before the cast to an
  // unsigned size.
  if (read < 0) throw ArchiveError(std::string("Cannot read zip entry: ") + zip_file_strerror(file_));
  return static_cast<size_t>(read);
}

std::unique_ptr<ZipReader> ZipReader::OpenFile(const std::filesystem::path& file) {
  int code = 0;
  zip* archive = zip_open(file.c_str(), ZIP_RDONLY, &code);
  if (archive == nullptr) throw ArchiveError("Cannot open zip " + file.string() + ": " + ErrorText(code));
  // The size only feeds archiveSize(), so failing to get it gives 0 and the open still succeeds.
  std::error_code error;
  auto size = std::filesystem::file_size(file, error);
  return std::unique_ptr<ZipReader>(new ZipReader(archive, error ? 0 : size));
}

std::unique_ptr<ZipReader> ZipReader::OpenMemory(std::span<const uint8_t> bytes) {
  zip_error_t error;
  zip_error_init(&error);
  // The 0 leaves the buffer with the caller: libzip neither copies nor frees the bytes, and reads
  // them for as long as the archive is open.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip* archive = source == nullptr ? nullptr : zip_open_from_source(source, ZIP_RDONLY, &error);
  if (archive == nullptr) {
    // The archive takes over the source only when the open succeeds; after a failure it must be
    // freed here.
    if (source != nullptr) zip_source_free(source);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw ArchiveError("Cannot open zip: " + text);
  }
  zip_error_fini(&error);
  return std::unique_ptr<ZipReader>(new ZipReader(archive, bytes.size()));
}

ZipReader::~ZipReader() { zip_discard(archive_); }

void ZipReader::Fail(const std::string& what) const {
  throw ArchiveError(what + ": " + zip_strerror(archive_));
}

uint64_t ZipReader::entryCount() const { return static_cast<uint64_t>(zip_get_num_entries(archive_, 0)); }

ZipEntryInfo ZipReader::Entry(uint64_t index) const {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive_, index, 0, &stat) != 0) Fail("Cannot read zip entry " + std::to_string(index));
  ZipEntryInfo info;
  // Each field counts only when its flag is set; otherwise the name stays empty and the sizes stay
  // 0.
  if (stat.valid & ZIP_STAT_NAME) info.name = stat.name;
  if (stat.valid & ZIP_STAT_SIZE) info.size = stat.size;
  if (stat.valid & ZIP_STAT_COMP_SIZE) info.compressedSize = stat.comp_size;
  return info;
}

std::unique_ptr<ZipEntryReader> ZipReader::Open(uint64_t index) const {
  zip_file* file = zip_fopen_index(archive_, index, 0);
  if (file == nullptr) Fail("Cannot open zip entry " + std::to_string(index));
  return std::make_unique<ZipEntryReader>(file);
}

ZipWriter::ZipWriter(const std::filesystem::path& file) : file_(file) {
  int code = 0;
  // ZIP_TRUNCATE ignores the content of an existing file, so the archive starts with no entries.
  // Nothing on disk is replaced until Close.
  archive_ = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (archive_ == nullptr) throw ArchiveError("Cannot create zip " + file.string() + ": " + ErrorText(code));
}

ZipWriter::~ZipWriter() {
  // archive_ is still set when Close was not reached or its write failed.
  if (archive_ != nullptr) zip_discard(archive_);
}

void ZipWriter::Fail(const std::string& what) const {
  throw ArchiveError(what + " in " + file_.string() + ": " + zip_strerror(archive_));
}

void ZipWriter::AddFile(const std::string& name, const std::filesystem::path& source, std::time_t modified,
                        int level, const std::optional<std::string>& password) {
  // Offset 0 with length -1 means the whole file. It is read in Close, so it must still exist and
  // be unchanged by then.
  zip_source_t* data = zip_source_file(archive_, source.c_str(), 0, -1);
  if (data == nullptr) Fail("Cannot read " + source.string());
  // With ZIP_FL_OVERWRITE a second entry of the same name replaces the first instead of failing.
  zip_int64_t index = zip_file_add(archive_, name.c_str(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
  if (index < 0) {
    // Only a successful add passes the source to the archive.
    zip_source_free(data);
    Fail("Cannot add " + name);
  }
  auto entry = static_cast<zip_uint64_t>(index);
  if (zip_set_file_compression(archive_, entry, ZIP_CM_DEFLATE, static_cast<zip_uint32_t>(level)) != 0 ||
      zip_file_set_mtime(archive_, entry, modified, 0) != 0) {
    Fail("Cannot set up " + name);
  }
  if (password && zip_file_set_encryption(archive_, entry, ZIP_EM_TRAD_PKWARE, password->c_str()) != 0) {
    Fail("Cannot encrypt " + name);
  }
}

void ZipWriter::Close() {
  if (zip_get_num_entries(archive_, 0) == 0) {
    // The archive package writes no file for an archive without entries and removes the old one.
    zip_discard(archive_);
    // Cleared before the write below, which may throw; the destructor would otherwise discard the
    // archive a second time.
    archive_ = nullptr;
    base::WriteFileAtomically(file_, kEmptyArchive);
    return;
  }
  // A failed zip_close keeps the archive open, so archive_ stays set for Fail to read the error
  // text and for the destructor to discard.
  if (zip_close(archive_) != 0) Fail("Cannot write");
  archive_ = nullptr;
}

}  // namespace Vesk
