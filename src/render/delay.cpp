/*
 * Hides its object on activation and shows it again through a delayed call.
 */
#include "render/delay.h"

#include "engine/core/game_object.h"

namespace {

void DescribeDelay(engine::TypeBuilder<Delay>& type) { type.Field("delayTime", &Delay::delayTime); }

}  // namespace

ENGINE_DEFINE_TYPE(Delay, "Delay", &DescribeDelay)

void Delay::TriggerDelay() {
  if (takeEffect) return;
  Invoke([this] { DelayFunc(); }, delayTime);
  gameObject()->SetActive(false);
  // Set after SetActive(false), whose OnDisable clears the mark; the delayed activation then finds
  // it set and starts no second wait.
  takeEffect = true;
}

void Delay::DelayFunc() { gameObject()->SetActive(true); }
