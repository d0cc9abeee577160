// test-labels: threads
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/core/math/vector3.h"
#include "luabind/lua_function.h"
#include "luabind/lua_looper.h"
#include "lua_fixture.h"

namespace {

using luabind::LuaFunction;

LuaFunction kept;

class FunctionReferenceTest : public luabind_testing::LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    registry.StaticClass("Test.Refs").Function("Keep", [](const LuaFunction& function) { kept = function; });
    Open();
  }
  void TearDown() override {
    kept = nullptr;
    LuaTest::TearDown();
  }

  void AttachLooper() {
    auto* looper = engine::GameObject::Create("looper")->AddComponent<luabind::LuaLooper>();
    looper->SetState(*state);
  }
};

TEST_F(FunctionReferenceTest, CallsPassValuesAndReturnTheFirstResultInHostForm) {
  Run("Test.Refs.Keep(function(a, b) last = a .. b; return Vector3.New(1, 2, 3) end)");
  kept.Call(std::string("x"), 5);
  EXPECT_EQ(Eval("last"), "x5");
  engine::Vector3 v = kept.Invoke<engine::Vector3>(std::string("y"), 1);
  EXPECT_EQ(v.z, 3.0f);
  Run("Test.Refs.Keep(function() return {x = 'not a number'} end)");
  EXPECT_THROW(kept.Invoke<engine::Vector3>(), luabind::ArgumentError);
  Run("Test.Refs.Keep(function() return 'text' end)");
  EXPECT_THROW(kept.Invoke<engine::Vector3>(), luabind::LuaError);
  EXPECT_EQ(lua_gettop(state->L()), 0);
  Run("Test.Refs.Keep(nil)");
  EXPECT_TRUE(kept == nullptr);
}

TEST_F(FunctionReferenceTest, AVectorResultReadsAsZeroWhenItIsNoVectorOrTheCallFails) {
  Run("Test.Refs.Keep(function() return Vector3.New(1, 2, 3) end)");
  EXPECT_EQ(luabind::InvokeForVector3(kept).y, 2.0f);
  const char* notVectors[] = {"return 'text'", "return {x = 'no'}", "return nil", "error('broken')"};
  for (const char* body : notVectors) {
    Run(std::string("Test.Refs.Keep(function() ") + body + " end)");
    EXPECT_EQ(luabind::InvokeForVector3(kept), engine::Vector3::zero) << body;
    EXPECT_EQ(lua_gettop(state->L()), 0) << body;
  }
  EXPECT_TRUE(capture->Contains("broken"));
  EXPECT_EQ(luabind::InvokeForVector3(LuaFunction()), engine::Vector3::zero);
}

TEST_F(FunctionReferenceTest, AnErrorBecomesAHostExceptionWithTheTraceback) {
  Run("Test.Refs.Keep(function() local t = nil; return t.x end)");
  try {
    kept.Call();
    FAIL() << "no exception";
  } catch (const luabind::LuaError& error) {
    std::string text = error.what();
    EXPECT_NE(text.find("attempt to index"), std::string::npos) << text;
    EXPECT_NE(text.find("stack traceback"), std::string::npos) << text;
  }
  EXPECT_EQ(lua_gettop(state->L()), 0);
}

TEST_F(FunctionReferenceTest, ADropOnAnotherThreadIsFreedOnTheMainThreadAtTheNextFrame) {
  AttachLooper();
  Step();
  Run("Test.Refs.Keep(function() end)");
  LuaFunction copy = kept;
  kept = nullptr;
  EXPECT_EQ(state->droppedReferenceCount(), 0u) << "a copy still holds it";
  std::thread holder([moved = std::move(copy)]() mutable { moved = nullptr; });
  holder.join();
  EXPECT_EQ(state->droppedReferenceCount(), 1u);
  Step();
  EXPECT_EQ(state->droppedReferenceCount(), 0u);
}

TEST_F(FunctionReferenceTest, AfterCloseEveryReferenceIsNullAndCallsDoNothing) {
  Run("Test.Refs.Keep(function() return 4 end)");
  LuaFunction other = kept;
  EXPECT_EQ(kept.Invoke<int>(), 4);
  state->Close();
  EXPECT_TRUE(kept == nullptr);
  EXPECT_FALSE(other);
  kept.Call();
  EXPECT_EQ(kept.Invoke<int>(), 0);
  std::thread dropper([&other] { other = nullptr; });
  dropper.join();
  EXPECT_EQ(state->droppedReferenceCount(), 0u);
}

}  // namespace
