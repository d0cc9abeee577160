#pragma once

#include <memory>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"

namespace engine {

class Behaviour;

namespace detail {

// A started routine: its running frame (the innermost nested routine), the frames of the routines
// that wait for it to end, and what the running frame waits for.
struct CoroutineState {
  Ref<Behaviour> owner;
  std::size_t ownerSlot = 0;  // index in the owner's list of routines
  Coroutine::Handle top;
  std::vector<Coroutine::Handle> callers;  // outermost first
  // The wait that is armed while the routine is suspended.
  WaitKind armed = WaitKind::NextFrame;
  int readyFrame = 0;
  long long readyFixedStep = 0;
  double deadline = 0;
  bool running = false;
  bool stopRequested = false;
  bool finished = false;

  CoroutineState() = default;
  CoroutineState(const CoroutineState&) = delete;
  CoroutineState& operator=(const CoroutineState&) = delete;
  ~CoroutineState() { DestroyFrames(); }

  CoroutineWait& wait() { return top.promise().wait; }
  // Destroys the frames innermost first, so nested routines' locals go before their callers'.
  void DestroyFrames();
};

}  // namespace detail

// Advances the started routines, in the order they were started.
class CoroutineRunner {
 public:
  CoroutineHandle Start(Behaviour& owner, Coroutine routine);
  // Ends the routine now, or right after its current step when it is running.
  void Stop(detail::CoroutineState& state);

  // The coroutine phase: next-frame, timed, yieldable, async and routine waits.
  void ResumeFrameWaits();
  void ResumeFixedWaits();
  void ResumeEndOfFrameWaits();

  void set_fixedStep(long long step) { fixedStep_ = step; }
  void set_inEndOfFrame(bool inEndOfFrame) { inEndOfFrame_ = inEndOfFrame; }
  std::size_t count() const { return all_.size(); }
  void Clear();

 private:
  enum class Pass { Frame, Fixed, EndOfFrame };

  void Resume(Pass pass);
  bool Ready(detail::CoroutineState& state, Pass pass, int frame);
  void Disarm(detail::CoroutineState& state);
  void Advance(detail::CoroutineState& state);
  void Arm(detail::CoroutineState& state);
  void Finish(detail::CoroutineState& state);
  void Compact();

  std::vector<std::shared_ptr<detail::CoroutineState>> all_;
  std::size_t finishedCount_ = 0;
  std::size_t waitingFixed_ = 0;
  std::size_t waitingEndOfFrame_ = 0;
  long long fixedStep_ = 0;
  bool inEndOfFrame_ = false;
  int resuming_ = 0;
};

}  // namespace engine
