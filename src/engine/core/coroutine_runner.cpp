/*
 * Runs coroutines step by step from start to end. Start wraps a routine in a shared state, lists
 * it both here and with its owner, and lets Advance run it to its first wait, which Arm records.
 * Once per pass, Resume scans the list, asks Ready whether a wait is over, then calls Disarm and
 * Advance. Finish is the common end: it unlinks the state from its owner and destroys the frames,
 * while Compact drops finished states from the list later, so indices hold during a pass.
 */
#include "engine/core/coroutine_runner.h"

#include "engine/core/behaviour.h"
#include "engine/core/console.h"
#include "engine/core/pooled_allocation.h"
#include "engine/core/time_state.h"

namespace engine {

// The handle holds only a weak reference, so a state that has been freed reads the same as a
// finished one.
bool CoroutineHandle::running() const {
  auto state = state_.lock();
  return state && !state->finished;
}

void detail::CoroutineState::DestroyFrames() {
  while (top) {
    // A nested routine handed over by the last yield but not yet taken belongs to this frame.
    if (auto nested = std::exchange(top.promise().wait.nested, {})) nested.destroy();
    top.destroy();
    // The loop ends when top is empty, so a second call, such as the destructor's after Finish,
    // does nothing.
    top = {};
    if (!callers.empty()) {
      top = callers.back();
      callers.pop_back();
    }
  }
}

CoroutineHandle CoroutineRunner::Start(Behaviour& owner, Coroutine routine) {
  // From here the state owns the frame and destroys it; an empty routine yields an empty handle.
  Coroutine::Handle frame = routine.release();
  if (!frame) return {};
  auto state = MakeObject<detail::CoroutineState>();
  state->owner = Ref<Behaviour>(&owner);
  state->top = frame;
  // Taken before the push, so it equals the index the state is about to get.
  state->ownerSlot = owner.coroutines_.size();
  owner.coroutines_.push_back(state);
  all_.push_back(state);
  CoroutineHandle handle(state);
  // The first step runs inside Start, so a routine that never waits has already finished when the
  // handle is returned.
  Advance(*state);
  return handle;
}

void CoroutineRunner::Stop(detail::CoroutineState& state) {
  if (state.finished) return;
  // A frame can't be destroyed while it executes, so a routine that stops itself is only flagged;
  // Advance ends it once resume returns.
  if (state.running) {
    state.stopRequested = true;
    return;
  }
  Finish(state);
}

// Runs the routine until its top frame waits for something other than a nested routine, or ends.
void CoroutineRunner::Advance(detail::CoroutineState& state) {
  state.running = true;
  while (!state.stopRequested) {
    Coroutine::Handle frame = state.top;
    frame.resume();
    if (state.stopRequested) break;
    auto& promise = frame.promise();
    // An exception ends the whole routine: the callers' frames are destroyed with it and never see
    // the exception.
    if (promise.exception) {
      Debug::LogException(promise.exception, state.owner.get());
      break;
    }
    // The caller goes on in the same step. With A waiting for B, callers is [A] and top is B; when
    // B ends, top becomes A and A resumes at once.
    if (frame.done()) {
      frame.destroy();
      state.top = {};
      if (state.callers.empty()) break;
      state.top = state.callers.back();
      state.callers.pop_back();
      continue;
    }
    if (promise.wait.kind == detail::WaitKind::Nested) {
      // Taking the handle out of the promise leaves it with one owner, so DestroyFrames won't
      // destroy it twice.
      Coroutine::Handle nested = std::exchange(promise.wait.nested, {});
      if (nested) {
        state.callers.push_back(frame);
        state.top = nested;
        continue;
      }
      // An empty nested routine counts as a wait for the next frame.
      promise.wait.kind = detail::WaitKind::NextFrame;
    }
    Arm(state);
    state.running = false;
    return;
  }
  state.running = false;
  Finish(state);
}

void CoroutineRunner::Arm(detail::CoroutineState& state) {
  const detail::CoroutineWait& wait = state.wait();
  int frame = Time::frameCount();
  // Even a wait of zero seconds lasts until the next frame: armed in frame 10, it is ready in
  // frame 11 at the earliest.
  state.readyFrame = frame + 1;
  state.armed = wait.kind;
  switch (wait.kind) {
    case detail::WaitKind::Seconds:
      // Scaled game time: at time 2.0 a wait of 0.5 gives a deadline of 2.5, which doesn't come
      // closer while the clock stands still.
      state.deadline = Time::state().time + wait.seconds;
      break;
    case detail::WaitKind::RealSeconds:
      state.deadline = Time::state().Realtime() + wait.seconds;
      break;
    case detail::WaitKind::FixedUpdate:
      // A routine that yields during fixed step 7 resumes in step 8, not again in step 7.
      state.readyFixedStep = fixedStep_ + 1;
      ++waitingFixed_;
      break;
    case detail::WaitKind::EndOfFrame:
      // Armed in frame 10 before the end-of-frame pass, it resumes in frame 10; armed during that
      // pass, in frame 11.
      state.readyFrame = inEndOfFrame_ ? frame + 1 : frame;
      ++waitingEndOfFrame_;
      break;
    default:
      break;
  }
}

// The routine stops waiting (it resumes or ends).
void CoroutineRunner::Disarm(detail::CoroutineState& state) {
  if (state.armed == detail::WaitKind::FixedUpdate) --waitingFixed_;
  if (state.armed == detail::WaitKind::EndOfFrame) --waitingEndOfFrame_;
  // Resetting the kind keeps a second call from lowering the counts again.
  state.armed = detail::WaitKind::NextFrame;
}

// Fixed and end-of-frame waits are ready only in their own pass, all others only in the frame
// pass. A missing yieldable or async operation, or a routine that is gone, counts as done, so the
// waiter isn't stuck.
bool CoroutineRunner::Ready(detail::CoroutineState& state, Pass pass, int frame) {
  const detail::CoroutineWait& wait = state.wait();
  switch (wait.kind) {
    case detail::WaitKind::FixedUpdate:
      return pass == Pass::Fixed && fixedStep_ >= state.readyFixedStep;
    case detail::WaitKind::EndOfFrame:
      return pass == Pass::EndOfFrame && frame >= state.readyFrame;
    default:
      break;
  }
  if (pass != Pass::Frame || frame < state.readyFrame) return false;
  switch (wait.kind) {
    case detail::WaitKind::Seconds:
      return Time::state().time >= state.deadline;
    case detail::WaitKind::RealSeconds:
      return Time::state().Realtime() >= state.deadline;
    case detail::WaitKind::Yieldable:
      return !wait.yieldable || !wait.yieldable->PollForFrame(frame);
    case detail::WaitKind::Async:
      return !wait.async || wait.async->isDone();
    case detail::WaitKind::Routine: {
      auto other = wait.routine.lock();
      return !other || other->finished;
    }
    default:
      return true;
  }
}

void CoroutineRunner::ResumeFrameWaits() { Resume(Pass::Frame); }
void CoroutineRunner::ResumeFixedWaits() { Resume(Pass::Fixed); }
void CoroutineRunner::ResumeEndOfFrameWaits() { Resume(Pass::EndOfFrame); }

// Routines started during the pass wait for the next one. The list only shrinks between passes.
void CoroutineRunner::Resume(Pass pass) {
  if (pass == Pass::Fixed && waitingFixed_ == 0) return;
  if (pass == Pass::EndOfFrame && waitingEndOfFrame_ == 0) return;
  // While this is above zero Compact does nothing, so routines that end during the pass don't
  // shift the indices.
  ++resuming_;
  int frame = Time::frameCount();
  std::size_t count = all_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Refers to the state itself, not to the list element, because a Start during the pass may
    // reallocate the list.
    detail::CoroutineState& state = *all_[i];
    if (state.finished || state.running) continue;
    bool ready = false;
    try {
      ready = Ready(state, pass, frame);
    } catch (...) {
      Debug::LogException(std::current_exception(), state.owner.get());
      Finish(state);
      continue;
    }
    if (ready) {
      // Must come before Advance, whose Arm overwrites the armed kind and would leave the old wait
      // counted.
      Disarm(state);
      Advance(state);
    }
  }
  --resuming_;
  Compact();
}

void CoroutineRunner::Finish(detail::CoroutineState& state) {
  if (state.finished) return;
  // Set first, so a Stop made by a destructor while the frames are destroyed returns at once.
  state.finished = true;
  ++finishedCount_;
  if (!state.running) Disarm(state);
  std::shared_ptr<detail::CoroutineState> keep;
  if (Behaviour* owner = state.owner.get()) {
    // Swap with the last, so ending many routines stays linear.
    auto& owned = owner->coroutines_;
    if (state.ownerSlot < owned.size() && owned[state.ownerSlot].get() == &state) {
      keep = std::move(owned[state.ownerSlot]);
      if (state.ownerSlot + 1 != owned.size()) {
        // With [A, B, C] and A ending, C moves to slot 0 and its ownerSlot must follow, giving [C,
        // B].
        owned[state.ownerSlot] = std::move(owned.back());
        owned[state.ownerSlot]->ownerSlot = state.ownerSlot;
      }
      owned.pop_back();
    }
  }
  state.DestroyFrames();
  // Compacts when more than half have finished: of 10 states, the sixth to finish triggers it, so
  // the cost is spread over many endings.
  if (resuming_ == 0 && finishedCount_ * 2 > all_.size()) Compact();
}

void CoroutineRunner::Compact() {
  if (finishedCount_ == 0 || resuming_ > 0) return;
  std::erase_if(all_, [](const auto& state) { return state->finished; });
  finishedCount_ = 0;
}

void CoroutineRunner::Clear() {
  // The local list keeps the states alive while Finish runs and possibly compacts the emptied
  // member list.
  auto all = std::move(all_);
  all_.clear();
  for (const auto& state : all) {
    if (!state->finished) Finish(*state);
  }
  finishedCount_ = 0;
  waitingFixed_ = 0;
  waitingEndOfFrame_ = 0;
}

}  // namespace engine
