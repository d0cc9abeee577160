#pragma once

#include <lua.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/engine_fixture.h"
#include "foundation/scheduler.h"
#include "luabind/class_registry.h"
#include "luabind/lua_state.h"
#include "peers/http_test_server.h"
#include "support/bounded_wait.h"
#include "support/lua_eval.h"
#include "support/temp_dir.h"

namespace http_testing {

// A reset engine with the scheduler object, a real Lua state with the host's classes, a temporary
// folder and a loopback HTTP server. Scripts record what their callbacks saw in the table `seen`.
class HttpLuaTest : public engine_testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Halcyra::Scheduler::CreateSchedulerObject();
    state = std::make_unique<luabind::LuaState>();
    state->Publish(luabind::ClassRegistry::Instance());
    state->Start();
    Run("seen = {} function see(text) seen[#seen + 1] = text end");
  }
  void TearDown() override {
    state.reset();
    EngineTest::TearDown();
  }

  void Run(const std::string& chunk) { state->DoString(chunk); }
  void SetGlobal(const std::string& name, const std::string& value) {
    lua_pushlstring(state->L(), value.data(), value.size());
    lua_setglobal(state->L(), name.c_str());
  }
  std::string Eval(const std::string& expression) {
    return testing_support::EvalToString(*state, expression);
  }
  // Drives frames until the condition holds; the bound of real time only stops a broken test.
  bool StepUntil(const std::string& condition, double frameSeconds = 0.02) {
    return testing_support::StepUntil([&] { return Eval(condition) == "true"; }, [&] { Step(frameSeconds); },
                                      std::chrono::seconds(20), std::chrono::milliseconds(1));
  }
  // Waits in real time, without frames, until the condition holds (the bound only stops a broken test).
  static bool WaitUntil(const std::function<bool()>& condition) {
    return testing_support::WaitUntil(condition, std::chrono::seconds(20), std::chrono::milliseconds(1));
  }
  // Drives the given number of frames.
  void StepFrames(int frames, double frameSeconds = 0.02) {
    for (int i = 0; i < frames; ++i) {
      Step(frameSeconds);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  std::string Seen() { return Eval("table.concat(seen, ';')"); }

  std::unique_ptr<luabind::LuaState> state;
  testing_support::TempDir dir;
  testing_peers::HttpTestServer server;
};

}  // namespace http_testing
