#include "audio/sourced_audio_player.h"

#include "audio/audio_item.h"
#include "audio/audio_source_pool.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"

namespace Halcyra {

SourcedAudioPlayer::SourcedAudioPlayer(AudioItem& item, std::weak_ptr<AudioSourcePool> pool,
                                       engine::AudioSource* source)
    : item_(&item), pool_(std::move(pool)), source_(source), fader_(source), itemName_(item.name()) {}

std::shared_ptr<WaitAudioFinish> SourcedAudioPlayer::WaitFinish() {
  return std::make_shared<WaitAudioFinish>(shared_from_this());
}

void SourcedAudioPlayer::SetPosition(engine::Vector3 position) {
  if (engine::AudioSource* source = source_.get()) source->transform()->set_position(position);
}

void SourcedAudioPlayer::FollowTarget() {
  engine::Transform* target = follow_.get();
  engine::AudioSource* source = source_.get();
  if (!target || !source) return;
  engine::Transform* own = source->transform();
  own->set_position(target->position());
  own->set_rotation(target->rotation());
  own->set_localScale(target->localScale());
}

void SourcedAudioPlayer::Release() {
  if (AudioItem* item = item_.get()) item->OnPlayerReleased();
  item_.reset();
  std::shared_ptr<AudioSourcePool> pool = pool_.lock();
  if (pool) pool->Free(source_.get());
  source_.reset();
  fader_.Detach();
}

}  // namespace Halcyra
