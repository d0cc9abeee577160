#include "audio/audio_manager_to_lua.h"

#include "audio/game_audio_manager.h"
#include "luabridge/lua_object_pool.h"
#include "luabridge/to_lua_accelerator.h"

namespace Vesk {

namespace {

engine::Transform* TransformOf(int32_t posObj) {
  return BrumelFramework::LuaObjectPool::singleton().GetTransform(posObj);
}

// Runs the call on the manager when there is one; none otherwise.
template <class Call>
auto WithManager(Call call) {
  using Result = decltype(call(std::declval<AudioManager&>()));
  AudioManager* manager = AudioManager::Singleton();
  if constexpr (std::is_void_v<Result>) {
    if (manager) call(*manager);
  } else {
    return manager ? call(*manager) : Result{};
  }
}

}  // namespace

void AudioManagerToLua::SetBgFlag(int32_t flag) {
  WithManager([flag](AudioManager& m) { m.SetBgFlag(BrumelFramework::ToLuaAccelerator::intToBool(flag)); });
}
void AudioManagerToLua::SetEffectFlag(int32_t flag) {
  WithManager(
      [flag](AudioManager& m) { m.SetEffectFlag(BrumelFramework::ToLuaAccelerator::intToBool(flag)); });
}
void AudioManagerToLua::StopBg() {
  WithManager([](AudioManager& m) { m.StopBg(); });
}
void AudioManagerToLua::PlayBgByPath(const std::string& path) {
  WithManager([&](AudioManager& m) { m.PlayBg(path); });
}
void AudioManagerToLua::PlayBgByAssetId(const Halcyra::AssetID& id) {
  WithManager([&](AudioManager& m) { m.PlayBg(id); });
}
void AudioManagerToLua::PlayBgByAudioItem(Halcyra::AudioItem* item) {
  WithManager([&](AudioManager& m) { m.PlayBg(item); });
}
void AudioManagerToLua::PlayEffectByPath(const std::string& path) {
  WithManager([&](AudioManager& m) { m.PlayEffect(path); });
}
void AudioManagerToLua::PlayEffectByAudioItem(Halcyra::AudioItem* item) {
  PlayEffectByAudioItemWithPlayer(item);
}
std::shared_ptr<AudioPlayer> AudioManagerToLua::PlayEffectByAudioItemWithPlayer(Halcyra::AudioItem* item) {
  return WithManager([&](AudioManager& m) { return m.PlayEffect(item); });
}
void AudioManagerToLua::PlayEffectByAssetId(const Halcyra::AssetID& id) {
  WithManager([&](AudioManager& m) { m.PlayEffect(id); });
}
void AudioManagerToLua::PlayPosEffectByAudioItem(Halcyra::AudioItem* item, engine::Vector3 position) {
  PlayPosEffectByAudioItemWithPlayer(item, position);
}
std::shared_ptr<AudioPlayer> AudioManagerToLua::PlayPosEffectByAudioItemWithPlayer(Halcyra::AudioItem* item,
                                                                                   engine::Vector3 position) {
  return WithManager([&](AudioManager& m) { return m.PlayEffect(item, position); });
}
void AudioManagerToLua::PlayPosEffectByAssetId(const Halcyra::AssetID& id, engine::Vector3 position) {
  WithManager([&](AudioManager& m) { m.PlayEffect(id, position); });
}
void AudioManagerToLua::PlayTransEffectByAudioItem(Halcyra::AudioItem* item, int32_t posObj) {
  PlayTransEffectByAudioItemWithPlayer(item, posObj);
}
std::shared_ptr<AudioPlayer> AudioManagerToLua::PlayTransEffectByAudioItemWithPlayer(Halcyra::AudioItem* item,
                                                                                     int32_t posObj) {
  return WithManager([&](AudioManager& m) { return m.PlayEffect(item, TransformOf(posObj)); });
}
void AudioManagerToLua::PlayTransEffectByAssetId(const Halcyra::AssetID& id, int32_t posObj) {
  WithManager([&](AudioManager& m) { m.PlayEffect(id, TransformOf(posObj)); });
}

}  // namespace Vesk
