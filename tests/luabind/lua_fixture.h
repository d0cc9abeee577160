#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine_fixture.h"
#include "luabind/class_registry.h"
#include "luabind/lua_error.h"
#include "luabind/lua_state.h"
#include "support/lua_eval.h"

namespace luabind_testing {

// A fresh engine and a started Lua state over a registry of the test's own.
class LuaTest : public engine_testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    state = std::make_unique<luabind::LuaState>();
  }
  void TearDown() override {
    state.reset();
    EngineTest::TearDown();
  }

  // Publishes the registry and runs the runtime script.
  void Open() {
    state->Publish(registry);
    state->Start();
  }

  void Run(const std::string& chunk) { state->DoString(chunk); }

  // The Lua error text of a chunk that must fail.
  std::string ErrorOf(const std::string& chunk) {
    try {
      state->DoString(chunk);
    } catch (const luabind::LuaError& error) {
      return error.what();
    }
    ADD_FAILURE() << "no error from: " << chunk;
    return {};
  }

  // The value of a Lua expression as a string (tostring).
  std::string Eval(const std::string& expression) {
    return testing_support::EvalToString(*state, expression);
  }

  luabind::ClassRegistry registry;
  std::unique_ptr<luabind::LuaState> state;
};

}  // namespace luabind_testing
