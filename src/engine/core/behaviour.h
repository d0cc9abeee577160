#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"

namespace engine {

namespace detail {
struct CoroutineState;
}

// A component with an enabled switch, the lifecycle callbacks and coroutines.
//
// Lifecycle: Awake runs once, when the component first finds its object active in a scene; then
// OnEnable whenever it becomes enabled and active, OnDisable when it stops being so. Start runs once,
// before its first Update, at the start of the frame after it was first enabled (or later in the
// same start phase when it was enabled there). OnDestroy runs when it is destroyed, if it woke.
// An exception out of any callback is logged at exception level and the frame goes on.
class Behaviour : public Component {
  ENGINE_OBJECT(Behaviour, Component)
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Enabled, on an active object, and its OnEnable has run.
  bool isActiveAndEnabled() const { return enableCalled_; }

  // Runs the routine's first step now and leaves the rest to the frame loop. On an inactive object
  // nothing starts: a console error and a handle that is not running.
  CoroutineHandle StartCoroutine(Coroutine routine);
  // Stops a routine started on this behaviour; its frames are destroyed (locals' destructors run).
  void StopCoroutine(const CoroutineHandle& routine);
  void StopAllCoroutines();

  // Calls `call` once when `seconds` of game time have passed, in the Update phase after the
  // updates. It runs while the object is inactive or the behaviour disabled, and is dropped when
  // the behaviour is destroyed.
  void Invoke(std::function<void()> call, float seconds);
  // Drops every call this behaviour still has waiting.
  void CancelInvoke();
  bool IsInvoking() const;

 protected:
  // The engine calls a per-frame callback (Update, LateUpdate, FixedUpdate, OnGUI) only on
  // behaviours whose class overrides it.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnGUI() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}

  void HandleActivated() override;
  void HandleDeactivated() override;
  void HandleDestroying() override;

 private:
  friend class Engine;
  friend struct detail::CoroutineState;
  friend class CoroutineRunner;

  void Enable();
  void Disable();

  std::vector<std::shared_ptr<detail::CoroutineState>> coroutines_;
  // Index in each per-frame list, -1 when not listed.
  int listSlots_[4] = {-1, -1, -1, -1};
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;
  bool started_ = false;
  bool startQueued_ = false;
};

}  // namespace engine
