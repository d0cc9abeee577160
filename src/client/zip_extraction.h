#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "client/archive_limits.h"
#include "client/name_filter.h"
#include "client/zip_archive.h"

namespace Vesk {

// Extracts the entries of an archive below a folder, one entry per step, in archive order. Entry
// names that would land outside the folder are skipped with a console error; the bytes written are
// bounded by an OutputBudget over the archive's size. Failures throw; a file being written when one
// happens is removed.
class ZipExtraction {
 public:
  enum class Backslash { Separator, Character };

  // What one step did.
  struct Step {
    bool fileWritten = false;
    uint64_t compressedSize = 0;  // of the file written
  };

  ZipExtraction(std::unique_ptr<ZipReader> reader, std::filesystem::path folder, Backslash backslash,
                std::optional<NameFilter> filter = std::nullopt);

  bool AtEnd() const { return next_ >= count_; }
  // Extracts the next entry: its folder part, then its file part when it has one.
  Step ExtractNext();

 private:
  std::optional<std::filesystem::path> Place(const std::string& name) const;
  void WriteEntry(uint64_t index, const std::filesystem::path& file);

  std::unique_ptr<ZipReader> reader_;
  std::filesystem::path folder_;
  Backslash backslash_;
  std::optional<NameFilter> filter_;
  OutputBudget budget_;
  uint64_t count_;
  uint64_t next_ = 0;
  std::vector<uint8_t> buffer_;
};

}  // namespace Vesk
