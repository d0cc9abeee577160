#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/delegate.h"
#include "engine/core/math/vector3.h"
#include "foundation/mono_singleton.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace Halcyra {
class AssetID;
class AudioItem;
class IAudioPlayer;
class WaitAudioFinish;
}  // namespace Halcyra

namespace Vesk {

class ResourceManager;

// A sound effect the game audio manager started, for its owner to poll and stop.
class AudioPlayer {
 public:
  explicit AudioPlayer(std::shared_ptr<Halcyra::IAudioPlayer> player) : audioPlayer(std::move(player)) {}

  void Stop();
  bool IsPlaying() const;
  std::shared_ptr<Halcyra::WaitAudioFinish> WaitFinish();

  std::shared_ptr<Halcyra::IAudioPlayer> audioPlayer;
};

// The game's switchboard for sound, placed in the game scene: one background channel and any number
// of effects, each with an on/off switch, playing through the framework's audio manager. Listeners of
// the effect switch hear every SetEffectFlag; listeners of the background switch are kept but, as the
// switch only stops the music, never called. Main thread only.
class AudioManager : public MonoSingleton<AudioManager> {
  ENGINE_OBJECT(AudioManager, Vesk::MonoSingleton<AudioManager>)

 public:
  using FlagListeners = base::Delegate<void(bool)>;

  bool BgFlag() const { return m_BgFlag; }
  bool EffectFlag() const { return m_EffectFlag; }
  // Switching the background off stops it.
  void SetBgFlag(bool flag);
  // Calls every effect-switch listener with the flag, also when it did not change.
  void SetEffectFlag(bool flag);
  // Stops the background with its fade-out.
  void StopBg();

  // Background requests: the last one wins. An item plays at once; a path or an asset id loads first
  // (the old music plays on meanwhile), and a load that a newer request overtook is dropped. With the
  // switch off nothing plays, but the request still overtakes the pending one.
  void PlayBg(const std::string& path);
  void PlayBg(const Halcyra::AssetID& id);
  void PlayBg(Halcyra::AudioItem* item);

  // Effects, only while the switch is on: by path or asset id played and forgotten; an item gives its
  // player (none with the switch off).
  void PlayEffect(const std::string& path);
  void PlayEffect(const Halcyra::AssetID& id);
  void PlayEffect(const Halcyra::AssetID& id, engine::Vector3 position);
  void PlayEffect(const Halcyra::AssetID& id, engine::Transform* transform);
  std::shared_ptr<AudioPlayer> PlayEffect(Halcyra::AudioItem* item);
  std::shared_ptr<AudioPlayer> PlayEffect(Halcyra::AudioItem* item, engine::Vector3 position);
  std::shared_ptr<AudioPlayer> PlayEffect(Halcyra::AudioItem* item, engine::Transform* transform);

  FlagListeners& OnBgFlagChange() { return m_BgFlagListener; }
  FlagListeners& OnEffectFlagChange() { return m_EffectFlagListener; }

  const std::shared_ptr<Halcyra::IAudioPlayer>& bgPlayer() const { return bgPlayer_; }

 protected:
  void OnDestroy() override;

 private:
  using LoadedCallback = std::function<void(const std::shared_ptr<engine::Object>& loaded)>;
  // Counts a background request and, with the switch on, starts its load; when the object arrives it
  // plays if it is an audio item, the switch is on and the request is still the latest. A request that
  // a newer one overtook runs onStale instead.
  void LoadBg(const std::function<void(ResourceManager& resources, LoadedCallback done)>& load,
              std::function<void()> onStale);
  void ApplyBg(const std::shared_ptr<engine::Object>& loaded);

  bool m_BgFlag = true;
  bool m_EffectFlag = true;
  std::shared_ptr<Halcyra::IAudioPlayer> bgPlayer_;
  int32_t m_BgLoadIndex = 0;
  FlagListeners m_BgFlagListener;
  FlagListeners m_EffectFlagListener;
};

}  // namespace Vesk
