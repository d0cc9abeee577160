/*
 * Forwards crash-report settings from scripts to the device agent and keeps no state of its own.
 * The functions are static, so scripts call them without an instance of the behaviour, whose type
 * is registered separately with the engine.
 */
#include "luabridge/crash_report_agent_to_lua.h"

#include "device/crash_report_agent.h"
#include "luabind/class_registry.h"
#include "luabridge/to_lua_accelerator.h"

namespace BrumelFramework {

// Defines the engine type under its full dotted name, independently of the script binding made by
// Register below.
ENGINE_DEFINE_TYPE(CrashReportAgentToLua, "BrumelFramework.CrashReportAgentToLua")

void CrashReportAgentToLua::SetUserId(const std::string& userId) {
  device::CrashReportAgent::SetUserId(userId);
}

void CrashReportAgentToLua::ConfigDefault(const std::string& qudaoId, const std::string& version_num,
                                          const std::string& userType, int32_t android_delay_init_time) {
  device::CrashReportAgent::ConfigDefault(qudaoId, version_num, userType, android_delay_init_time);
}

void CrashReportAgentToLua::ConfigAutoQuitApplication(int32_t is_auto) {
  // Scripts pass the switch as an integer, which is converted here to the bool the agent takes.
  device::CrashReportAgent::ConfigAutoQuitApplication(ToLuaAccelerator::intToBool(is_auto));
}

void CrashReportAgentToLua::Register(luabind::ClassRegistry& registry) {
  using C = CrashReportAgentToLua;
  registry.StaticClass("BrumelFramework.CrashReportAgentToLua")
      .Function("SetUserId", &C::SetUserId)
      .Function("ConfigDefault", &C::ConfigDefault)
      .Function("ConfigAutoQuitApplication", &C::ConfigAutoQuitApplication);
}

namespace {

const bool kRegistered = [] {
  CrashReportAgentToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
