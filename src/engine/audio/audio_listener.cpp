/*
 * Keeps the enabled listeners in one shared list whose front is the active one. A listener that is
 * disabled and enabled again goes to the back.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>

namespace engine {

ENGINE_DEFINE_TYPE(AudioListener, "engine.AudioListener")

namespace {

std::vector<AudioListener*>& EnabledListeners() {
  static std::vector<AudioListener*> listeners;
  return listeners;
}

void Forget(AudioListener* listener) { std::erase(EnabledListeners(), listener); }

}  // namespace

// Removing an absent listener does nothing, so this may follow OnDisable.
AudioListener::~AudioListener() { Forget(this); }

AudioListener* AudioListener::active() {
  const auto& listeners = EnabledListeners();
  return listeners.empty() ? nullptr : listeners.front();
}

void AudioListener::OnEnable() { EnabledListeners().push_back(this); }

void AudioListener::OnDisable() { Forget(this); }

}  // namespace engine
