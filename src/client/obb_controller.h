#pragma once

#include <cstdint>
#include <string>

namespace Vesk {

// Names, places and expected sizes of the expansion files. Any type other than Patch counts as Main.
class ObbController {
 public:
  enum class FileType : int32_t { Main = 0, Patch = 1 };

  // "<external storage>/Android/obb/<package>/<main|patch>.<version>.<package>.obb".
  static std::string GetStorageLocation(FileType type);
  static int32_t GetFileSize(FileType type);
  static int32_t GetInstallSize(FileType type);
  static std::string GetFileMd5(FileType type);
  // The setting "obb.downloadUrl", the same for both types.
  static std::string GetDownloadUrl(FileType type);

 private:
  static std::string GetFileName(FileType type);
};

}  // namespace Vesk
