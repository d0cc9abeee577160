#include "engine/core/screen.h"

#include <atomic>

#include "base/host_config.h"

namespace engine {

namespace {

std::atomic<int> sleep_timeout{SleepTimeout::SystemSetting};

}  // namespace

int Screen::width() { return static_cast<int>(base::HostConfig::Current().GetInt("screen.width", 1920)); }

int Screen::height() { return static_cast<int>(base::HostConfig::Current().GetInt("screen.height", 1080)); }

float Screen::dpi() { return static_cast<float>(base::HostConfig::Current().GetNumber("screen.dpi", 320.0)); }

Resolution Screen::currentResolution() {
  return {width(), height(), static_cast<int>(base::HostConfig::Current().GetInt("screen.refreshRate", 60))};
}

int Screen::sleepTimeout() { return sleep_timeout; }

void Screen::setSleepTimeout(int value) { sleep_timeout = value; }

}  // namespace engine
