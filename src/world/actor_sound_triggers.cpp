/*
 * Plays an audio item at the trigger's cached transform when its event fires. ActorSoundTrigger
 * has its item loaded in Init or, if effects are switched off, through a subscription that loads
 * it once they come on; it keeps the players it started so that it can stop them and report itself
 * busy. ActorFootstepTrigger only starts its item and keeps nothing.
 */
#include "world/actor_sound_triggers.h"

#include "audio/audio_manager.h"
#include "audio/game_audio_manager.h"
#include "client/resource_manager.h"

const engine::RecordInfo& ActorSoundTrigger::StaticRecord() {
  using T = ActorSoundTrigger;
  static const engine::RecordInfo info =
      engine::MakeRecord<T>("ActorSoundTrigger", [](engine::RecordBuilder<T>& record) {
        DescribeBase(record);
        record.Field("audioItem", &T::audioItem).Field("assetId", &T::assetId);
      });
  return info;
}

void ActorSoundTrigger::Init(engine::Animator* animator) {
  ActorEventTrigger::Init(animator);
  Vesk::AudioManager* audio = Vesk::AudioManager::Singleton();
  if (!audio) return;
  if (!audio->EffectFlag()) {
    // One token is kept, so a repeated Init must not subscribe again: the first subscription could
    // then no longer be removed.
    if (m_ListensToFlag) return;
    std::weak_ptr<ActorEventTrigger> self = weak_from_this();
    m_EffectFlagEve = audio->OnEffectFlagChange().Add([self](bool on) {
      auto trigger = std::static_pointer_cast<ActorSoundTrigger>(self.lock());
      // The subscription stays until Destroy, so later switches arrive too; the item test keeps
      // them from loading again.
      if (trigger && on && !trigger->audioItem) trigger->Load();
    });
    m_ListensToFlag = true;
  } else if (!audioItem) {
    Load();
  }
}

void ActorSoundTrigger::Load() {
  Vesk::ResourceManager* resources = Vesk::ResourceManager::Singleton();
  if (assetId.IsEmpty() || !resources) return;
  // Loading may finish after the trigger is gone, so the callback holds a weak reference and drops
  // the result if the lock fails.
  std::weak_ptr<ActorEventTrigger> self = weak_from_this();
  resources->LoadObject(
      assetId,
      [self](const std::shared_ptr<engine::Object>& loaded) {
        auto trigger = std::static_pointer_cast<ActorSoundTrigger>(self.lock());
        if (!trigger || !loaded) return;
        // An asset of another class casts to null, which leaves the trigger silent.
        trigger->audioItem = std::dynamic_pointer_cast<Halcyra::AudioItem>(loaded);
      },
      true);
}

void ActorSoundTrigger::OnEventTriggered() {
  Vesk::AudioManager* audio = Vesk::AudioManager::Singleton();
  if (!audio || !audioItem) return;
  // A null player is not stored, so Update and StopAll can use each entry unchecked.
  if (auto player = audio->PlayEffect(audioItem.get(), cacheTransform())) playingSounds.push_back(player);
}

void ActorSoundTrigger::Update() {
  playingSounds.remove_if(
      [](const std::shared_ptr<Vesk::AudioPlayer>& player) { return !player->IsPlaying(); });
}

void ActorSoundTrigger::StopAll() {
  for (const auto& player : playingSounds) player->Stop();
  playingSounds.clear();
}

void ActorSoundTrigger::OnDisable() { StopAll(); }

void ActorSoundTrigger::Destroy() {
  StopAll();
  if (m_ListensToFlag) {
    if (Vesk::AudioManager* audio = Vesk::AudioManager::Singleton()) {
      audio->OnEffectFlagChange().Remove(m_EffectFlagEve);
    }
    m_ListensToFlag = false;
  }
  ActorEventTrigger::Destroy();
}

const engine::RecordInfo& ActorFootstepTrigger::StaticRecord() {
  using T = ActorFootstepTrigger;
  static const engine::RecordInfo info =
      engine::MakeRecord<T>("ActorFootstepTrigger", [](engine::RecordBuilder<T>& record) {
        DescribeBase(record);
        record.Field("footNode", &T::footNode)
            .Field("footprintSize", &T::footprintSize)
            .Field("footprintIndex", &T::footprintIndex)
            .Field("footprintMirror", &T::footprintMirror)
            .Field("footprintDuration", &T::footprintDuration)
            .Field("footprintFadeout", &T::footprintFadeout)
            .Field("audioItem", &T::audioItem)
            .Field("walkableLayer", &T::walkableLayer);
      });
  return info;
}

void ActorFootstepTrigger::OnEventTriggered() {
  // Nothing is loaded on demand here: without an item the step is silent.
  if (audioItem) Halcyra::AudioManager::Play(audioItem.get(), cacheTransform());
}
