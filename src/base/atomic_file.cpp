#include "base/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace base {

namespace {

[[noreturn]] void ThrowErrno(const std::string& action, const std::filesystem::path& path) {
  throw std::system_error(errno, std::generic_category(), action + " " + path.string());
}

// New files get the usual permissions; a replaced file keeps its own.
mode_t ModeFor(const std::filesystem::path& target) {
  struct stat existing{};
  if (::stat(target.c_str(), &existing) == 0) return existing.st_mode & 07777;
  return 0644;
}

}  // namespace

void SyncFolder(const std::filesystem::path& folder) {
  int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;  // the rename already happened; a folder that cannot be opened cannot be synced
  ::fsync(descriptor);
  ::close(descriptor);
}

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target) : target_(std::move(target)) {
  if (target_.filename().empty()) throw std::system_error(EISDIR, std::generic_category(), target_.string());
  std::filesystem::path folder = target_.parent_path();
  std::string pattern = (folder / ("." + target_.filename().string() + ".tmp-XXXXXX")).string();
  descriptor_ = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (descriptor_ < 0) ThrowErrno("cannot create a temporary file for", target_);
  temporary_ = pattern;
  if (::fchmod(descriptor_, ModeFor(target_)) != 0) {
    int error = errno;
    Abandon();
    throw std::system_error(error, std::generic_category(), "cannot set the mode of " + target_.string());
  }
}

AtomicFileWriter::~AtomicFileWriter() { Abandon(); }

void AtomicFileWriter::Write(std::span<const uint8_t> bytes) {
  if (descriptor_ < 0) throw std::system_error(EBADF, std::generic_category(), "write to a finished file " + target_.string());
  size_t written = 0;
  while (written < bytes.size()) {
    ssize_t result = ::write(descriptor_, bytes.data() + written, bytes.size() - written);
    if (result < 0 && errno == EINTR) continue;
    if (result < 0) {
      int error = errno;
      Abandon();
      throw std::system_error(error, std::generic_category(), "cannot write " + target_.string());
    }
    written += static_cast<size_t>(result);
  }
}

void AtomicFileWriter::Write(std::string_view bytes) {
  Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

void AtomicFileWriter::Commit() {
  if (descriptor_ < 0) throw std::system_error(EBADF, std::generic_category(), "commit of a finished file " + target_.string());
  auto fail = [this](const char* action) {
    int error = errno;
    Abandon();
    throw std::system_error(error, std::generic_category(), std::string(action) + " " + target_.string());
  };
  if (::fsync(descriptor_) != 0) fail("cannot sync");
  int descriptor = descriptor_;
  descriptor_ = -1;
  if (::close(descriptor) != 0) fail("cannot close");
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) fail("cannot replace");
  temporary_.clear();
  SyncFolder(target_.parent_path().empty() ? std::filesystem::path(".") : target_.parent_path());
}

void AtomicFileWriter::Abandon() noexcept {
  if (descriptor_ >= 0) {
    ::close(descriptor_);
    descriptor_ = -1;
  }
  if (!temporary_.empty()) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
  }
}

void WriteFileAtomically(const std::filesystem::path& target, std::span<const uint8_t> bytes) {
  AtomicFileWriter writer(target);
  writer.Write(bytes);
  writer.Commit();
}

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  AtomicFileWriter writer(target);
  writer.Write(bytes);
  writer.Commit();
}

}  // namespace base
