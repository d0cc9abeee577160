#pragma once

#include <vector>

namespace engine {

// Values of Screen::sleepTimeout besides a number of seconds.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 0;
};

// The virtual screen the headless host pretends to show: its size in pixels comes from the host
// settings "screen.width" (1920), "screen.height" (1080), "screen.dpi" (320) and "screen.refreshRate" (60).
// The game's window fills the screen, so width and height are the window's size as well as the
// display's (currentResolution). The full-screen resolutions the display supports come from
// "screen.resolutions", a list of {"width", "height", "refreshRate"} objects (the refresh rate
// defaults to the screen's); without it, the current resolution alone.
class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static Resolution currentResolution();
  static std::vector<Resolution> resolutions();

  // How long the device may idle before the screen sleeps, or one of the SleepTimeout values.
  static int sleepTimeout();
  static void setSleepTimeout(int value);
};

}  // namespace engine
