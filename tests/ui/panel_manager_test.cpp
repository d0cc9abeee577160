// The panel manager's UI camera transform and root: from its UI camera, else from the object tagged
// "GuiCamera", found once and kept.
#include "ui/panel_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace Vesk {
namespace {

class PanelManagerTest : public engine_testing::EngineTest {
 protected:
  // "name" with a child "name Camera" that has a camera.
  static engine::Camera* CameraUnder(const char* rootName, const char* tag = "Untagged") {
    engine::GameObject* root = engine::GameObject::Create(rootName);
    engine::GameObject* camera = engine::GameObject::Create(std::string(rootName) + " Camera");
    // The parent is what Root answers with, so the camera must hang below it before a test asks.
    camera->transform()->SetParent(root->transform());
    // With the default tag the camera can't be found by tag and serves only when it is assigned as
    // uiCamera.
    camera->set_tag(tag);
    return camera->AddComponent<engine::Camera>();
  }
  void SetUp() override {
    EngineTest::SetUp();
    manager = engine::GameObject::Create("Manager")->AddComponent<PanelManager>();
  }

  PanelManager* manager = nullptr;
};

TEST_F(PanelManagerTest, TheUiCameraComesBeforeTheTaggedObjectAndIsKept) {
  // The tagged camera exists throughout the test, so a manager that looked at the tag first would
  // answer "Tagged Root" here.
  CameraUnder("Tagged Root", PanelManager::kGuiCameraTag);
  manager->uiCamera = CameraUnder("UI Root");
  ASSERT_NE(manager->Parent(), nullptr);
  EXPECT_EQ(manager->Parent()->gameObject()->name(), "UI Root Camera");
  EXPECT_EQ(manager->Root()->gameObject()->name(), "UI Root");
  // With the reference gone, a second lookup could only reach the tagged camera. Still getting "UI
  // Root" shows that the first result was kept.
  manager->uiCamera.reset();
  EXPECT_EQ(manager->Root()->gameObject()->name(), "UI Root") << "found once";
}

TEST_F(PanelManagerTest, WithoutAUiCameraTheTaggedObjectServes) {
  // Asking before any camera exists must not fix the empty answer, since the same manager is asked
  // again below.
  EXPECT_EQ(manager->Parent(), nullptr);
  EXPECT_EQ(manager->Root(), nullptr);
  engine::Camera* tagged = CameraUnder("Tagged Root", PanelManager::kGuiCameraTag);
  EXPECT_EQ(manager->Parent(), tagged->transform()) << "looked for again while none was found";
  EXPECT_EQ(manager->Root()->gameObject()->name(), "Tagged Root");
  // The camera's transform stays known, but the root is read from its current parent: it was
  // "Tagged Root" a moment ago and is null once the camera is detached.
  tagged->transform()->SetParent(nullptr);
  EXPECT_EQ(manager->Root(), nullptr) << "a UI camera at the top has no root";
}

}  // namespace
}  // namespace Vesk
