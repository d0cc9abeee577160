/*
 * Forwards developer commands to functions of a Lua table and keeps a stack of start times for
 * measuring code sections. A forwarding command fetches its Lua function from the Lua manager on
 * every call, checks that it is valid and then passes its arguments on. The class is made known
 * twice: to the engine as a type with two fields, and to scripts through a static initialiser that
 * fills the luabind registry.
 */
#include "client/dev_helper.h"

#include <stdexcept>

#include "engine/core/console.h"
#include "engine/core/time.h"
#include "luabind/class_registry.h"
#include "luabind/lua_function.h"
#include "luabridge/lua_manager.h"

ENGINE_DEFINE_TYPE(Vesk::DevHelper, "Vesk.DevHelper", [](engine::TypeBuilder<Vesk::DevHelper>& type) {
  type.Field("LogMode", &Vesk::DevHelper::LogMode).Field("ProfilerSample", &Vesk::DevHelper::ProfilerSample);
})

namespace Vesk {

namespace {

// The commands that assume a running Lua manager refuse clearly without one.
LuaManager& RequireLuaManager(const char* command) {
  // Throwing rather than returning null lets callers chain GetFunction straight onto the result;
  // the command name serves only the message.
  LuaManager* manager = LuaManager::Singleton();
  if (manager == nullptr) throw std::logic_error(std::string("DevHelper::") + command + ": there is no Lua manager");
  return *manager;
}

// The prefix names CallTableFunc whichever command failed, so functionName is what tells the log
// entries apart.
std::string MissingTableFunction(const std::string& functionName) {
  return "DevHelper::CallTableFunc error!LuaFunction not find!!tableName= DevHelper ,functionName= " + functionName;
}

}  // namespace

// Unlike the other forwarding commands, this one logs a missing manager and drops the command
// instead of throwing.
void DevHelper::SendGM(const std::string& gmCmd) {
  LuaManager* manager = LuaManager::Singleton();
  if (manager == nullptr) {
    engine::Debug::LogError("DevHelper::SendGM error!lua manager is null!");
    return;
  }
  luabind::LuaFunction function = manager->GetFunction("DevHelper.sendGM");
  if (!function.valid()) {
    engine::Debug::LogError("DevHelper::SendGM error!Send gm luafunc get failed!");
    return;
  }
  function.Call(gmCmd);
}

void DevHelper::EnterFB(const std::string& fbType, const std::string& chapIndex, const std::string& dungeonIndex) {
  luabind::LuaFunction function = RequireLuaManager("EnterFB").GetFunction("DevHelper.sendEnterFB");
  if (!function.valid()) {
    engine::Debug::LogError(MissingTableFunction("SendEnterFB"));
    return;
  }
  function.Call(fbType, chapIndex, dungeonIndex);
}

void DevHelper::SendLeaveFB() {
  luabind::LuaFunction function = RequireLuaManager("SendLeaveFB").GetFunction("DevHelper.SendLeaveFB");
  if (!function.valid()) {
    engine::Debug::LogError(MissingTableFunction("SendLeaveFB"));
    return;
  }
  function.Call();
}

void DevHelper::OnEnterRoom(const std::string& type, const std::string& room) {
  luabind::LuaFunction function = RequireLuaManager("OnEnterRoom").GetFunction("DevHelper.OnEnterRoom");
  if (!function.valid()) {
    engine::Debug::LogError(MissingTableFunction("OnEnterRoom"));
    return;
  }
  function.Call(type, room);
}

void DevHelper::SendTestPathFinding(const engine::Vector2& start, const engine::Vector2& dest) {
  luabind::LuaFunction function =
      RequireLuaManager("SendTestPathFinding").GetFunction("DevHelper.SendTestPathFinding");
  // A missing function is passed over without a log entry here, while the other commands report
  // it.
  if (function.valid()) function.Call(start, dest);
}

void DevHelper::BeginTimeSample() { recordTimes.push_back(engine::Time::realtimeSinceStartup()); }

// Takes the newest start off the stack, so samples nest. With starts at 10 s and 12 s, an end at
// 13 s returns 1 and a further end at 15 s returns 5.
float DevHelper::EndTimeSample() {
  // Calling back() or pop_back() on an empty vector is undefined, so an unmatched end has to leave
  // here.
  if (recordTimes.empty()) {
    engine::Debug::LogError("DevHelper::EndTimeSample error!there is no BeginTimeSample to end");
    return 0;
  }
  float start = recordTimes.back();
  recordTimes.pop_back();
  return engine::Time::realtimeSinceStartup() - start;
}

namespace {

void RegisterDevHelper(luabind::ClassRegistry& registry) {
  registry.Class<DevHelper>("Vesk.DevHelper")
      .Function("Singleton", [] { return DevHelper::Singleton(); })
      .StaticReadOnly("IsExisted", [] { return DevHelper::IsExisted(); })
      .Method("SendGM", &DevHelper::SendGM)
      .Method("EnterFB", &DevHelper::EnterFB)
      .Method("SendLeaveFB", &DevHelper::SendLeaveFB)
      .Method("OnEnterRoom", &DevHelper::OnEnterRoom)
      .Method("SendTestPathFinding", &DevHelper::SendTestPathFinding)
      .Method("CallTableFunc", &DevHelper::CallTableFunc)
      .Method("BeginTimeSample", &DevHelper::BeginTimeSample)
      .Method("EndTimeSample", &DevHelper::EndTimeSample)
      .Property(
          "LogMode", [](DevHelper& helper) { return helper.LogMode; },
          [](DevHelper& helper, int32_t mode) { helper.LogMode = mode; })
      .Property(
          "ProfilerSample", [](DevHelper& helper) { return helper.ProfilerSample; },
          [](DevHelper& helper, bool sample) { helper.ProfilerSample = sample; });
}

// Initialised for its side effect: the class enters the host's registry without an explicit call.
const bool kRegistered = [] {
  RegisterDevHelper(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace
}  // namespace Vesk
