/*
 * Maps event names to chains of listeners and calls a name's chain when that event is dispatched.
 * ListenEvent adds a lasting listener with its handler as the key, WaitEvent a one-shot listener
 * that removes itself by token. A name whose chain runs empty on removal is erased, so
 * ListenedEvents does not report it.
 */
#include "world/animator_event_dispatcher.h"

#include <exception>
#include <utility>

#include "engine/core/console.h"
#include "engine/core/ref.h"

ENGINE_DEFINE_TYPE(Halcyra::AnimatorEventDispatcher, "Halcyra.AnimatorEventDispatcher")

namespace Halcyra {

// Equality compares this shared pointer, so two handlers built from the same function differ; keep
// the one ListenEvent returns to unlisten it.
AnimatorEventHandler::AnimatorEventHandler(Function function)
    : function_(std::make_shared<const Function>(std::move(function))) {}

AnimatorEventHandler AnimatorEventDispatcher::ListenEvent(const std::string& eventName,
                                                          AnimatorEventHandler handler) {
  if (!handler) return handler;
  eventDelegates[eventName].AddKeyed(
      handler,
      [handler](const std::string& param, const engine::AnimatorStateInfo& info) { handler(param, info); });
  return handler;
}

void AnimatorEventDispatcher::UnlistenEvent(const std::string& eventName,
                                            const AnimatorEventHandler& handler) {
  auto chain = eventDelegates.find(eventName);
  if (chain == eventDelegates.end()) return;
  chain->second.RemoveKeyed(handler);
  if (chain->second.Empty()) eventDelegates.erase(chain);
}

void AnimatorEventDispatcher::DispatchEvent(const std::string& eventName, const std::string& param,
                                            const engine::AnimatorStateInfo& info) {
  auto chain = eventDelegates.find(eventName);
  if (chain == eventDelegates.end()) return;
  // A snapshot, since handlers may listen, unlisten or drop the whole name while it runs.
  std::shared_ptr<const Chain::HandlerList> handlers = chain->second.Snapshot();
  // Handlers can erase the chain, so the loop uses the snapshot and not the iterator, which may no
  // longer be valid.
  for (const Chain::Handler& handler : *handlers) {
    try {
      handler.function(param, info);
    } catch (...) {
      engine::Debug::LogException(std::current_exception(), this);
      return;
    }
  }
}

void AnimatorEventDispatcher::WaitEvent(const std::string& eventName, AnimatorEventHandler completion) {
  if (!completion) {
    engine::Console::Instance().Write(engine::LogType::Assert,
                                      "AnimatorEventDispatcher::WaitEvent needs a completion handler", this);
    return;
  }
  // Add gives the token only after the listener has gone into the chain, so the listener shares a
  // token object that is filled in afterwards.
  auto token = std::make_shared<base::DelegateToken>();
  *token = eventDelegates[eventName].Add(InvokeOnce{this, eventName, std::move(completion), token});
}

void AnimatorEventDispatcher::InvokeOnce::operator()(const std::string& param,
                                                     const engine::AnimatorStateInfo& info) const {
  // Taken out only once the completion returned: one that failed waits for the next event.
  completion(param, info);
  // The dispatcher is tested after the completion, since that call may destroy it.
  if (dispatcher) dispatcher->Remove(eventName, *token);
}

void AnimatorEventDispatcher::Remove(const std::string& eventName, base::DelegateToken token) {
  auto chain = eventDelegates.find(eventName);
  if (chain == eventDelegates.end()) return;
  chain->second.Remove(token);
  if (chain->second.Empty()) eventDelegates.erase(chain);
}

std::map<std::string, std::size_t> AnimatorEventDispatcher::ListenedEvents() const {
  std::map<std::string, std::size_t> counts;
  // Counts are copied at each call, so the result does not follow later changes.
  for (const auto& [name, chain] : eventDelegates) counts[name] = chain.Count();
  return counts;
}

}  // namespace Halcyra
