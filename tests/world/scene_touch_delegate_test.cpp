// Scene touch from C++ and a real Lua state: its initial mask without layer names, a failing handler,
// the interface test without a panel manager, and a hit at the world origin. The scripts' own view of
// touches over built content is in scene_services_test.
#include "world/scene_touch_delegate.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "luabridge/lua_manager_fixture.h"
#include "widgets/ui_scene_fixture.h"
#include "widgets/ui_widget.h"
#include "world/scene_data_holder.h"

namespace Vesk {
namespace {

// An orthographic main camera 20 units above (3, 0, 5) looking down, 108 pixels a unit, over a ground
// box whose top is at y = 0 around the origin, on layer 0, which the touch mask is set to.
class SceneTouchDelegateTest : public luabridge_testing::LuaManagerTest {
 protected:
  void SetUp() override {
    LuaManagerTest::SetUp();
    // The first test's set-up makes the delegate in this program, with no layer named yet.
    static const int32_t firstMask = SceneTouchDelegate::Singleton()->TouchLayerMask();
    initialMask = firstMask;
    engine::Input::Reset();
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->set_tag("MainCamera");
    camera->transform()->set_position({3, 20, 5});
    camera->transform()->set_eulerAngles({90, 0, 0});
    auto* view = camera->AddComponent<engine::Camera>();
    view->orthographic = true;
    view->orthographicSize = 5;
    holder = engine::GameObject::Create("SceneData")->AddComponent<SceneDataHolder>();
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->transform()->set_position({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {40, 1, 40};
    Run(R"(
      touch = Vesk.SceneTouchDelegate
      events = {}
      local function r(v) return math.floor(v * 100 + 0.5) / 100 end
      local function note(kind)
        return function(p) events[#events + 1] = string.format('%s %g,%g,%g', kind, r(p.x), r(p.y), r(p.z)) end
      end
      touch.RegisterLuaEvent(note('up'), note('down'), note('move'))
      touch.Singleton().TouchLayerMask = 1
    )");
  }
  void TearDown() override {
    if (SceneTouchDelegate::Singleton()->isTouch()) Tap(4, 5, false, true);  // close it for the next test
    Run("touch.RegisterLuaEvent(nil, nil, nil)");
    engine::Input::Reset();
    LuaManagerTest::TearDown();
  }

  // A frame with the pointer over world (x, z), pressing and releasing as asked, then the touch step the
  // game manager would run in it.
  void Tap(float x, float z, bool press, bool release) {
    engine::Input::SetMousePosition({960 + (x - 3) * 108, 540 + (z - 5) * 108, 0});
    if (press) engine::Input::PressMouseButton(0);
    if (release) engine::Input::ReleaseMouseButton(0);
    Step();
    SceneTouchDelegate::Singleton()->Update();
  }
  std::string Events() { return Eval("table.concat(events, '; ')"); }

  SceneDataHolder* holder = nullptr;
  int32_t initialMask = -1;
};

TEST_F(SceneTouchDelegateTest, WithoutLayerNamesTheInitialMaskIsEmptyAndNothingIsHit) {
  EXPECT_EQ(initialMask, 0) << "layers 13 and 14 have no names here";
  Run("touch.Singleton().TouchLayerMask = 0");
  Tap(4, 5, true, false);
  EXPECT_EQ(Events(), "");
  EXPECT_EQ(Eval("touch.Singleton().TouchedObject"), "nil");
}

TEST_F(SceneTouchDelegateTest, AFailingHandlerIsLoggedAndTheTouchStillOpens) {
  Run("touch.RegisterLuaEvent(nil, function() error('handler broke') end, nil)");
  Tap(4, 5, true, false);
  EXPECT_TRUE(SceneTouchDelegate::Singleton()->isTouch());
  EXPECT_TRUE(capture->Contains("handler broke"));
  EXPECT_EQ(SceneTouchDelegate::Singleton()->ShowTouchPos(), (engine::Vector3{4, 0, 5}));
}

TEST_F(SceneTouchDelegateTest, WithoutAPanelManagerAnyHoveredObjectIsInterface) {
  const widgets_testing::UIScene ui = widgets_testing::BuildUIScene();
  ui.uiCamera->GetComponent<engine::Camera>()->cullingMask = 1 << 5;
  ui.root->set_layer(5);
  ui.root->AddComponent<engine::BoxCollider>()->size = {1920, 1080, 0};
  Tap(4, 5, true, true);
  EXPECT_EQ(Events(), "") << "the root itself counts as interface while no root name is known";
  EXPECT_EQ(widgets::UICamera::hoveredObject(), ui.root);
  engine::Object::DestroyImmediate(ui.root);
  Tap(4, 5, true, false);
  EXPECT_EQ(Events(), "down 4,0,5");
}

TEST_F(SceneTouchDelegateTest, AHitAtTheWorldOriginCountsAsAMiss) {
  Tap(0, 0, true, true);
  EXPECT_EQ(Events(), "");
  EXPECT_FALSE(SceneTouchDelegate::Singleton()->isTouch());
  EXPECT_EQ(SceneTouchDelegate::Singleton()->TouchedObject()->name(), "Ground") << "though it hit the ground";
  Tap(1, 0, true, false);
  EXPECT_EQ(Events(), "down 1,0,0");
}

}  // namespace
}  // namespace Vesk
