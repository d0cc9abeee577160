#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;

// Plays a clip. Nothing sounds headless: the source keeps its play state and position, which the frame's
// clock phase advances (docs/running.md), and records its plays and stops in the AudioLog.
//
// Play starts at the current position; a delayed play counts as playing during its delay. The position
// advances by the unscaled frame time times the pitch (a pitch of 0 or less holds it); at the clip's end
// a looping source wraps, another stops. Stopping, also at the end, puts the position back to 0.
// Without a clip, or disabled, nothing plays; disabling the source or its object stops it.
class AudioSource : public Behaviour {
  ENGINE_OBJECT(AudioSource, Behaviour)

  // Saved fields.
  std::shared_ptr<AudioClip> clip;
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;
  float pitch = 1.0f;
  bool loop = false;
  bool mute = false;

  // 0 to 1; values outside are clamped.
  float volume() const { return volume_; }
  void set_volume(float volume);
  // 0 (flat) to 1 (positioned); values outside are clamped.
  float spatialBlend() const { return spatialBlend_; }
  void set_spatialBlend(float blend);
  // The play position in seconds, 0 to the clip's length.
  float time() const { return static_cast<float>(time_); }
  void set_time(float seconds);

  bool isPlaying() const { return playing_; }
  void Play();
  void PlayDelayed(float delaySeconds);
  void Stop();

  // The last samples.size() samples of the channel before the play position, times the volume; zeros
  // where there are none and whenever the source does not sound (stopped, in its delay, or muted).
  void GetOutputData(std::vector<float>& samples, int channel) const;

  // Moves every playing source on by the frame's unscaled time; the engine's clock phase runs it.
  static void AdvancePlaying(double seconds);

 protected:
  void OnDisable() override;

 private:
  static void Describe(TypeBuilder<AudioSource>& type);
  void BeginPlay(float delaySeconds);
  void Advance(double seconds);
  bool sounding() const { return playing_ && delay_ <= 0 && !mute; }

  float volume_ = 1.0f;
  float spatialBlend_ = 0.0f;
  double time_ = 0;
  double delay_ = 0;
  bool playing_ = false;
  bool listed_ = false;  // in the list of playing sources the clock phase advances
};

}  // namespace engine
