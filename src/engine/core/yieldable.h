#pragma once

namespace engine {

// A wait a coroutine can yield: the engine polls keepWaiting once a frame, first in the frame after
// the yield, and resumes the routine in the first frame it answers false. However many routines
// wait on one Yieldable, it is asked at most once a frame, so it can count frames.
class Yieldable {
 public:
  virtual ~Yieldable() = default;
  virtual bool keepWaiting() = 0;

  // keepWaiting for the given frame, asked only on the first call for that frame.
  bool PollForFrame(int frame);

 private:
  int polledFrame_ = -1;
  bool lastAnswer_ = true;
};

// Game time to wait, scaled by Time::timeScale.
struct WaitForSeconds {
  float seconds;
};

// Real time to wait (Time::realtimeSinceStartup), whatever the time scale.
struct WaitForSecondsRealtime {
  float seconds;
};

// Resumes after the next fixed step.
struct WaitForFixedUpdate {};

// Resumes at the end of the current frame, after the GUI pass.
struct WaitForEndOfFrame {};

}  // namespace engine
