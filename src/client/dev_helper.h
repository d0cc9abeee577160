#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math/vector2.h"
#include "foundation/mono_singleton.h"

namespace Vesk {

// A development aid placed in the scene: it forwards commands a developer typed to the functions of the
// Lua table "DevHelper", and times code sections in real seconds, nested last in, first out.
class DevHelper : public MonoSingleton<DevHelper> {
  ENGINE_OBJECT(DevHelper, Vesk::MonoSingleton<DevHelper>)

 public:
  // Scene settings that scripts may read and write; the host does not use them.
  int32_t LogMode = 0;
  bool ProfilerSample = false;

  void SendGM(const std::string& gmCmd);
  void EnterFB(const std::string& fbType, const std::string& chapIndex, const std::string& dungeonIndex);
  void SendLeaveFB();
  void OnEnterRoom(const std::string& type, const std::string& room);
  void SendTestPathFinding(const engine::Vector2& start, const engine::Vector2& dest);
  void CallTableFunc(const std::string&, const std::string&) {}

  void BeginTimeSample();
  // The seconds since the latest unmatched BeginTimeSample; without one, an error log and 0.
  float EndTimeSample();

 private:
  std::vector<float> recordTimes;
};

}  // namespace Vesk
