/*
 * Keeps one bounded record of plays and stops, shared by all sources. Record appends at the back,
 * and the queries return copies that later records do not change.
 */
#include "engine/audio/audio_log.h"

#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"

namespace engine {

std::deque<AudioLog::Entry>& AudioLog::entries() {
  static std::deque<Entry> kept;
  return kept;
}

void AudioLog::Record(Kind kind, const AudioSource& source, float delay) {
  std::deque<Entry>& kept = entries();
  // At 4096 entries the oldest goes first, so the size never passes the capacity.
  if (kept.size() == kCapacity) kept.pop_front();
  // Names are copied as text, so an entry stays readable after its source or clip is gone.
  kept.push_back(Entry{kind, Time::frameCount(), source.GetInstanceID(), source.name(),
                       source.clip ? source.clip->name() : std::string(),
                       source.outputAudioMixerGroup ? source.outputAudioMixerGroup->name() : std::string(),
                       delay});
}

std::vector<AudioLog::Entry> AudioLog::Entries() { return {entries().begin(), entries().end()}; }

std::vector<AudioLog::Entry> AudioLog::Of(Kind kind, const std::string& clip) {
  std::vector<Entry> found;
  for (const Entry& entry : entries()) {
    if (entry.kind == kind && entry.clip == clip) found.push_back(entry);
  }
  return found;
}

void AudioLog::Clear() { entries().clear(); }

}  // namespace engine
