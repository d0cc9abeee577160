/*
 * Eases an object to a local position. Begin configures the object's one spring and enables it;
 * Update then closes part of the gap each frame, shifts a panel's clip offset the opposite way,
 * and disables the component on arrival.
 */
#include "widgets/ui_spring_panel.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "widgets/ui_panel.h"

namespace widgets {

namespace {

constexpr float kSnapDistance = 0.01f;

void DescribeSpringPanel(engine::TypeBuilder<SpringPanel>& type) {
  type.Field("target", &SpringPanel::target).Field("strength", &SpringPanel::strength);
}

bool Finite(engine::Vector3 value) {
  return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

}  // namespace

SpringPanel* SpringPanel::Begin(engine::GameObject* object, engine::Vector3 target, float strength) {
  if (!object) throw std::invalid_argument("SpringPanel::Begin: no object");
  if (!Finite(target)) throw std::invalid_argument("SpringPanel::Begin: the target is not finite");
  if (!std::isfinite(strength) || strength < 0.0f)
    throw std::invalid_argument("SpringPanel::Begin: the strength is not a finite number of 0 or more");
  SpringPanel* spring = object->GetComponent<SpringPanel>();
  if (!spring) spring = object->AddComponent<SpringPanel>();
  spring->target = target;
  spring->strength = strength;
  spring->onFinished = nullptr;
  spring->set_enabled(true);
  return spring;
}

void SpringPanel::Update() {
  engine::Transform& self = *transform();
  const engine::Vector3 before = self.localPosition();
  // Strength 13 and a dt of 0.02 keep about 0.77 of the distance, so 100 units become 77. Being
  // exponential, the decay over a given time does not depend on how it is split into frames.
  const float keep = std::exp(-strength * engine::Time::unscaledDeltaTime());
  engine::Vector3 after = target + (before - target) * keep;
  const bool arrived = (after - target).magnitude() < kSnapDistance;
  if (arrived) after = target;
  self.set_localPosition(after);
  if (UIPanel* panel = GetComponent<UIPanel>()) {
    // Measured after the snap, so the clip offset also takes in the last jump onto the target.
    const engine::Vector3 moved = after - before;
    panel->set_clipOffset(panel->clipOffset() - engine::Vector2(moved.x, moved.y));
  }
  if (!arrived) return;
  // Disabling comes before the callback, and the callback runs from a copy, so it may call Begin,
  // which clears onFinished and enables the spring for a new movement.
  set_enabled(false);
  const std::function<void()> finished = onFinished;
  if (finished) finished();
}

}  // namespace widgets

ENGINE_DEFINE_TYPE(widgets::SpringPanel, "SpringPanel", &widgets::DescribeSpringPanel)
