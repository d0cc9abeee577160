#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class AudioListener;
class BoxCollider;
class Transform;
}  // namespace engine

namespace Halcyra {

class AudioItem;
class IAudioPlayer;

// A sound spread over an area: it plays from an anchor that each frame moves to the point of the
// object's box colliders nearest to the scene's audio listener (the first collider on ties; the origin
// without colliders). Without a listener the anchor stays. Disabling stops the sound.
class AreaAudio : public engine::Behaviour {
  ENGINE_OBJECT(AreaAudio, engine::Behaviour)

 public:
  // Saved field.
  std::shared_ptr<AudioItem> audioItem;

  // Finds the listener and the colliders, makes the anchor (the child "Audio Source") when there is
  // none, and plays the item from it. Nothing without an item; no listener is an assertion failure.
  void FindListenerAndColliders();

  const std::shared_ptr<IAudioPlayer>& player() const { return player_; }
  engine::Transform* anchor() const { return anchor_.get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  std::shared_ptr<IAudioPlayer> player_;
  engine::Ref<engine::Transform> anchor_;
  engine::Ref<engine::AudioListener> listener_;
  std::vector<engine::Ref<engine::BoxCollider>> colliders_;
};

}  // namespace Halcyra
