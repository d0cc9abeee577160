#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math/vector3.h"

namespace Halcyra {
class AssetID;
class AudioItem;
}  // namespace Halcyra

namespace Vesk {

class AudioPlayer;

// The game audio manager for the scripts. Switches arrive as integers (0 off, anything else on);
// posObj is an object handle whose transform the sound follows. Without the manager every function
// does nothing and gives none.
class AudioManagerToLua {
 public:
  static void SetBgFlag(int32_t flag);
  static void SetEffectFlag(int32_t flag);
  static void StopBg();
  static void PlayBgByPath(const std::string& path);
  static void PlayBgByAssetId(const Halcyra::AssetID& id);
  static void PlayBgByAudioItem(Halcyra::AudioItem* item);
  static void PlayEffectByPath(const std::string& path);
  static void PlayEffectByAudioItem(Halcyra::AudioItem* item);
  static std::shared_ptr<AudioPlayer> PlayEffectByAudioItemWithPlayer(Halcyra::AudioItem* item);
  static void PlayEffectByAssetId(const Halcyra::AssetID& id);
  static void PlayPosEffectByAudioItem(Halcyra::AudioItem* item, engine::Vector3 position);
  static std::shared_ptr<AudioPlayer> PlayPosEffectByAudioItemWithPlayer(Halcyra::AudioItem* item,
                                                                         engine::Vector3 position);
  static void PlayPosEffectByAssetId(const Halcyra::AssetID& id, engine::Vector3 position);
  static void PlayTransEffectByAudioItem(Halcyra::AudioItem* item, int32_t posObj);
  static std::shared_ptr<AudioPlayer> PlayTransEffectByAudioItemWithPlayer(Halcyra::AudioItem* item,
                                                                           int32_t posObj);
  static void PlayTransEffectByAssetId(const Halcyra::AssetID& id, int32_t posObj);
};

}  // namespace Vesk
