/*
 * Turns time stamps into volumes: Play and Stop only note when a fade began, and the volume moves
 * in Update, which therefore has to be called each frame while a fade runs. Both fades scale the
 * volume Play read from the source. The source is fetched anew through its reference in each
 * method, and a null one makes the call a no-op or a zero result.
 */
#include "audio/audio_source_fader.h"

#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"

namespace Halcyra {

namespace {

double Now() { return engine::Time::realtimeSinceStartup(); }

}  // namespace

void AudioSourceFader::Play() {
  engine::AudioSource* source = source_.get();
  if (!source) return;
  fadeInStart_ = Now();
  fadeOutStart_ = kNone;
  baseVolume_ = source->volume();
  if (delay_ > 0) {
    source->PlayDelayed(delay_);
  } else {
    source->Play();
  }
}

void AudioSourceFader::Stop() {
  if (fadeOut_ > 0) {
    fadeOutStart_ = Now();
  } else if (engine::AudioSource* source = source_.get()) {
    source->Stop();
  }
}

void AudioSourceFader::Update() {
  engine::AudioSource* source = source_.get();
  if (!source) return;
  if (fadeOutStart_ != kNone) {
    // With a fade-out of 2 seconds, 0.5 seconds after Stop 1.5 remain, which gives 0.75 of the
    // full volume. The division below is reached only with time remaining, so a fade-out time set
    // to 0 meanwhile stops the source instead of dividing by zero.
    const double remaining = fadeOut_ - (Now() - fadeOutStart_);
    if (remaining <= 0) {
      source->Stop();
      return;
    }
    source->set_volume(static_cast<float>(remaining / fadeOut_) * baseVolume_);
  }
  if (fadeInStart_ != kNone) {
    // The delay counts as part of the fade-in: with a delay of 1 second and a fade-in of 2, the
    // sound begins at half volume. A fade-in time of 0 restores the full volume on the first
    // Update.
    const double remaining = fadeIn_ - (Now() - fadeInStart_);
    if (remaining > 0) {
      source->set_volume(static_cast<float>(1 - remaining / fadeIn_) * baseVolume_);
    } else {
      source->set_volume(baseVolume_);
      fadeInStart_ = kNone;
    }
  }
}

bool AudioSourceFader::IsPlaying() const {
  const engine::AudioSource* source = source_.get();
  return source && source->isPlaying();
}

float AudioSourceFader::Time() const {
  const engine::AudioSource* source = source_.get();
  return source ? source->time() : 0.0f;
}

float AudioSourceFader::Length() const {
  const engine::AudioSource* source = source_.get();
  return source && source->clip ? source->clip->length() : 0.0f;
}

}  // namespace Halcyra
