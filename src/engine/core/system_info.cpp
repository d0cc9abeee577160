/*
 * Answers each device query with a host setting or, when that is not given, a fixed default. The
 * queries pass their key and default to Text, Number or Flag, which read the current host
 * configuration at each call and keep nothing, so no value is frozen at first use.
 */
#include "engine/core/system_info.h"

#include "base/host_config.h"

namespace engine {

namespace {

std::string Text(const char* key, const char* fallback) { return base::HostConfig::Current().GetString(key, fallback); }

// The result is narrowed to int, so a setting must fit that range to come through unchanged.
int Number(const char* key, int fallback) { return static_cast<int>(base::HostConfig::Current().GetInt(key, fallback)); }

bool Flag(const char* key, bool fallback) { return base::HostConfig::Current().GetBool(key, fallback); }

}  // namespace

std::string SystemInfo::deviceModel() { return Text("systemInfo.deviceModel", "Halcyra Headless"); }

std::string SystemInfo::deviceName() { return Text("systemInfo.deviceName", "halcyra-host"); }

std::string SystemInfo::deviceUniqueIdentifier() { return Text("systemInfo.deviceUniqueIdentifier", ""); }

std::string SystemInfo::operatingSystem() { return Text("systemInfo.operatingSystem", "Android OS 10 / API-29"); }

std::string SystemInfo::processorType() { return Text("systemInfo.processorType", "ARMv8"); }

int SystemInfo::processorCount() { return Number("systemInfo.processorCount", 8); }

int SystemInfo::systemMemorySize() { return Number("systemInfo.systemMemorySize", 4096); }

std::string SystemInfo::graphicsDeviceName() { return Text("systemInfo.graphicsDeviceName", "Headless"); }

std::string SystemInfo::graphicsDeviceVersion() { return Text("systemInfo.graphicsDeviceVersion", "OpenGL ES 3.0"); }

int SystemInfo::graphicsMemorySize() { return Number("systemInfo.graphicsMemorySize", 1024); }

// The setting is returned as given, not rounded to one of the listed levels; the default is one of
// them.
int SystemInfo::graphicsShaderLevel() { return Number("systemInfo.graphicsShaderLevel", 35); }

bool SystemInfo::supportsImageEffects() { return Flag("systemInfo.supportsImageEffects", true); }

// The one capability here that is off unless a setting turns it on.
bool SystemInfo::supportsComputeShaders() { return Flag("systemInfo.supportsComputeShaders", false); }

bool SystemInfo::supportsDepthRenderTextures() {
  return Flag("systemInfo.supportsDepthRenderTextures", true);
}

bool SystemInfo::supportsHalfFloatRenderTextures() {
  return Flag("systemInfo.supportsHalfFloatRenderTextures", true);
}

}  // namespace engine
