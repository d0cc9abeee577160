#pragma once

#include <memory>
#include <string>

#include "engine/core/math/vector3.h"
#include "engine/core/yieldable.h"

namespace engine {
class Transform;
}

namespace Halcyra {

class WaitAudioFinish;

// A playing sound as its users see it.
class IAudioPlayer : public std::enable_shared_from_this<IAudioPlayer> {
 public:
  virtual ~IAudioPlayer() = default;
  virtual bool IsPlaying() const = 0;
  // A wait that ends once IsPlaying turns false; none for the null player.
  virtual std::shared_ptr<WaitAudioFinish> WaitFinish() = 0;
  virtual void Stop() = 0;
  // The item's name.
  virtual std::string ToString() const = 0;
};

// What the audio manager drives each frame, until it gives the player's source back with Release.
class IManagedAudioPlayer : public IAudioPlayer {
 public:
  virtual void SetPosition(engine::Vector3 position) = 0;
  virtual void Follow(engine::Transform* target) = 0;
  virtual void Play() = 0;
  virtual void Update() = 0;
  virtual void Release() = 0;
};

// The player of a sound that may not play: never playing, and every operation does nothing.
class NullAudioPlayer final : public IManagedAudioPlayer {
 public:
  static const std::shared_ptr<NullAudioPlayer>& Instance();

  bool IsPlaying() const override { return false; }
  std::shared_ptr<WaitAudioFinish> WaitFinish() override { return nullptr; }
  void Stop() override {}
  std::string ToString() const override { return "NullAudioPlayer"; }
  void SetPosition(engine::Vector3) override {}
  void Follow(engine::Transform*) override {}
  void Play() override {}
  void Update() override {}
  void Release() override {}
};

// Ends once its player no longer plays.
class WaitAudioFinish : public engine::Yieldable {
 public:
  explicit WaitAudioFinish(std::shared_ptr<const IAudioPlayer> player) : player_(std::move(player)) {}
  bool keepWaiting() override { return player_->IsPlaying(); }

 private:
  std::shared_ptr<const IAudioPlayer> player_;
};

}  // namespace Halcyra
