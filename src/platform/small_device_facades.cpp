/*
 * Reads the screen's current and supported resolutions for scripts and binds three classes of
 * device answers to Lua names. The two getters by index share one bounds-checked lookup, so a bad
 * index becomes 0 and not an out-of-range read. The phone and player answers are constants in the
 * header and are only registered here.
 */
#include "platform/small_device_facades.h"

#include <optional>
#include <vector>

#include "engine/core/screen.h"
#include "luabind/class_registry.h"

namespace Vesk {

namespace {

std::optional<engine::Resolution> ResolutionAt(int32_t index) {
  // The list is fetched anew on each call, so an index has meaning only against the list as it is
  // at that moment. With three entries, 0 to 2 are found, while 3 and -1 give nullopt. The entry
  // is returned as a copy, since the local vector ends with the function.
  const std::vector<engine::Resolution> resolutions = engine::Screen::resolutions();
  if (index < 0 || static_cast<std::size_t>(index) >= resolutions.size()) return std::nullopt;
  return resolutions[static_cast<std::size_t>(index)];
}

}  // namespace

int32_t ScreenToLua::GetResolutionWidth() { return engine::Screen::currentResolution().width; }

int32_t ScreenToLua::GetResolutionHeight() { return engine::Screen::currentResolution().height; }

int32_t ScreenToLua::GetResolutionWidthByIndex(int32_t index) {
  std::optional<engine::Resolution> resolution = ResolutionAt(index);
  return resolution ? resolution->width : 0;
}

int32_t ScreenToLua::GetResolutionHeightByIndex(int32_t index) {
  std::optional<engine::Resolution> resolution = ResolutionAt(index);
  return resolution ? resolution->height : 0;
}

namespace {

const bool kRegistered = [] {
  luabind::ClassRegistry& registry = luabind::ClassRegistry::Instance();
  registry.StaticClass("Vesk.IOSDeviceToLua")
      .Function("GetAdvertisingIdentifier", &IOSDeviceToLua::GetAdvertisingIdentifier)
      .Function("GetGeneration", &IOSDeviceToLua::GetGeneration)
      .Function("GetSystemVersion", &IOSDeviceToLua::GetSystemVersion)
      .Function("GetVendorIdentifier", &IOSDeviceToLua::GetVendorIdentifier)
      .Function("GetAdvertisingTrackingEnabled", &IOSDeviceToLua::GetAdvertisingTrackingEnabled)
      .Function("ResetNoBackupFlag", &IOSDeviceToLua::ResetNoBackupFlag)
      .Function("SetNoBackupFlag", &IOSDeviceToLua::SetNoBackupFlag);
  registry.StaticClass("Vesk.ScreenToLua")
      .Function("GetResolutionWidth", &ScreenToLua::GetResolutionWidth)
      .Function("GetResolutionHeight", &ScreenToLua::GetResolutionHeight)
      .Function("GetResolutionWidthByIndex", &ScreenToLua::GetResolutionWidthByIndex)
      .Function("GetResolutionHeightByIndex", &ScreenToLua::GetResolutionHeightByIndex);
  // IsEditor and SimulateAssetBundle are bound as read-only values and FullResPlayer as a
  // function, so scripts do not reach all three in the same way.
  registry.StaticClass("Vesk.RunTimeDetails")
      .StaticReadOnly("IsEditor", &RunTimeDetails::IsEditor)
      .StaticReadOnly("SimulateAssetBundle", &RunTimeDetails::SimulateAssetBundle)
      .Function("FullResPlayer", &RunTimeDetails::FullResPlayer);
  return true;
}();

}  // namespace

}  // namespace Vesk
