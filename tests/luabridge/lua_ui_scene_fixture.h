#pragma once

#include <string>

#include "engine/core/input.h"
#include "luabridge/lua_manager_fixture.h"
#include "widgets/ui_scene_fixture.h"

namespace luabridge_testing {

// A started Lua manager over the UI scene of widgets_testing, without input. Scripts note what they
// hear with log(text), taken with Heard(), and the handle pool's reports reach `reports` through
// logError; G is BrumelFramework.GameObjectToLua.
class LuaUISceneTest : public LuaManagerTest {
 protected:
  void SetUp() override {
    LuaManagerTest::SetUp();
    engine::Input::Reset();
    scene_ = widgets_testing::BuildUIScene();
    Run(R"lua(
      G = BrumelFramework.GameObjectToLua
      heard, reports = {}, {}
      function logError(text) reports[#reports + 1] = text end
      function log(text) heard[#heard + 1] = text end
    )lua");
  }
  void TearDown() override {
    engine::Input::Reset();
    LuaManagerTest::TearDown();
  }

  // What was logged since the last call, joined by "|".
  std::string Heard() {
    const std::string heard = Eval("table.concat(heard, '|')");
    Run("heard = {}");
    return heard;
  }
  // The component of the kind on the object, by component handle under the Lua name; the object's
  // handle goes under name .. "Obj".
  void PublishCom(const std::string& name, engine::GameObject* object, int kind) {
    Publish(name + "Obj", object);
    Run(name + " = G.GetComponent(" + name + "Obj, " + std::to_string(kind) + ")");
  }

  widgets_testing::UIScene scene_;
};

}  // namespace luabridge_testing
