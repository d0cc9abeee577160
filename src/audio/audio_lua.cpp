// The audio classes for scripts: audio items and their players, the framework's audio manager, the
// game audio manager with its players and switch events, and the voice recorder.
#include <memory>
#include <stdexcept>
#include <string>

#include "assets/asset_id.h"
#include "audio/audio_item.h"
#include "audio/audio_manager.h"
#include "audio/audio_manager_to_lua.h"
#include "audio/audio_player.h"
#include "audio/game_audio_manager.h"
#include "audio/record_tool_to_lua.h"
#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "luabind/class_registry.h"
#include "luabind/lua_function.h"

namespace Halcyra {

namespace {

using luabind::LuaFunction;

void RegisterItems(luabind::ClassRegistry& registry) {
  registry.Class<AudioSubItem>("Halcyra.AudioSubItem")
      .ReadOnly("audioClip", [](const AudioSubItem& s) { return s.audioClip.get(); })
      .ReadOnly("outputAudioMixerGroup", [](const AudioSubItem& s) { return s.outputAudioMixerGroup.get(); })
      .ReadOnly("weight", [](const AudioSubItem& s) { return s.weight; })
      .ReadOnly("volume", [](const AudioSubItem& s) { return s.volume; })
      .ReadOnly("randomVolume", [](const AudioSubItem& s) { return s.randomVolume; })
      .ReadOnly("pitch", [](const AudioSubItem& s) { return s.pitch; })
      .ReadOnly("randomPitch", [](const AudioSubItem& s) { return s.randomPitch; })
      .ReadOnly("delay", [](const AudioSubItem& s) { return s.delay; })
      .ReadOnly("randomDelay", [](const AudioSubItem& s) { return s.randomDelay; })
      .ReadOnly("startAt", [](const AudioSubItem& s) { return s.startAt; })
      .ReadOnly("randomStartAt", [](const AudioSubItem& s) { return s.randomStartAt; })
      .ReadOnly("fadeInTime", [](const AudioSubItem& s) { return s.fadeInTime; })
      .ReadOnly("fadeOutTime", [](const AudioSubItem& s) { return s.fadeOutTime; });
  registry.Class<AudioItem>("Halcyra.AudioItem")
      .Method("SetupAudioSource",
              [](const AudioItem& item, engine::AudioSource* source, const AudioSubItem& subItem) {
                if (!source) throw std::invalid_argument("AudioItem.SetupAudioSource: the source is none");
                item.SetupAudioSource(*source, subItem);
              })
      .Method("GetSubItem",
              [](const AudioItem& item, int32_t index) {
                return std::make_shared<AudioSubItem>(item.GetSubItem(index));
              })
      .Method("Reset", &AudioItem::Reset)
      .ReadOnly("Delay", &AudioItem::Delay);
}

void RegisterPlayers(luabind::ClassRegistry& registry) {
  registry.Class<WaitAudioFinish>("Halcyra.WaitAudioFinish")
      .ReadOnly("keepWaiting",
                [](WaitAudioFinish& wait) { return wait.PollForFrame(engine::Time::frameCount()); });
  registry.Class<IAudioPlayer>("Halcyra.IAudioPlayer")
      .Method("IsPlaying", &IAudioPlayer::IsPlaying)
      .Method("WaitFinish", &IAudioPlayer::WaitFinish)
      .Method("Stop", &IAudioPlayer::Stop)
      .Method("ToString", &IAudioPlayer::ToString);
}

void RegisterManager(luabind::ClassRegistry& registry) {
  using M = AudioManager;
  using Transform = engine::Transform*;
  registry.StaticClass("Halcyra.AudioManager")
      .Function("Play", [](AudioItem* item) { return M::Play(item); })
      .Function("Play", [](AudioItem* item, engine::Vector3 position) { return M::Play(item, position); })
      .Function("Play", [](AudioItem* item, Transform transform) { return M::Play(item, transform); })
      .Function("PlayAndForget", [](AudioItem* item) { M::PlayAndForget(item); })
      .Function("PlayAndForget",
                [](AudioItem* item, engine::Vector3 position) { M::PlayAndForget(item, position); })
      .Function("PlayAndForget",
                [](AudioItem* item, Transform transform) { M::PlayAndForget(item, transform); })
      .Function("PlayAndForget", [](const AssetID& id) { M::PlayAndForget(id); })
      .Function("PlayAndForget",
                [](const AssetID& id, engine::Vector3 position) { M::PlayAndForget(id, position); })
      .Function("PlayAndForget",
                [](const AssetID& id, Transform transform) { M::PlayAndForget(id, transform); });
}

}  // namespace

}  // namespace Halcyra

namespace Vesk {

namespace {

// One of the manager's switch events as scripts see it: Add(f) and Remove(f).
class FlagEvent {
 public:
  using Listeners = AudioManager::FlagListeners& (AudioManager::*)();

  FlagEvent(AudioManager& manager, Listeners listeners) : manager_(&manager), listeners_(listeners) {}

  void Add(const luabind::LuaFunction& listener) {
    AudioManager* manager = manager_.get();
    if (!manager || !listener.valid()) return;
    (manager->*listeners_)().AddKeyed(luabind::FunctionKey{listener},
                                      [listener](bool flag) { listener.Call(flag); });
  }
  // Removes the listener added last with this function; false when there is none.
  bool Remove(const luabind::LuaFunction& listener) {
    AudioManager* manager = manager_.get();
    return manager && (manager->*listeners_)().RemoveKeyed(luabind::FunctionKey{listener});
  }

 private:
  engine::Ref<AudioManager> manager_;
  Listeners listeners_;
};

void RegisterGameManager(luabind::ClassRegistry& registry) {
  using Halcyra::AssetID;
  using Halcyra::AudioItem;
  using Transform = engine::Transform*;
  registry.Class<FlagEvent>("Vesk.AudioManager.FlagEvent")
      .Method("Add", &FlagEvent::Add)
      .Method("Remove", &FlagEvent::Remove);
  registry.Class<AudioPlayer>("Vesk.AudioPlayer")
      .Method("Stop", &AudioPlayer::Stop)
      .Method("IsPlaying", &AudioPlayer::IsPlaying)
      .Method("WaitFinish", &AudioPlayer::WaitFinish);
  registry.Class<AudioManager>("Vesk.AudioManager")
      .Function("Singleton", [] { return AudioManager::Singleton(); })
      .StaticReadOnly("IsExisted", [] { return AudioManager::IsExisted(); })
      .Method("BgFlag", &AudioManager::BgFlag)
      .Method("EffectFlag", &AudioManager::EffectFlag)
      .Method("SetBgFlag", &AudioManager::SetBgFlag)
      .Method("SetEffectFlag", &AudioManager::SetEffectFlag)
      .Method("StopBg", &AudioManager::StopBg)
      .Method("PlayBg", [](AudioManager& m, const std::string& path) { m.PlayBg(path); })
      .Method("PlayBg", [](AudioManager& m, const AssetID& id) { m.PlayBg(id); })
      .Method("PlayBg", [](AudioManager& m, AudioItem* item) { m.PlayBg(item); })
      .Method("PlayEffect", [](AudioManager& m, const std::string& path) { m.PlayEffect(path); })
      .Method("PlayEffect", [](AudioManager& m, const AssetID& id) { m.PlayEffect(id); })
      .Method("PlayEffect",
              [](AudioManager& m, const AssetID& id, engine::Vector3 p) { m.PlayEffect(id, p); })
      .Method("PlayEffect", [](AudioManager& m, const AssetID& id, Transform t) { m.PlayEffect(id, t); })
      .Method("PlayEffect", [](AudioManager& m, AudioItem* item) { return m.PlayEffect(item); })
      .Method("PlayEffect",
              [](AudioManager& m, AudioItem* item, engine::Vector3 p) { return m.PlayEffect(item, p); })
      .Method("PlayEffect",
              [](AudioManager& m, AudioItem* item, Transform t) { return m.PlayEffect(item, t); })
      .ReadOnly("OnBgFlagChange",
                [](AudioManager& m) { return std::make_shared<FlagEvent>(m, &AudioManager::OnBgFlagChange); })
      .ReadOnly("OnEffectFlagChange", [](AudioManager& m) {
        return std::make_shared<FlagEvent>(m, &AudioManager::OnEffectFlagChange);
      });
}

void RegisterFacades(luabind::ClassRegistry& registry) {
  using F = AudioManagerToLua;
  registry.StaticClass("Vesk.AudioManagerToLua")
      .Function("SetBgFlag", &F::SetBgFlag)
      .Function("SetEffectFlag", &F::SetEffectFlag)
      .Function("StopBg", &F::StopBg)
      .Function("PlayBgByPath", &F::PlayBgByPath)
      .Function("PlayBgByAssetId", &F::PlayBgByAssetId)
      .Function("PlayBgByAudioItem", &F::PlayBgByAudioItem)
      .Function("PlayEffectByPath", &F::PlayEffectByPath)
      .Function("PlayEffectByAudioItem", &F::PlayEffectByAudioItem)
      .Function("PlayEffectByAudioItemWithPlayer", &F::PlayEffectByAudioItemWithPlayer)
      .Function("PlayEffectByAssetId", &F::PlayEffectByAssetId)
      .Function("PlayPosEffectByAudioItem", &F::PlayPosEffectByAudioItem)
      .Function("PlayPosEffectByAudioItemWithPlayer", &F::PlayPosEffectByAudioItemWithPlayer)
      .Function("PlayPosEffectByAssetId", &F::PlayPosEffectByAssetId)
      .Function("PlayTransEffectByAudioItem", &F::PlayTransEffectByAudioItem)
      .Function("PlayTransEffectByAudioItemWithPlayer", &F::PlayTransEffectByAudioItemWithPlayer)
      .Function("PlayTransEffectByAssetId", &F::PlayTransEffectByAssetId);
  registry.StaticClass("Vesk.RecordToolToLua")
      .Function("SetRecord", &RecordToolToLua::SetRecord)
      .Function("StartRecord", &RecordToolToLua::StartRecord)
      .Function("StopRecord", &RecordToolToLua::StopRecord)
      .Function("PlayRecord", &RecordToolToLua::PlayRecord)
      .Function("StopPlayRecord", &RecordToolToLua::StopPlayRecord);
}

const bool kRegistered = [] {
  luabind::ClassRegistry& registry = luabind::ClassRegistry::Instance();
  Halcyra::RegisterItems(registry);
  Halcyra::RegisterPlayers(registry);
  Halcyra::RegisterManager(registry);
  RegisterGameManager(registry);
  RegisterFacades(registry);
  return true;
}();

}  // namespace

}  // namespace Vesk
