/*
 * Registers the expansion-file settings and queries with the script registry during static
 * initialisation. Script calls pass through small lambdas that turn numbers into file types and
 * forward to ObbConfigs or ObbController.
 */
#include "client/obb_lua.h"

#include "client/obb_configs.h"
#include "client/obb_controller.h"
#include "luabind/class_registry.h"

namespace Vesk {
namespace {

using FileType = ObbController::FileType;

// Scripts pass the type as a number; any number other than Patch's counts as Main.
FileType ToFileType(int64_t value) { return value == 1 ? FileType::Patch : FileType::Main; }

}  // namespace

void RegisterObbClasses(luabind::ClassRegistry& registry) {
  // These are getters, not stored values: the configuration file is read when a script first asks
  // for a setting, not at registration. The two checksum getters return copies, so scripts get no
  // reference into the shared record.
  registry.StaticClass("Vesk.ObbConfigs")
      .StaticReadOnly("VersionCode", [] { return ObbConfigs::VersionCode(); })
      .StaticReadOnly("MainMd5", [] { return std::string(ObbConfigs::MainMd5()); })
      .StaticReadOnly("MainObbSize", [] { return ObbConfigs::MainObbSize(); })
      .StaticReadOnly("MainInstallSize", [] { return ObbConfigs::MainInstallSize(); })
      .StaticReadOnly("PatchMd5", [] { return std::string(ObbConfigs::PatchMd5()); })
      .StaticReadOnly("PatchObbSize", [] { return ObbConfigs::PatchObbSize(); })
      .StaticReadOnly("PatchInstallSize", [] { return ObbConfigs::PatchInstallSize(); });
  // Each function takes a plain 64-bit number and converts it before the call, so 1 selects Patch
  // while 0, 2 and -1 all select Main. The conversion compares the full number and does not narrow
  // it first.
  registry.StaticClass("Vesk.ObbController")
      .Function("GetStorageLocation",
                [](int64_t type) { return ObbController::GetStorageLocation(ToFileType(type)); })
      .Function("GetFileSize", [](int64_t type) { return ObbController::GetFileSize(ToFileType(type)); })
      .Function("GetInstallSize",
                [](int64_t type) { return ObbController::GetInstallSize(ToFileType(type)); })
      .Function("GetFileMd5", [](int64_t type) { return ObbController::GetFileMd5(ToFileType(type)); })
      .Function("GetDownloadUrl",
                [](int64_t type) { return ObbController::GetDownloadUrl(ToFileType(type)); });
  // Scripts can use these names instead of bare numbers; ToFileType relies on Patch being 1.
  registry.Enum<FileType>("Vesk.ObbController.FileType")
      .Value("Main", FileType::Main)
      .Value("Patch", FileType::Patch);
}

namespace {

// The order of static initialisers between source files is not fixed, so the registration must not
// depend on globals set up elsewhere.
const bool kRegistered = [] {
  RegisterObbClasses(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace
}  // namespace Vesk
