#pragma once

#include <string>

namespace engine {

// Facts about the device. The headless host has no real device, so each value is a host setting
// under "systemInfo." with a fixed default, which keeps runs repeatable.
class SystemInfo {
 public:
  static std::string deviceModel();
  static std::string deviceName();
  // Empty when the device has none.
  static std::string deviceUniqueIdentifier();
  static std::string operatingSystem();
  static std::string processorType();
  static int processorCount();
  // In megabytes.
  static int systemMemorySize();
  static std::string graphicsDeviceName();
  static std::string graphicsDeviceVersion();
  // In megabytes.
  static int graphicsMemorySize();
  // 20, 30, 35, 40, 41, 45, 46 or 50.
  static int graphicsShaderLevel();
  // What the graphics device can do (RenderTexture::SupportsFormat reads the two target kinds).
  static bool supportsImageEffects();
  static bool supportsComputeShaders();
  static bool supportsDepthRenderTextures();
  static bool supportsHalfFloatRenderTextures();
};

}  // namespace engine
