/*
 * Unpacks an archive one entry per call, so that the caller can do other work between entries.
 * Each step normalises and filters the name, resolves its place below the target folder, makes the
 * folders and copies the data through one reused buffer. A single output budget runs across all
 * entries of the archive. The index advances before any work, so an entry that is skipped or
 * throws is not tried again.
 */
#include "client/zip_extraction.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "client/archive_entry_path.h"
#include "engine/core/console.h"

namespace Vesk {

namespace fs = std::filesystem;

namespace {

constexpr size_t kBufferBytes = 2048;

// An output file that is removed unless it was written to its end.
class EntryFile {
 public:
  explicit EntryFile(fs::path path) : path_(std::move(path)), file_(std::fopen(path_.c_str(), "wb")) {
    if (file_ == nullptr) Fail("cannot create");
  }
  ~EntryFile() {
    // file_ is null once Close has run. Otherwise the writing was cut short, and the partial file
    // is closed and then deleted; the error code overload keeps a failed delete from throwing
    // here.
    if (file_ == nullptr) return;
    std::fclose(file_);
    std::error_code ignored;
    fs::remove(path_, ignored);
  }
  EntryFile(const EntryFile&) = delete;
  EntryFile& operator=(const EntryFile&) = delete;

  void Write(const uint8_t* data, size_t size) {
    if (std::fwrite(data, 1, size, file_) != size) Fail("cannot write");
  }
  void Close() {
    // fclose flushes what is still buffered, so a write error may first show in its result.
    int closed = std::fclose(file_);
    file_ = nullptr;
    if (closed != 0) Fail("cannot write");
  }

 private:
  [[noreturn]] void Fail(const char* what) const {
    throw std::system_error(errno, std::generic_category(), std::string(what) + " " + path_.string());
  }

  fs::path path_;
  std::FILE* file_;
};

}  // namespace

// Members are initialised in declaration order, so reader_ already holds the archive when budget_
// and count_ ask it; the parameter has been moved from by then.
ZipExtraction::ZipExtraction(std::unique_ptr<ZipReader> reader, fs::path folder, Backslash backslash,
                             std::optional<NameFilter> filter)
    : reader_(std::move(reader)),
      folder_(std::move(folder)),
      backslash_(backslash),
      filter_(std::move(filter)),
      budget_(reader_->archiveSize()),
      count_(reader_->entryCount()),
      buffer_(kBufferBytes) {}

std::optional<fs::path> ZipExtraction::Place(const std::string& name) const {
  EntryPath place = ResolveEntryPath(folder_, name);
  if (!place.path) engine::Debug::LogError("Zip entry \"" + name + "\" not extracted: " + place.refusal);
  return place.path;
}

ZipExtraction::Step ZipExtraction::ExtractNext() {
  uint64_t index = next_++;
  ZipEntryInfo entry = reader_->Entry(index);
  std::string name = entry.name;
  if (backslash_ == Backslash::Separator) std::replace(name.begin(), name.end(), '\\', '/');
  if (filter_ && !filter_->Passes(name)) return {};
  // "a/b/c.txt" splits into folder "a/b" and file "c.txt", "a/b/" into folder "a/b" and no file,
  // and "c.txt" has no folder.
  size_t slash = name.rfind('/');
  std::string folder = slash == std::string::npos ? std::string() : name.substr(0, slash);
  std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
  // The place is resolved before any folder is made, so a refused name leaves nothing on disk.
  std::optional<fs::path> place = Place(name);
  if (!place) return {};
  // Joining with an absolute path would replace folder_ altogether; relative_path() turns "/a/b"
  // into "a/b".
  if (!folder.empty()) fs::create_directories(folder_ / fs::path(folder).relative_path());
  if (file.empty()) return {};
  WriteEntry(index, *place);
  return {true, entry.compressedSize};
}

void ZipExtraction::WriteEntry(uint64_t index, const fs::path& file) {
  // The entry is opened first, so one that cannot be opened does not truncate an existing file of
  // that name.
  std::unique_ptr<ZipEntryReader> data = reader_->Open(index);
  EntryFile out(file);
  while (size_t read = data->Read(buffer_)) {
    // Charged before the write, so a block that the budget refuses does not reach the file.
    budget_.Add(read);
    out.Write(buffer_.data(), read);
  }
  out.Close();
}

}  // namespace Vesk
