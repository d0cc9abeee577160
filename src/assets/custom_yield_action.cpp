/*
 * Steps callback-carrying waits once per frame and removes each one when its wait ends. The
 * handler owns the actions and tells from a counter whether a callback cleared the list during its
 * walk.
 */
#include "assets/custom_yield_action.h"

#include <exception>

#include "engine/core/time.h"
#include "foundation/log_system.h"

namespace Halcyra {
namespace {

Logger& AssetLogger() { return LogSystem::GetLogger("AssetManager"); }

}  // namespace

bool CustomYieldAction::Update() {
  if (updateAction_) {
    try {
      updateAction_();
    } catch (const std::exception& failure) {
      AssetLogger().LogError(failure);
    }
  }
  // Reached even when the update action threw: a failing callback does not end the wait.
  return wait_->PollForFrame(engine::Time::frameCount());
}

void CustomYieldAction::Complete() {
  if (completeAction_) completeAction_();
}

// A callback may clear the list (a Dispose); the walk then stops.
void CustomYieldActionHandler::Update() {
  // A counter, not a test for emptiness, because a callback may clear the list and then record new
  // actions; the iterator would be invalid all the same.
  const uint64_t clears = clears_;
  for (auto it = actions_.begin(); it != actions_.end();) {
    // Keeps the action alive while its own callback runs, even if that callback clears the list.
    std::shared_ptr<CustomYieldAction> action = *it;
    bool goesOn = true;
    try {
      goesOn = action->Update();
    } catch (const std::exception& failure) {
      AssetLogger().LogError(failure);
      // A wait that throws counts as finished, so its completion still runs.
      goesOn = false;
    }
    if (clears != clears_) return;
    if (goesOn) {
      ++it;
      continue;
    }
    it = actions_.erase(it);
    try {
      action->Complete();
    } catch (const std::exception& failure) {
      AssetLogger().LogError(failure);
    }
    if (clears != clears_) return;
  }
}

void CustomYieldActionHandler::Clear() {
  actions_.clear();
  ++clears_;
}

}  // namespace Halcyra
