#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"

namespace engine {
class AudioSource;
}

namespace Halcyra {

// Records voice messages from the microphone into the voice file "record/record.amr" of persistent
// storage, one speech packet per chunk of RecordData::RecordSize samples, and plays such files back.
// Its state is shared by all instances: one hidden object "AudioRecoder" holds the source used both
// for the microphone's clip and for playback, and every AudioRecorder packs the chunks the microphone
// completed each frame. With that object gone, recording and playback answer false. Main thread only.
class AudioRecorder : public engine::Behaviour {
  ENGINE_OBJECT(AudioRecorder, engine::Behaviour)

 public:
  // Makes the hidden object with its source, unless there is one, and sets the file's path. The
  // system calls it once the first scene has loaded.
  static void CreateRecorderObject();

  static void SetRecordData(int32_t samplingRate, int32_t recordSize);
  // False while recording, without a microphone or settings, or when the file cannot be opened (the
  // microphone then ends); the file is replaced by an empty one.
  static bool StartRecord();
  // Ends the recording, dropping the samples after the last whole chunk; returns the file's path.
  static std::string StopRecord();
  // Decodes the file into a 30-second clip and plays it; false while the microphone records. A file
  // that cannot be read throws.
  static bool PlayRecord(const std::string& path);
  static void StopPlay();

  static engine::AudioSource* audio();
  static const std::string& inputPath();
  static bool isRecording();

 protected:
  void Update() override;

 private:
  // Packs every chunk the microphone completed; stops the recording when a packet cannot be stored.
  static void PackCompletedChunks();
};

}  // namespace Halcyra
