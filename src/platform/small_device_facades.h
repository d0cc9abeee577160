#pragma once

#include <cstdint>
#include <string>

#include "platform/channel_records.h"

namespace Vesk {

// The other phone platform's identifiers and backup flags: fixed answers on this one.
class IOSDeviceToLua {
 public:
  static std::string GetAdvertisingIdentifier() { return ""; }
  static int32_t GetGeneration() { return 0; }
  static std::string GetSystemVersion() { return ""; }
  static std::string GetVendorIdentifier() { return ""; }
  static bool GetAdvertisingTrackingEnabled() { return false; }
  static void ResetNoBackupFlag(const Halcyra::OptionalText&) {}
  static void SetNoBackupFlag(const Halcyra::OptionalText&) {}
};

// The screen's resolutions.
class ScreenToLua {
 public:
  static int32_t GetResolutionWidth();
  static int32_t GetResolutionHeight();
  // Of the supported full-screen resolution at the index; 0 outside the list.
  static int32_t GetResolutionWidthByIndex(int32_t index);
  static int32_t GetResolutionHeightByIndex(int32_t index);
};

// What kind of player runs the game: the device build's answers.
class RunTimeDetails {
 public:
  static bool IsEditor() { return false; }
  static bool SimulateAssetBundle() { return false; }
  static bool FullResPlayer() { return false; }
};

}  // namespace Vesk
