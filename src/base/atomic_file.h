#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace base {

// Replaces a file so that readers see either the old contents or the new, never a mix or a truncation:
// the bytes go to a temporary file in the target's folder, which is flushed, synced and then renamed
// over the target. The old file is never deleted first. Until Commit succeeds the target is untouched;
// a writer destroyed or failing before that removes its temporary file.
// Failures throw std::system_error naming the file.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(std::filesystem::path target);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  void Write(std::span<const uint8_t> bytes);
  void Write(std::string_view bytes);
  // Syncs the temporary file, renames it over the target and syncs the folder.
  void Commit();

  const std::filesystem::path& target() const { return target_; }

 private:
  void Abandon() noexcept;

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int descriptor_ = -1;
};

void WriteFileAtomically(const std::filesystem::path& target, std::span<const uint8_t> bytes);
void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Makes a rename inside the folder durable; a folder that cannot be opened is left as it is.
void SyncFolder(const std::filesystem::path& folder);

}  // namespace base
