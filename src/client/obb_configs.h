#pragma once

#include <cstdint>
#include <string>

namespace Vesk {

// The expected expansion files, from the streaming asset "ObbConfig.txt" (a JSON object). Read once,
// on the first access; a missing file gives defaults silently, a bad one logs its fault once.
class ObbConfigs {
 public:
  struct Record {
    int32_t versionCode = 0;
    std::string mainMd5;
    int32_t mainObbSize = 0;
    int32_t mainInstallSize = 0;
    std::string patchMd5;
    int32_t patchObbSize = 0;
    int32_t patchInstallSize = 0;
  };

  static constexpr const char* kFileName = "ObbConfig.txt";

  // Absent keys keep their defaults; throws std::runtime_error on bad JSON or a value of the wrong type.
  static Record Parse(const std::string& json);

  static int32_t VersionCode() { return Settings().versionCode; }
  static const std::string& MainMd5() { return Settings().mainMd5; }
  static int32_t MainObbSize() { return Settings().mainObbSize; }
  static int32_t MainInstallSize() { return Settings().mainInstallSize; }
  static const std::string& PatchMd5() { return Settings().patchMd5; }
  static int32_t PatchObbSize() { return Settings().patchObbSize; }
  static int32_t PatchInstallSize() { return Settings().patchInstallSize; }

 private:
  static const Record& Settings();
};

}  // namespace Vesk
