/*
 * Plays an item from a child anchor and moves that anchor every frame to the collider point
 * closest to the listener. FindListenerAndColliders prepares everything that Update reads, and
 * player_ tells whether a sound was already started.
 */
#include "audio/area_audio.h"

#include <limits>

#include "audio/audio_item.h"
#include "audio/audio_manager.h"
#include "audio/audio_player.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"

namespace Halcyra {

namespace {

void DescribeAreaAudio(engine::TypeBuilder<AreaAudio>& type) {
  type.Field("audioItem", &AreaAudio::audioItem);
}

}  // namespace

ENGINE_DEFINE_TYPE(AreaAudio, "Halcyra.AreaAudio", &DescribeAreaAudio)

void AreaAudio::Awake() { FindListenerAndColliders(); }

// On the first enabling Awake has usually started the sound, and the check prevents a second one;
// after OnDisable has cleared player_, this starts it again.
void AreaAudio::OnEnable() {
  if (!player_) FindListenerAndColliders();
}

void AreaAudio::FindListenerAndColliders() {
  if (!audioItem) return;
  listener_ = engine::AudioListener::active();
  if (!listener_) {
    engine::Console::Instance().Write(engine::LogType::Assert, "AreaAudio: the scene has no audio listener",
                                      this);
  }
  // The search runs again on re-enabling, so old entries must go or colliders would be listed
  // twice.
  colliders_.clear();
  for (engine::BoxCollider* collider : GetComponents<engine::BoxCollider>())
    colliders_.emplace_back(collider);
  if (!anchor_) {
    engine::GameObject* anchor = engine::GameObject::Create("Audio Source");
    anchor->transform()->SetParent(transform(), false);
    anchor_ = anchor->transform();
  }
  player_ = AudioManager::Play(audioItem.get(), anchor_.get());
}

void AreaAudio::Update() {
  engine::AudioListener* listener = listener_.get();
  engine::Transform* anchor = anchor_.get();
  if (!listener || !anchor) return;
  const engine::Vector3 hearing = listener->transform()->position();
  engine::Vector3 nearest = engine::Vector3::zero;
  float nearestDistance = std::numeric_limits<float>::infinity();
  for (const auto& entry : colliders_) {
    const engine::BoxCollider* collider = entry.get();
    if (!collider) continue;
    const engine::Vector3 point = collider->bounds().ClosestPoint(hearing);
    // Squared distances give the same order without a root: with the listener at x = 5 and points
    // at x = 2 and x = 4, 9 loses to 1 and the second point wins.
    const float distance = (point - hearing).sqrMagnitude();
    if (distance < nearestDistance) {
      nearest = point;
      nearestDistance = distance;
    }
  }
  anchor->set_position(nearest);
}

void AreaAudio::OnDisable() {
  if (player_) player_->Stop();
  // Cleared so that the next OnEnable plays again.
  player_.reset();
}

}  // namespace Halcyra
