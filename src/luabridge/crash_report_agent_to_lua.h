#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// Scripts configure the device's crash-report agent. The behaviour itself does nothing; scenes may
// carry it.
class CrashReportAgentToLua : public engine::Behaviour {
  ENGINE_OBJECT(CrashReportAgentToLua, engine::Behaviour)

 public:
  static void SetUserId(const std::string& userId);
  // The distribution channel, the version, the user kind and how long the agent's start is delayed on
  // the device.
  static void ConfigDefault(const std::string& qudaoId, const std::string& version_num,
                            const std::string& userType, int32_t android_delay_init_time);
  // Non-zero: the application quits by itself after a crash.
  static void ConfigAutoQuitApplication(int32_t is_auto);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace BrumelFramework
