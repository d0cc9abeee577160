/*
 * Turns a sound description into players and limits how often and how many at once. CreatePlayer
 * checks the limits, counts the new player and lets PickPlayer choose a sub-item by play mode;
 * SetupAudioSource and PlayDelay then supply the randomised settings for one sub-item. Each
 * counted player must be matched by one OnPlayerReleased, or maxCount would in time block the
 * item. The sequence and shuffle modes share nextIndex_ as their position.
 */
#include "audio/audio_item.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "audio/audio_player.h"
#include "audio/audio_source_pool.h"
#include "audio/sequence_audio_player.h"
#include "audio/single_audio_player.h"
#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "foundation/collection_extensions.h"

namespace Halcyra {

const engine::RecordInfo& AudioSubItem::StaticRecord() {
  static const engine::RecordInfo info =
      engine::MakeRecord<AudioSubItem>("Halcyra.AudioSubItem", [](auto& record) {
        record.Field("audioClip", &AudioSubItem::audioClip)
            .Field("outputAudioMixerGroup", &AudioSubItem::outputAudioMixerGroup)
            .Field("weight", &AudioSubItem::weight)
            .Field("volume", &AudioSubItem::volume)
            .Field("randomVolume", &AudioSubItem::randomVolume)
            .Field("pitch", &AudioSubItem::pitch)
            .Field("randomPitch", &AudioSubItem::randomPitch)
            .Field("delay", &AudioSubItem::delay)
            .Field("randomDelay", &AudioSubItem::randomDelay)
            .Field("startAt", &AudioSubItem::startAt)
            .Field("randomStartAt", &AudioSubItem::randomStartAt)
            .Field("fadeInTime", &AudioSubItem::fadeInTime)
            .Field("fadeOutTime", &AudioSubItem::fadeOutTime);
      });
  return info;
}

namespace {

void DescribeAudioItem(engine::TypeBuilder<AudioItem>& type) {
  type.Field("playMode", &AudioItem::playMode)
      .Field("subItems", &AudioItem::subItems)
      .Field("outputAudioMixerGroup", &AudioItem::outputAudioMixerGroup)
      .Field("volume", &AudioItem::volume)
      .Field("delay", &AudioItem::delay)
      .Field("interval", &AudioItem::interval)
      .Field("maxCount", &AudioItem::maxCount)
      .Field("spatialBlend", &AudioItem::spatialBlend);
}

// A sum of weights this close to 0 counts as 0.
bool NearlyZero(float value) { return std::abs(value) < 8 * std::numeric_limits<float>::denorm_min(); }

}  // namespace

ENGINE_DEFINE_TYPE(AudioItem, "Halcyra.AudioItem", &DescribeAudioItem)

float AudioItem::Spread() { return engine::Random::Range(-1.0f, 1.0f); }

// Refusals return the shared null player, not a null pointer, and leave lastPlayTime_ alone, so
// repeated early requests do not push the next allowed time back. With interval 0.5 and a last
// play at 10.0, a request at 10.25 is refused and one at 10.5 passes. A maxCount of 0 or less
// means no limit.
std::shared_ptr<IManagedAudioPlayer> AudioItem::CreatePlayer(const std::shared_ptr<AudioSourcePool>& pool) {
  if (subItems.empty()) return NullAudioPlayer::Instance();
  const float now = engine::Time::realtimeSinceStartup();
  if (lastPlayTime_ && now < *lastPlayTime_ + interval) return NullAudioPlayer::Instance();
  if (maxCount > 0 && liveCount_ >= maxCount) return NullAudioPlayer::Instance();
  ++liveCount_;
  lastPlayTime_ = now;
  std::shared_ptr<IManagedAudioPlayer> player = PickPlayer(pool);
  // The null player is never released, so it gives its place back now.
  if (player == NullAudioPlayer::Instance()) OnPlayerReleased();
  return player;
}

std::shared_ptr<IManagedAudioPlayer> AudioItem::PickPlayer(const std::shared_ptr<AudioSourcePool>& pool) {
  switch (playMode) {
    case AudioPlayMode::SequencePick:
      return std::make_shared<SingleAudioPlayer>(pool, *this, NextInSequence(), false);
    case AudioPlayMode::ShufflePick:
      return std::make_shared<SingleAudioPlayer>(pool, *this, NextShuffled(), false);
    case AudioPlayMode::RandomPick: {
      const AudioSubItem* picked = RandomPicked();
      if (!picked) return NullAudioPlayer::Instance();
      return std::make_shared<SingleAudioPlayer>(pool, *this, *picked, false);
    }
    case AudioPlayMode::SequenceLoop: {
      // A single sub-item needs no sequence, so a looping single player does the job.
      if (subItems.size() == 1)
        return std::make_shared<SingleAudioPlayer>(pool, *this, subItems.front(), true);
      engine::AudioSource* source = pool->Spawn(name());
      // A source that loops by itself would repeat its first clip and not come to an end.
      source->loop = false;
      return std::make_shared<SequenceAudioPlayer>(*this, pool, source, subItems);
    }
    default:
      return NullAudioPlayer::Instance();
  }
}

const AudioSubItem& AudioItem::NextInSequence() {
  // Tested before use, not after the increment, so the index is also valid when subItems has
  // become shorter since the last call. Three sub-items give 0, 1, 2, 0. The list must not be
  // empty, which CreatePlayer has checked.
  if (nextIndex_ >= static_cast<int32_t>(subItems.size())) nextIndex_ = 0;
  return subItems[static_cast<size_t>(nextIndex_++)];
}

const AudioSubItem& AudioItem::NextShuffled() {
  // Works on a shuffled copy, so the saved order in subItems stays as it is; a changed number of
  // sub-items makes a fresh copy.
  if (!hasShuffled_ || shuffled_.size() != subItems.size()) {
    shuffled_ = subItems;
    hasShuffled_ = true;
    nextIndex_ = 0;
    ArrayExtensions::Shuffle(shuffled_);
  }
  // Each pass plays the whole copy once before it is shuffled again.
  if (nextIndex_ >= static_cast<int32_t>(shuffled_.size())) {
    nextIndex_ = 0;
    ArrayExtensions::Shuffle(shuffled_);
  }
  return shuffled_[static_cast<size_t>(nextIndex_++)];
}

const AudioSubItem* AudioItem::RandomPicked() const {
  float sum = 0;
  for (const AudioSubItem& subItem : subItems) sum += subItem.weight;
  // With all weights 0 the roll would be 0 and the first sub-item would win every time, so the
  // choice is made evenly instead.
  if (NearlyZero(sum)) {
    return &subItems[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(subItems.size())))];
  }
  float left = engine::Random::Range(0.0f, sum);
  for (const AudioSubItem& subItem : subItems) {
    left -= subItem.weight;
    if (left <= 0) return &subItem;
  }
  // Rounding in the subtractions can leave a small rest after the last sub-item; the caller then
  // uses the null player.
  return nullptr;
}

// Places the source at the origin with no rotation and unit scale, whatever it was used for
// before. Every Spread call rolls anew, so volume, pitch and start position vary independently.
void AudioItem::SetupAudioSource(engine::AudioSource& source, const AudioSubItem& subItem) const {
  engine::Transform* transform = source.transform();
  transform->set_position(engine::Vector3::zero);
  transform->set_rotation(engine::Quaternion::identity);
  transform->set_localScale(engine::Vector3::one);
  // Set before set_time, because the start position refers to this clip.
  source.clip = subItem.audioClip;
  source.outputAudioMixerGroup =
      subItem.outputAudioMixerGroup ? subItem.outputAudioMixerGroup : outputAudioMixerGroup;
  // With item volume 0.5, sub-item volume 0.8 and randomVolume 0.2, the result lies between 0.3
  // and 0.5.
  source.set_volume(volume * (subItem.volume + Spread() * subItem.randomVolume));
  source.pitch = subItem.pitch + Spread() * subItem.randomPitch;
  source.set_time(subItem.startAt + Spread() * subItem.randomStartAt);
  source.set_spatialBlend(spatialBlend);
}

// A delay of 0.5, a sub-item delay of 0.2 and a randomDelay of 0.1 give between 0.6 and 0.8.
float AudioItem::PlayDelay(const AudioSubItem& subItem) const {
  return delay + subItem.delay + Spread() * subItem.randomDelay;
}

const AudioSubItem& AudioItem::GetSubItem(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(subItems.size())) {
    throw std::out_of_range("AudioItem::GetSubItem: no sub-item " + std::to_string(index) + " in " + name() +
                            " (it has " + std::to_string(subItems.size()) + ")");
  }
  return subItems[static_cast<size_t>(index)];
}

// Without a last play time the next request passes the interval check whatever the clock says. The
// shuffled copy is kept, so shuffle mode starts again at the top of the same order.
void AudioItem::Reset() {
  nextIndex_ = 0;
  lastPlayTime_.reset();
  liveCount_ = 0;
}

// Players made before a Reset may still be released after it. With maxCount 2 and two such
// releases, an unclamped count would reach -2 and let four players run at once.
void AudioItem::OnPlayerReleased() { liveCount_ = std::max(liveCount_ - 1, 0); }

}  // namespace Halcyra
