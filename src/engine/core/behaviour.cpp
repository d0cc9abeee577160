/*
 * Turns activation, enabling and destruction into the lifecycle callbacks, and hands per-frame
 * calls, coroutines and delayed calls to the engine. enableCalled_ pairs each OnEnable with a
 * later OnDisable, and awoken_ limits Awake to one run. Flags change before the callback they
 * belong to, because callbacks may call back into these methods.
 */
#include "engine/core/behaviour.h"

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {
namespace {

// Runs a callback, logging what it throws. The behaviour stays alive for the call even if the
// callback destroys it.
template <class F>
void Guarded(Behaviour& behaviour, F&& callback) {
  std::shared_ptr<Object> keep = behaviour.weak_from_this().lock();
  try {
    callback();
  } catch (...) {
    Debug::LogException(std::current_exception(), &behaviour);
  }
}

}  // namespace

ENGINE_DEFINE_TYPE(Behaviour, "engine.Behaviour")

Behaviour::~Behaviour() = default;

void Behaviour::set_enabled(bool enabled) {
  ENGINE_ASSERT_MAIN_THREAD("Behaviour::set_enabled");
  if (enabled == enabled_ || destroyed()) return;
  enabled_ = enabled;
  if (enabled) {
    // Before Awake only the flag is recorded; HandleActivated reads it later.
    if (awoken_ && !enableCalled_ && gameObject() && gameObject()->activeInHierarchy()) Enable();
  } else if (enableCalled_) {
    Disable();
  }
}

CoroutineHandle Behaviour::StartCoroutine(Coroutine routine) {
  ENGINE_ASSERT_MAIN_THREAD("Behaviour::StartCoroutine");
  if (destroyed() || !gameObject() || !gameObject()->activeInHierarchy()) {
    Debug::LogError("Cannot start a coroutine: the game object '" + name() + "' is inactive", this);
    return {};
  }
  return Engine::Instance().coroutines().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(const CoroutineHandle& routine) {
  ENGINE_ASSERT_MAIN_THREAD("Behaviour::StopCoroutine");
  auto state = routine.state().lock();
  // An ended routine gives no state, and a routine owned by another behaviour is left running.
  if (state && state->owner.get() == this) Engine::Instance().coroutines().Stop(*state);
}

void Behaviour::StopAllCoroutines() {
  // Iterates over a copy, so the loop stays valid if stopping a routine changes coroutines_.
  auto routines = coroutines_;
  for (const auto& state : routines) Engine::Instance().coroutines().Stop(*state);
}

void Behaviour::Invoke(std::function<void()> call, float seconds) {
  ENGINE_ASSERT_MAIN_THREAD("Behaviour::Invoke");
  if (destroyed() || !call) return;
  Engine::Instance().AddInvoke(*this, std::move(call), seconds);
}

void Behaviour::CancelInvoke() { Engine::Instance().CancelInvokes(*this); }

bool Behaviour::IsInvoking() const { return Engine::Instance().HasInvokes(*this); }

void Behaviour::HandleActivated() {
  if (!awoken_) {
    awoken_ = true;
    Guarded(*this, [this] { Awake(); });
    // Awake may have destroyed the component or deactivated its object, in which case OnEnable
    // must not follow.
    if (destroyed() || !gameObject() || !gameObject()->activeInHierarchy()) return;
  }
  if (enabled_ && !enableCalled_) Enable();
}

void Behaviour::HandleDeactivated() {
  if (enableCalled_) Disable();
  StopAllCoroutines();
}

void Behaviour::HandleDestroying() {
  if (enableCalled_) Disable();
  StopAllCoroutines();
  if (awoken_) Guarded(*this, [this] { OnDestroy(); });
  // OnDestroy can still start routines, schedule calls or enable the behaviour, since it is not
  // yet marked destroyed, so the cleanup is done after it.
  StopAllCoroutines();
  CancelInvoke();
  Engine::Instance().Unlisten(*this);
}

void Behaviour::Enable() {
  enableCalled_ = true;
  // Registration comes before OnEnable: if OnEnable disables the behaviour, the Unlisten in
  // Disable then has the last word.
  if (started_) {
    Engine::Instance().Listen(*this);
  } else {
    Engine::Instance().QueueStart(*this);
  }
  Guarded(*this, [this] { OnEnable(); });
}

void Behaviour::Disable() {
  enableCalled_ = false;
  Engine::Instance().Unlisten(*this);
  Guarded(*this, [this] { OnDisable(); });
}

}  // namespace engine
