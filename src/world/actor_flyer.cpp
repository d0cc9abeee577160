/*
 * Flies a transform straight at a target, reading the target's position anew on each Update of a
 * flight. BeginFly arms the flight, Update moves or ends it, and endings go through Fire.
 * SetTarget has to come before BeginFly, which refuses to start without a target.
 */
#include "world/actor_flyer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "foundation/log_system.h"

void ActorFlyer::Describe(engine::TypeBuilder<ActorFlyer>& type) { type.Field("speed", &ActorFlyer::speed); }

ENGINE_DEFINE_TYPE(ActorFlyer, "ActorFlyer", &ActorFlyer::Describe)

bool ActorFlyer::BeginFly(FlyHandler handler) {
  if (!m_Target) {
    Halcyra::LogSystem::GetLogger("ActorFlyer").LogError("BeginFlyer error!target is null");
    return false;
  }
  m_FlyEvent = std::move(handler);
  m_Flying = true;
  return true;
}

void ActorFlyer::StopFly() {
  if (!m_Flying) return;
  m_Flying = false;
  Fire(Event::Stop, m_FlyEvent);
}

void ActorFlyer::OnEnable() { Fire(Event::Enable, m_FlyEvent); }

void ActorFlyer::OnDestroy() { StopFly(); }

void ActorFlyer::Update() {
  if (!m_Flying) return;
  engine::Transform* own = transform();
  if (!m_Target) {
    StopFly();
    return;
  }
  const engine::Vector3 toTarget = m_Target->position() - own->position();
  const float distance = toTarget.magnitude();
  // Arrival counts within 1 unit, which also keeps the division below away from a zero distance.
  if (distance * distance <= 1.0f) {
    m_Flying = false;
    const FlyHandler handler = m_FlyEvent;
    Fire(Event::Stop, handler);
    Fire(Event::Arrive, handler);
    return;
  }
  const engine::Vector3 direction = toTarget / distance;
  own->set_forward(direction);
  // At speed 28 a frame of 0.1 s gives a step of 2.8; with 2 units left it is cut to 2.
  const float step = std::min(speed * engine::Time::deltaTime(), distance);
  own->set_position(own->position() + direction * step);
}

void ActorFlyer::Fire(Event event, const FlyHandler& handler) {
  const FlyHandler flight = handler;
  m_EventDelegate.Invoke(this, event);
  if (flight) flight(event);
}
