#pragma once

#include <chrono>

#include "engine/core/time.h"

namespace engine {

// The clocks behind Time, written by the engine's frame loop.
struct Time::State {
  double deltaTime = 0;
  double smoothDeltaTime = 0;
  double unscaledDeltaTime = 0;
  double time = 0;
  double unscaledTime = 0;
  double levelLoadTime = 0;
  double timeScale = 1;
  double fixedDeltaTime = 0.02f;
  double fixedAccumulator = 0;
  int frameCount = 0;
  bool inFixedStep = false;
  bool realClock = false;
  double manualRealtime = 0;
  std::chrono::steady_clock::time_point realClockStart = std::chrono::steady_clock::now();

  double Realtime() const;
};

}  // namespace engine
