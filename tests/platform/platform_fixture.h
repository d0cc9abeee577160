#pragma once

#include <gtest/gtest.h>

#include <lua.hpp>

#include <string>
#include <vector>

#include "base/host_config.h"
#include "device/simulated_device.h"
#include "engine/core/main_thread.h"
#include "luabridge/lua_manager_fixture.h"
#include "platform/to_main_thread.h"

namespace platform_testing {

// A started Lua manager, the main-thread queue's host and a plain simulated device that does not
// answer by itself. Lua gets `assertMain()`, which fails off the main thread, and `deviceCalls()`,
// the length of the device's call log.
class PlatformLuaTest : public luabridge_testing::LuaManagerTest {
 protected:
  void SetUp() override {
    LuaManagerTest::SetUp();
    base::HostConfig::Current().Clear();
    device.Reset();
    device.SetAutoAnswers(false);
    Halcyra::ToMainThread::CreateHostObject();
    lua_State* L = manager->lua()->L();
    lua_pushcfunction(L, [](lua_State* state) -> int {
      if (!engine::IsMainThread() || device::SimulatedDevice::IsDeviceThread()) {
        return luaL_error(state, "Lua was called off the main thread");
      }
      return 0;
    });
    lua_setglobal(L, "assertMain");
    lua_pushcfunction(L, [](lua_State* state) -> int {
      lua_pushnumber(state, static_cast<lua_Number>(device::SimulatedDevice::Instance().callLog().size()));
      return 1;
    });
    lua_setglobal(L, "deviceCalls");
  }
  void TearDown() override {
    Step();  // what is still queued runs while this test's state is open
    device.Reset();
    base::HostConfig::Current().Clear();
    LuaManagerTest::TearDown();
  }

  // The calls in the device's log, as "method(arguments)" for the calls to `own` and
  // "Class@n.method(arguments)" for others, without the package in names; each asserted to have come
  // from the main thread.
  std::vector<std::string> Calls(const std::string& package, const std::string& own) const {
    std::vector<std::string> calls;
    for (const device::NativeCall& call : device.callLog()) {
      EXPECT_EQ(call.thread, "main") << call.target << " " << call.method;
      std::string target =
          call.target.rfind(package, 0) == 0 ? call.target.substr(package.size()) : call.target;
      std::string text = target.rfind(own, 0) == 0 ? "" : target + ".";
      text += call.method + "(";
      for (std::size_t i = 0; i < call.arguments.size(); ++i) {
        std::string argument = call.arguments[i];
        if (argument.rfind(package, 0) == 0) argument = argument.substr(package.size());
        text += (i ? ", " : "") + argument;
      }
      calls.push_back(text + ")");
    }
    return calls;
  }

  device::SimulatedDevice& device = device::SimulatedDevice::Instance();
};

}  // namespace platform_testing
