/*
 * Moves play positions on in seconds without making sound. Play and PlayDelayed meet in BeginPlay,
 * which lists the source and installs the clock hook; the hook then calls AdvancePlaying, which
 * runs Advance on listed sources that still play and drops the rest. playing_ and listed_ may
 * differ between a Stop and the next clock step.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_clock.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/core/ref.h"

namespace engine {

namespace {

std::vector<Ref<AudioSource>>& PlayingSources() {
  static std::vector<Ref<AudioSource>> playing;
  return playing;
}

}  // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip)
      .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
      .Field("volume", &AudioSource::volume_)
      .Field("pitch", &AudioSource::pitch)
      .Field("spatialBlend", &AudioSource::spatialBlend_)
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute);
}

ENGINE_DEFINE_TYPE(AudioSource, "engine.AudioSource", &AudioSource::Describe)

void AudioSource::set_volume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::set_spatialBlend(float blend) { spatialBlend_ = std::clamp(blend, 0.0f, 1.0f); }

void AudioSource::set_time(float seconds) {
  const double length = clip ? clip->length() : 0.0;
  time_ = std::clamp(static_cast<double>(seconds), 0.0, length);
}

void AudioSource::Play() { BeginPlay(0.0f); }

void AudioSource::PlayDelayed(float delaySeconds) { BeginPlay(std::max(delaySeconds, 0.0f)); }

void AudioSource::BeginPlay(float delaySeconds) {
  if (!clip || !isActiveAndEnabled()) return;
  // A source stopped and replayed before the next clock step is still listed; a second entry would
  // advance it twice.
  if (!listed_) PlayingSources().emplace_back(this);
  listed_ = true;
  playing_ = true;
  delay_ = delaySeconds;
  AudioClock::Install();
  AudioLog::Record(AudioLog::Kind::Play, *this, delaySeconds);
}

void AudioSource::Stop() {
  time_ = 0;
  delay_ = 0;
  // Position and delay are reset even on an idle source, but only a real stop is logged.
  if (!playing_) return;
  playing_ = false;
  AudioLog::Record(AudioLog::Kind::Stop, *this);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Advance(double seconds) {
  // The delay ignores pitch, and the rest of the step moves the position: a delay of 0.1 in a step
  // of 0.25 leaves 0.15.
  if (delay_ > 0) {
    const double spent = std::min(delay_, seconds);
    delay_ -= spent;
    seconds -= spent;
    if (delay_ > 0) return;
  }
  if (pitch <= 0) return;
  time_ += seconds * pitch;
  const double length = clip ? clip->length() : 0.0;
  if (time_ < length) return;
  if (loop && length > 0) {
    // Keeps the overshoot: with length 2, position 5.5 becomes 1.5.
    time_ = std::fmod(time_, length);
  } else {
    Stop();
  }
}

void AudioSource::AdvancePlaying(double seconds) {
  std::vector<Ref<AudioSource>>& playing = PlayingSources();
  std::erase_if(playing, [seconds](const Ref<AudioSource>& entry) {
    AudioSource* source = entry.get();
    if (!source) return true;
    if (source->playing_) source->Advance(seconds);
    source->listed_ = source->playing_;
    return !source->listed_;
  });
}

void AudioSource::GetOutputData(std::vector<float>& samples, int channel) const {
  std::fill(samples.begin(), samples.end(), 0.0f);
  if (!sounding() || !clip || channel < 0 || channel >= clip->channels()) return;
  const int count = static_cast<int>(samples.size());
  // At 0.5 seconds and 1000 Hz, with 1024 samples asked for, end is 500, first is 0 and offset is
  // 524, so the leading 524 samples stay zero.
  const int end = std::min(static_cast<int>(time_ * clip->frequency()), clip->samples());
  const int first = std::max(end - count, 0);
  std::vector<float> frames(static_cast<size_t>(end - first) * static_cast<size_t>(clip->channels()));
  clip->GetData(frames, first);
  const int offset = count - (end - first);
  for (int i = 0; i < end - first; ++i) {
    samples[static_cast<size_t>(offset + i)] =
        frames[static_cast<size_t>(i) * static_cast<size_t>(clip->channels()) +
               static_cast<size_t>(channel)] *
        volume_;
  }
}

}  // namespace engine
