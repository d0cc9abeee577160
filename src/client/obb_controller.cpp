/*
 * Derives the name, storage path, sizes, checksum and download address of an expansion file from
 * its type. Sizes, checksums and the version come from ObbConfigs, so the first call that needs
 * one loads that file; the storage root and download address come from the host settings, with
 * built-in defaults.
 */
#include "client/obb_controller.h"

#include <filesystem>

#include "base/host_config.h"
#include "client/obb_configs.h"
#include "engine/core/application.h"

namespace Vesk {
namespace {

// The device's external storage directory, which the Android environment reports on a phone.
constexpr const char kExternalStorageKey[] = "device.externalStorageDirectory";
constexpr const char kExternalStorageDefault[] = "/storage/emulated/0";
// A test server on the local network that serves the main expansion file.
constexpr const char kDownloadUrlKey[] = "obb.downloadUrl";
constexpr const char kDownloadUrlDefault[] = "http://192.168.1.100/obb/main.obb";

bool IsPatch(ObbController::FileType type) { return type == ObbController::FileType::Patch; }

}  // namespace

std::string ObbController::GetFileName(FileType type) {
  // With version 7 and the package "com.example.game", Patch gives "patch.7.com.example.game.obb".
  // A missing or bad configuration file leaves the version at 0, giving
  // "patch.0.com.example.game.obb".
  return std::string(IsPatch(type) ? "patch" : "main") + "." + std::to_string(ObbConfigs::VersionCode()) +
         "." + engine::Application::identifier() + ".obb";
}

std::string ObbController::GetStorageLocation(FileType type) {
  const std::string storage =
      base::HostConfig::Current().GetString(kExternalStorageKey, kExternalStorageDefault);
  // The package name appears twice: as the folder and again inside the file name. The path is only
  // composed; nothing here checks that the file exists.
  return (std::filesystem::path(storage) / "Android/obb" / engine::Application::identifier() /
          GetFileName(type))
      .string();
}

int32_t ObbController::GetFileSize(FileType type) {
  // The result is the size stated in the configuration, not one measured on disk, and is 0 when
  // the key is absent.
  return IsPatch(type) ? ObbConfigs::PatchObbSize() : ObbConfigs::MainObbSize();
}

int32_t ObbController::GetInstallSize(FileType type) {
  return IsPatch(type) ? ObbConfigs::PatchInstallSize() : ObbConfigs::MainInstallSize();
}

std::string ObbController::GetFileMd5(FileType type) {
  // An absent key gives an empty string.
  return IsPatch(type) ? ObbConfigs::PatchMd5() : ObbConfigs::MainMd5();
}

std::string ObbController::GetDownloadUrl(FileType /*type*/) {
  return base::HostConfig::Current().GetString(kDownloadUrlKey, kDownloadUrlDefault);
}

}  // namespace Vesk
