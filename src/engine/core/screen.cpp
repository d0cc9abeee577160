/*
 * Answers queries about the virtual screen from the host settings, read again at each call. Only
 * the sleep timeout is state of its own, held in an atomic so that threads can read and set it
 * without a lock.
 */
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

std::vector<Resolution> Screen::resolutions() {
  nlohmann::json listed = base::HostConfig::Current().Get("screen.resolutions");
  // Without a list the current resolution stands in; an empty list gives an empty result.
  if (!listed.is_array()) return {currentResolution()};
  std::vector<Resolution> found;
  const int rate = currentResolution().refreshRate;
  for (const nlohmann::json& entry : listed) {
    // For an absent key, value supplies null, which fails the integer test, so the entry is
    // skipped.
    if (!entry.is_object() || !entry.value("width", nlohmann::json()).is_number_integer() ||
        !entry.value("height", nlohmann::json()).is_number_integer()) {
      continue;
    }
    // An entry of 1280 by 720 with no refresh rate, or one that is not an integer, takes the
    // screen's rate.
    const nlohmann::json refresh = entry.value("refreshRate", nlohmann::json(rate));
    found.push_back({entry["width"].get<int>(), entry["height"].get<int>(),
                     refresh.is_number_integer() ? refresh.get<int>() : rate});
  }
  return found;
}

int Screen::sleepTimeout() { return sleep_timeout; }

void Screen::setSleepTimeout(int value) { sleep_timeout = value; }

}  // namespace engine
