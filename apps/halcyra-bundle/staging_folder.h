#pragma once

#include <filesystem>

namespace bundle_tool {

// A fresh folder beside a target folder into which a build writes. Commit puts it in the target's
// place with renames (the old target is removed only after the new one is in place); without a
// commit the destructor removes it, so a failed build leaves the target as it was.
class StagingFolder {
 public:
  explicit StagingFolder(const std::filesystem::path& target);
  ~StagingFolder();
  StagingFolder(const StagingFolder&) = delete;
  StagingFolder& operator=(const StagingFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  void Commit();

 private:
  std::filesystem::path target_;
  std::filesystem::path path_;
  bool committed_ = false;
};

}  // namespace bundle_tool
