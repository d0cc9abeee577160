/*
 * Carries an animator event to a subclass's action. Init registers a handler that holds the
 * trigger weakly; a matching event then passes through OnEvent to Act, at once or by way of the
 * ActLater coroutine. Act runs the action and raises the owner's shared flag if work is left for
 * Update.
 */
#include "world/actor_event_trigger.h"

#include <exception>

#include "engine/core/console.h"
#include "foundation/scheduler.h"
#include "world/animator_extensions.h"

void ActorEventTrigger::Init(engine::Animator* animator) {
  animator_ = animator;
  cacheTransform_ = animator ? animator->transform() : nullptr;
  if (!animator) return;
  std::weak_ptr<ActorEventTrigger> self = weak_from_this();
  Halcyra::AnimatorEventHandler::Function listener = [self](const std::string& param,
                                                            const engine::AnimatorStateInfo&) {
    if (auto trigger = self.lock()) trigger->OnEvent(param);
  };
  eventHandle = Halcyra::AnimatorExtensions::ListenEvent(animator, eventName, std::move(listener));
}

void ActorEventTrigger::Destroy() {
  if (engine::Animator* animator = animator_.get()) {
    // eventName must still be the name Init listened to, as it is passed again with the handle.
    Halcyra::AnimatorExtensions::UnlistenEvent(animator, eventName, eventHandle);
  }
  animator_ = nullptr;
  eventHandle = {};
}

void ActorEventTrigger::OnEvent(const std::string& param) {
  if (!eventParam.empty() && eventParam != param) return;
  if (delay <= 0.0f) {
    Act();
    return;
  }
  // The routine is not cancelled by Destroy or Reset; it acts only while the trigger and its animator
  // are still there.
  if (Halcyra::Scheduler::instance()) {
    Halcyra::Scheduler::RunCoroutine(ActLater(weak_from_this(), animator_, delay));
  }
}

void ActorEventTrigger::Act() {
  try {
    OnEventTriggered();
  } catch (...) {
    engine::Debug::LogException(std::current_exception());
  }
  if (wake_ && Busy()) *wake_ = true;
}

// Parameters are taken by value, since the coroutine outlives the call; the trigger is locked only
// after the wait, so waiting does not keep it alive.
engine::Coroutine ActorEventTrigger::ActLater(std::weak_ptr<ActorEventTrigger> trigger,
                                              engine::Ref<engine::Animator> animator, float seconds) {
  co_yield engine::WaitForSeconds{seconds};
  std::shared_ptr<ActorEventTrigger> alive = trigger.lock();
  if (alive && animator) alive->Act();
}
