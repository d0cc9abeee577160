/*
 * Holds the clock state in one process-wide object and gives its times out as floats. The clocks
 * are kept in doubles, so the rounding to float happens on reading and does not feed back into
 * them. A setter that refuses its input leaves the state as it was.
 */
#include "engine/core/time.h"

#include <chrono>

#include "engine/core/console.h"
#include "engine/core/time_state.h"

namespace engine {

Time::State& Time::state() {
  static State state;
  return state;
}

double Time::State::Realtime() const {
  if (!realClock) return manualRealtime;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - realClockStart).count();
}

float Time::deltaTime() {
  const State& s = state();
  return static_cast<float>(s.inFixedStep ? s.fixedDeltaTime : s.deltaTime);
}
float Time::smoothDeltaTime() { return static_cast<float>(state().smoothDeltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(state().unscaledDeltaTime); }
float Time::time() { return static_cast<float>(state().time); }
float Time::unscaledTime() { return static_cast<float>(state().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(state().Realtime()); }
float Time::timeSinceLevelLoad() { return static_cast<float>(state().time - state().levelLoadTime); }
float Time::timeScale() { return static_cast<float>(state().timeScale); }
float Time::fixedDeltaTime() { return static_cast<float>(state().fixedDeltaTime); }
int Time::frameCount() { return state().frameCount; }
bool Time::usesRealClock() { return state().realClock; }

void Time::set_timeScale(float scale) {
  // Written as a negated test so that NaN, for which >= is false, is refused too.
  if (!(scale >= 0.0f)) {
    Debug::LogError("Time.timeScale must not be negative");
    return;
  }
  state().timeScale = scale;
}

void Time::set_fixedDeltaTime(float seconds) {
  if (!(seconds > 0.0f)) {
    Debug::LogError("Time.fixedDeltaTime must be positive");
    return;
  }
  state().fixedDeltaTime = seconds;
}

void Time::UseRealClock(bool real) {
  State& s = state();
  if (real == s.realClock) return;
  // Read before the switch, since Realtime depends on realClock. At 12.5 s the steady start is put
  // 12.5 s back, so the clock goes on from 12.5 whichever way it is switched.
  double now = s.Realtime();
  s.realClock = real;
  s.manualRealtime = now;
  s.realClockStart = std::chrono::steady_clock::now() - std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                           std::chrono::duration<double>(now));
}

}  // namespace engine
