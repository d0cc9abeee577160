#pragma once

namespace Vesk::OldPrjAdapter {

// Names the platform the build targets, for scripts of the older game generation.
class PlatformAdapter {
 public:
  enum Platform {
    PLATFORM_OS_WINDOWS = 0,
    PLATFORM_OS_MAC = 1,
    PLATFORM_OS_ANDROID = 2,
    PLATFORM_OS_IPHONE = 3,
    PLATFORM_OS_IPAD = 4,
  };

  // This build always targets Android.
  static Platform getTargetPlatform() { return PLATFORM_OS_ANDROID; }
};

}  // namespace Vesk::OldPrjAdapter
