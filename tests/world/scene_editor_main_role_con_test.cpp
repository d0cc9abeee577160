// The scene editor's preview walker on a navigation mesh, driven by injected touches on its stick:
// the knob follows the touch within its radius, walking starts at a 10-unit offset and sets the
// animator's "state", the camera keeps its offset, and a pointer press marks the mesh below it.
#include "world/scene_editor_main_role_con.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/anim_testing.h"
#include "engine/core/application.h"
#include "engine/core/console.h"
#include "engine/core/math/mathf.h"
#include "engine/core/math/vector3_near.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_data.h"
#include "widgets/ui_event_listener.h"
#include "widgets/ui_scene_fixture.h"
#include "widgets/ui_widget.h"

namespace {

using engine::TouchPhase;
using widgets_testing::TouchFrame;

// A 100 × 100 floor round the origin, the role on it, a main camera 30 above and 10 behind looking
// 60 degrees down, and the stick (a 300-pixel square at (-700, -300)) with its knob at the same place.
class WalkerTest : public widgets_testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    floor = engine::NavMesh::AddNavMeshData(std::make_shared<engine::NavMeshData>(
        std::vector<engine::Vector3>{{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}},
        std::vector<int>{0, 2, 1, 0, 3, 2}));
    engine::GameObject* role = engine::GameObject::Create("Role");
    agent = role->AddComponent<engine::NavMeshAgent>();
    animator = role->AddComponent<engine::Animator>();
    // The parameter defaults to 5, a value the walker is not expected to set, so reading 0 later
    // proves that the walker wrote the idle state itself.
    animator->set_runtimeAnimatorController(anim_testing::MakeController(
        R"("parameters": [{"name": "state", "type": "int", "default": 5}], "states": [{"name": "Idle"}])"));
    camera = engine::GameObject::Create("Main Camera");
    camera->set_tag("MainCamera");
    camera->AddComponent<engine::Camera>();
    camera->transform()->set_position({0, 30, -10});
    camera->transform()->set_eulerAngles({60, 0, 0});
    auto* stick = widgets_testing::AddWidget<widgets::UIWidget>(root, "Stick", 1, {-700, -300, 0}, 300, 300);
    widgets_testing::Clickable(stick);
    knob = widgets_testing::Child(root, "Knob", {-700, -300, 0})->transform();

    engine::GameObject* holder = engine::GameObject::Create("Walker");
    // The holder stays inactive until the walker's fields are filled in, so that the component
    // wakes with its camera, listener, knob and root already set.
    holder->SetActive(false);
    walker = holder->AddComponent<SceneEditorMainRoleCon>();
    walker->height = 35.0f;
    walker->m_Camera = camera->transform();
    walker->m_Listener = UIEventListener::Get(stick->gameObject());
    walker->m_StickShow = knob;
    walker->m_Root = root->transform();
    holder->SetActive(true);
    TouchFrame(TouchPhase::Stationary, 0, 0, 9);
    engine::Input::SetTouches({});
  }
  engine::Vector3 RolePosition() const { return agent->transform()->position(); }

  std::shared_ptr<void> floor;
  engine::NavMeshAgent* agent = nullptr;
  engine::Animator* animator = nullptr;
  engine::GameObject* camera = nullptr;
  engine::Transform* knob = nullptr;
  SceneEditorMainRoleCon* walker = nullptr;
};

// Follows one touch through its life: a small offset that moves just the knob, a drag beyond the
// radius, a steady walk, and the release. The steps build on each other, so their order matters.
TEST_F(WalkerTest, TheKnobWalksTheRoleFromTenUnitsOnWithinItsRadiusAndTheCameraFollows) {
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);
  EXPECT_EQ(animator->GetInteger("state"), 0);

  // The stick's centre is at x -700, so this touch is 5 units off: the knob follows it, but the
  // role stays where it is.
  TouchFrame(TouchPhase::Began, -695, -300);
  TouchFrame(TouchPhase::Stationary, -695, -300);
  engine_testing::ExpectNear(knob->localPosition(), {-695, -300, 0});
  EXPECT_FALSE(walker->IsMoving()) << "5 units is below the threshold";
  engine_testing::ExpectNear(RolePosition(), {0, 0, 0});

  // The touch is 300 units right of the centre, and the knob stops at -600, which makes its radius
  // 100.
  TouchFrame(TouchPhase::Moved, -400, -300);
  engine_testing::ExpectNear(knob->localPosition(), {-600, -300, 0});
  TouchFrame(TouchPhase::Moved, -700, -200);
  TouchFrame(TouchPhase::Stationary, -700, -200);
  engine_testing::ExpectNear(knob->localPosition(), {-700, -200, 0});
  // Taken once the walk upwards is under way, so that the distance below covers exactly the five
  // frames of the loop: 5 frames at 10 units a second and 0.02 seconds each make 1 unit.
  const engine::Vector3 before = RolePosition();
  for (int i = 0; i < 5; ++i) TouchFrame(TouchPhase::Stationary, -700, -200);
  EXPECT_TRUE(walker->IsMoving());
  EXPECT_EQ(animator->GetInteger("state"), 1);
  EXPECT_NEAR(RolePosition().z - before.z, 5 * 10 * 0.02f, 1e-3)
      << "up the screen is +z under a camera of yaw 0";
  // The role began at the origin, so the camera's starting position is also the offset it has to
  // keep.
  engine_testing::ExpectNear(camera->transform()->position(), RolePosition() + engine::Vector3(0, 30, -10));
  engine_testing::ExpectNear(agent->transform()->forward(), {0, 0, 1});

  TouchFrame(TouchPhase::Ended, -700, -200);
  // After the Ended frame the touch list is emptied and one more frame is run, after which the
  // knob must be back at the centre and the animator idle.
  engine::Input::SetTouches({});
  Step(0.02);
  engine_testing::ExpectNear(knob->localPosition(), {-700, -300, 0});
  EXPECT_FALSE(walker->IsMoving());
  EXPECT_EQ(animator->GetInteger("state"), 0);
}

TEST_F(WalkerTest, APointerPressMarksTheMeshPointBelowWithADebugLine) {
  // With the camera at z -10, 30 above the floor and looking 60 degrees down, the centre ray lands
  // 17.32 ahead, so the mark is expected near z 7.32.
  const engine::Vector3 cameraAt = camera->transform()->position();
  engine::Input::SetMousePosition({960, 540, 0});
  engine::Input::PressMouseButton(0);
  Step(0.02);
  // The view's centre meets the floor 30 / tan 60° ahead of the camera.
  engine_testing::ExpectNear(walker->touchPos,
                             {0, 0, cameraAt.z + 30.0f / std::tan(engine::Mathf::Deg2Rad * 60.0f)});
  const std::vector<engine::Debug::Line> lines = engine::Debug::lines();
  ASSERT_EQ(lines.size(), 1u);
  engine_testing::ExpectNear(lines[0].start, walker->ray.origin);
  // The origin is compared by distance, since the near plane lies a little in front of the
  // camera's own position.
  EXPECT_LT((walker->ray.origin - cameraAt).magnitude(), 0.5f) << "the ray starts at the camera's near plane";
  engine_testing::ExpectNear(lines[0].end, walker->touchPos);
  // The release lets the press further down count as a new one.
  engine::Input::ReleaseMouseButton(0);
  Step(0.02);
  EXPECT_TRUE(engine::Debug::lines().empty()) << "the lines of one frame";

  walker->height = 80.0f;  // the plane lies 50 below the floor, beyond the 10-unit snap
  engine::Input::PressMouseButton(0);
  Step(0.02);
  // When no mesh point is close enough, the mark becomes zero and does not keep the earlier point
  // near z 7.32.
  engine_testing::ExpectNear(walker->touchPos, {0, 0, 0});
}

TEST_F(WalkerTest, WithoutAnyAgentItLogsAndSkipsWalking) {
  engine::GameObject* holder = engine::GameObject::Create("Lonely");
  holder->SetActive(false);
  agent->set_enabled(false);
  // The component is added while its object is inactive, so its search for an agent waits until
  // the role has been destroyed on the next line.
  SceneEditorMainRoleCon* lonely = holder->AddComponent<SceneEditorMainRoleCon>();
  engine::Object::DestroyImmediate(agent->gameObject());
  holder->SetActive(true);
  // Two frames are run, so that a walker without an agent is shown to get through repeated
  // updates, not just its first.
  Step(0.02);
  Step(0.02);
  EXPECT_TRUE(capture->Contains("ERROR!Can't find MainRole"));
  EXPECT_FALSE(lonely->IsMoving());
}

}  // namespace
