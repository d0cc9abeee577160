#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/scriptable_object.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

namespace Halcyra {

class AudioSourcePool;
class IManagedAudioPlayer;

// One sound an item can play, with the random spread of each value (a value v with spread s plays
// as v + U × s, U drawn from [-1, 1] each time).
struct AudioSubItem {
  std::shared_ptr<engine::AudioClip> audioClip;
  std::shared_ptr<engine::AudioMixerGroup> outputAudioMixerGroup;
  float weight = 1;
  float volume = 1;
  float randomVolume = 0;
  float pitch = 1;
  float randomPitch = 0;
  float delay = 0;  // seconds
  float randomDelay = 0;
  float startAt = 0;  // seconds into the clip
  float randomStartAt = 0;
  float fadeInTime = 0;
  float fadeOutTime = 0;

  static const engine::RecordInfo& StaticRecord();
};

// A sound asset: sub-items and a play mode that picks which one plays and whether it loops, with limits
// on how often and how many at once. The limits' state lives on the loaded asset, so every user of the
// item shares it. Main thread only.
class AudioItem : public engine::ScriptableObject {
  ENGINE_OBJECT(AudioItem, engine::ScriptableObject)

 public:
  enum class AudioPlayMode : int32_t {
    SequencePick = 0,
    ShufflePick = 1,
    RandomPick = 2,
    SequenceLoop = 3,
    ShuffleLoop = 4
  };

  AudioItem() = default;

  // Saved fields.
  AudioPlayMode playMode = AudioPlayMode::SequencePick;
  std::vector<AudioSubItem> subItems;
  std::shared_ptr<engine::AudioMixerGroup> outputAudioMixerGroup;  // for sub-items that name none
  float volume = 1;
  float delay = 0;       // seconds added to every sub-item's delay
  float interval = 0;    // least real seconds between two players
  int32_t maxCount = 0;  // most players alive at once; 0 or less is no limit
  float spatialBlend = 0;

  // A player of the sub-item the mode picks, with a source from the pool; the null player when nothing
  // may play (no sub-items, within the interval, at the live limit, or a mode that plays nothing). The
  // first request plays even at start-up.
  std::shared_ptr<IManagedAudioPlayer> CreatePlayer(const std::shared_ptr<AudioSourcePool>& pool);
  // Puts the source at the world origin and gives it the sub-item's clip, mixer group, volume, pitch and
  // start position, and the item's spatial blend.
  void SetupAudioSource(engine::AudioSource& source, const AudioSubItem& subItem) const;
  // The sub-item's delay with its spread, plus the item's.
  float PlayDelay(const AudioSubItem& subItem) const;
  // Throws std::out_of_range outside 0 to subItems.size() - 1.
  const AudioSubItem& GetSubItem(int32_t index) const;
  // Back to never played, with no live players and the sequence at its start.
  void Reset();
  float Delay() const { return delay; }
  // A player of this item gave its source back.
  void OnPlayerReleased();

  int32_t liveCount() const { return liveCount_; }

  // A uniform draw from [-1, 1] of the engine's random numbers.
  static float Spread();

 private:
  std::shared_ptr<IManagedAudioPlayer> PickPlayer(const std::shared_ptr<AudioSourcePool>& pool);
  const AudioSubItem& NextInSequence();
  const AudioSubItem& NextShuffled();
  const AudioSubItem* RandomPicked() const;

  std::vector<AudioSubItem> shuffled_;
  bool hasShuffled_ = false;
  int32_t nextIndex_ = 0;
  std::optional<float> lastPlayTime_;  // real seconds; none before the first player
  int32_t liveCount_ = 0;
};

}  // namespace Halcyra
