#pragma once

#include <functional>

#include "base/delegate.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"

// Sits on the root of a projectile effect and flies it to a target at a steady speed of game time.
// Listeners hear Enable when its object is enabled; Stop when a flight ends (target gone, arrival,
// StopFly, destruction); and Arrive after Stop when the flight reached the target. A frame's step
// never goes past the target, so a fast flyer on a slow frame arrives instead of circling it.
class ActorFlyer : public engine::Behaviour {
  ENGINE_OBJECT(ActorFlyer, engine::Behaviour)

 public:
  enum class Event { Enable = 0, Arrive = 1, Stop = 2 };
  using Listeners = base::Delegate<void(ActorFlyer*, Event)>;
  using FlyHandler = std::function<void(Event)>;

  float speed = 28.0f;  // saved: units per second

  void SetTarget(engine::Transform* target) { m_Target = target; }
  // Starts a flight whose events also go to the handler; false (logged) without a target.
  bool BeginFly(FlyHandler handler);
  // Ends a flight with Stop; nothing when not flying.
  void StopFly();
  bool flying() const { return m_Flying; }
  base::DelegateToken RegisterEvent(Listeners::Function handler) {
    return m_EventDelegate.Add(std::move(handler));
  }
  void UnRegisterEvent(base::DelegateToken token) { m_EventDelegate.Remove(token); }

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static void Describe(engine::TypeBuilder<ActorFlyer>& type);
  // The listeners, then the handler of the flight; the handler is taken first, so a listener that
  // starts another flight does not change who hears this event.
  void Fire(Event event, const FlyHandler& handler);

  Listeners m_EventDelegate;
  FlyHandler m_FlyEvent;
  engine::Ref<engine::Transform> m_Target;
  bool m_Flying = false;
};
