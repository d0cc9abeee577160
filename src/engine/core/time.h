#pragma once

namespace engine {

// The frame clocks, advanced by Engine::Step. Game time (time, deltaTime) runs at timeScale;
// unscaled time follows the deltas given to Step. realtimeSinceStartup reads the manual clock (the
// sum of the deltas given to Step, the default, so runs repeat) or the machine's steady clock.
class Time {
 public:
  static float deltaTime();  // fixedDeltaTime inside FixedUpdate
  // deltaTime smoothed over the recent frames; under a constant step it equals deltaTime.
  static float smoothDeltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static float realtimeSinceStartup();
  // Game time since the last single-mode scene load was applied (since the start before the first).
  static float timeSinceLevelLoad();
  static float timeScale();
  // 0 stops game time and fixed steps; a negative scale is refused with a console error.
  static void set_timeScale(float scale);
  static float fixedDeltaTime();
  // Must be positive; anything else is refused with a console error.
  static void set_fixedDeltaTime(float seconds);
  // Frames begun so far; the first frame is 1.
  static int frameCount();

  static void UseRealClock(bool real);
  static bool usesRealClock();

 private:
  friend class Engine;
  friend class CoroutineRunner;
  friend class SceneManager;
  struct State;
  static State& state();
};

}  // namespace engine
