/*
 * Forwards script calls to the shared voice recorder and keeps no state of its own.
 */
#include "audio/record_tool_to_lua.h"

#include "audio/audio_recorder.h"
#include "client/file_tool.h"

namespace Vesk {

void RecordToolToLua::SetRecord(int32_t samplingRate, int32_t recordSize) {
  Halcyra::AudioRecorder::SetRecordData(samplingRate, recordSize);
}

void RecordToolToLua::StartRecord() { Halcyra::AudioRecorder::StartRecord(); }

std::string RecordToolToLua::StopRecord() { return Halcyra::AudioRecorder::StopRecord(); }

bool RecordToolToLua::PlayRecord(const std::string& path) {
  // Tested first because the recorder throws on a file it cannot read; a missing one thus gives
  // the script a plain false.
  if (!FileToolToLua::IsExitFile(path)) return false;
  return Halcyra::AudioRecorder::PlayRecord(path);
}

void RecordToolToLua::StopPlayRecord() { Halcyra::AudioRecorder::StopPlay(); }

}  // namespace Vesk
