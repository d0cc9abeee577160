#pragma once

#include <cstdint>
#include <string>

namespace Vesk {

// Voice messages for the scripts, through the shared voice recorder.
class RecordToolToLua {
 public:
  static void SetRecord(int32_t samplingRate, int32_t recordSize);
  // Whether it started is not told.
  static void StartRecord();
  // The voice file's path.
  static std::string StopRecord();
  // False when no file is at the path; otherwise whether playback started.
  static bool PlayRecord(const std::string& path);
  static void StopPlayRecord();
};

}  // namespace Vesk
