/*
 * Recycles audio sources by moving their objects between two roots. Free pushes a source on a
 * stack and Spawn takes the most recent one back, creating an object only when the stack yields
 * none. Volume, loop and mute are not reset on the way, so whoever spawns a source sets them.
 */
#include "audio/audio_source_pool.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Halcyra {

engine::AudioSource* AudioSourcePool::Spawn(const std::string& name) {
  engine::AudioSource* source = nullptr;
  // An idle source may have been destroyed while it waited; its reference then gives null and the
  // entry is dropped.
  while (!source && !free_.empty()) {
    source = free_.back().get();
    free_.pop_back();
  }
  if (source) {
    source->gameObject()->set_name(name);
  } else {
    source = engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
  }
  source->transform()->SetParent(activeRoot_.get(), false);
  source->gameObject()->SetActive(true);
  return source;
}

void AudioSourcePool::Free(engine::AudioSource* source) {
  if (!source || source->destroyed()) return;
  source->gameObject()->set_name("Free Audio Source");
  source->transform()->SetParent(freeRoot_.get(), false);
  // Deactivating stops it; the audio log still names its clip.
  source->gameObject()->SetActive(false);
  source->clip.reset();
  source->outputAudioMixerGroup.reset();
  free_.emplace_back(source);
}

}  // namespace Halcyra
