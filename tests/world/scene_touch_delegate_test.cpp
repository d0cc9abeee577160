// Scene touches from the primary pointer, through a real main camera looking down at the ground.
#include "world/scene_touch_delegate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"

namespace Vesk {
namespace {

// The screen is 1920 x 1080; the camera 10 units above (3, 0, 5) sees about 93 pixels per unit.
const engine::Vector3 kCentre{960.0f, 540.0f, 0.0f};

class SceneTouchDelegateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Instance().Reset();
    engine::Input::Reset();
    camera = engine::GameObject::Create("Main Camera");
    camera->set_tag("MainCamera");
    camera->transform()->set_position({3.0f, 10.0f, 5.0f});
    camera->transform()->set_eulerAngles({90.0f, 0.0f, 0.0f});
    camera->AddComponent<engine::Camera>();
    touch().SetTouchHandlers([this](const engine::Vector3& p) { Note("up", p); },
                             [this](const engine::Vector3& p) { Note("down", p); },
                             [this](const engine::Vector3& p) { Note("move", p); });
    engine::Input::SetMousePosition(kCentre);
  }
  void TearDown() override {
    touch().SetTouchHandlers(nullptr, nullptr, nullptr);
    engine::Input::Reset();
    engine::Engine::Instance().Reset();
  }

  static SceneTouchDelegate& touch() { return SceneTouchDelegate::Singleton(); }
  void Note(const char* what, const engine::Vector3& p) {
    events.push_back(std::string(what) + " " + std::to_string(static_cast<int>(std::lround(p.x))) + "," +
                     std::to_string(static_cast<int>(std::lround(p.z))));
  }
  // One frame: latches the injected input and runs the dispatcher, as the game manager does.
  void Frame() {
    engine::Input::BeginFrame();
    touch().Update();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  engine::GameObject* camera = nullptr;
  std::vector<std::string> events;
};

TEST_F(SceneTouchDelegateTest, PressMoveAndReleaseOverTheScene) {
  engine::Input::PressMouseButton(0);
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"down 3,5"}));
  EXPECT_TRUE(touch().isTouch());

  Frames(16);
  EXPECT_EQ(events.size(), 1u) << "holding still sends no move";

  engine::Input::SetMousePosition({kCentre.x + 300.0f, kCentre.y, 0.0f});
  Frames(7);
  EXPECT_EQ(events.size(), 1u) << "moves are checked every eighth frame";
  Frame();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].rfind("move ", 0), 0u);

  engine::Input::ReleaseMouseButton(0);
  Frame();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[2].rfind("up ", 0), 0u);
  EXPECT_FALSE(touch().isTouch());
}

TEST_F(SceneTouchDelegateTest, WithoutAMainCameraNothingIsTouched) {
  engine::Input::PressMouseButton(0);
  Frame();
  ASSERT_EQ(events.size(), 1u);

  engine::Object::DestroyImmediate(camera);
  engine::Input::ReleaseMouseButton(0);
  Frame();
  EXPECT_EQ(events.size(), 1u) << "a release that touches nothing sends no up";
  EXPECT_TRUE(touch().isTouch()) << "and the touch stays open";

  engine::Input::PressMouseButton(0);
  Frame();
  EXPECT_EQ(events.size(), 1u);
  engine::Input::ReleaseMouseButton(0);
  Frame();
}

}  // namespace
}  // namespace Vesk
