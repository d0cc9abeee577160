#pragma once

#include <memory>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"

namespace engine {

class Behaviour;

namespace detail {

// A started routine: its stack of frames (the routine first, nested routines above it) and what
// the top frame waits for.
struct CoroutineState {
  Ref<Behaviour> owner;
  std::vector<Coroutine::Handle> stack;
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

  CoroutineWait& wait() { return stack.back().promise().wait; }
  // Destroys the frames top first, so nested routines' locals go before their callers'.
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
  bool Ready(detail::CoroutineState& state, Pass pass);
  void Advance(detail::CoroutineState& state);
  void Arm(detail::CoroutineState& state);
  void Finish(detail::CoroutineState& state);
  void Compact();

  std::vector<std::shared_ptr<detail::CoroutineState>> all_;
  std::size_t finishedCount_ = 0;
  long long fixedStep_ = 0;
  bool inEndOfFrame_ = false;
  int resuming_ = 0;
};

}  // namespace engine
