// The follow and transform-sync behaviours on the manual clock: the spinner, the billboard, the copier and
// the locker, and the widget follow-target with its screen check on the framework scheduler; the facades
// driven from Lua.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/math/quaternion.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "foundation/scheduler.h"
#include "luabridge/face_to_camera.h"
#include "luabridge/lua_manager_fixture.h"
#include "luabridge/round_rotation.h"
#include "luabridge/transform_by_target.h"
#include "luabridge/transform_locker.h"
#include "luabridge/widget_follow_target.h"
#include "widgets/ui_camera.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Fifty frames make one second, which the rotation test and the screen check below rely on.
constexpr double kFrame = 0.02;

// Compares each axis on its own and prints both vectors on failure. A NaN coordinate fails,
// because no comparison with NaN is true.
testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
      std::fabs(actual.z - expected.z) <= tolerance) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                     << ") is not near (" << expected.x << ", " << expected.y << ", "
                                     << expected.z << ")";
}

// Adds the framework scheduler and the facade helpers to the Lua host, and moves the manual clock
// on in equal frames. The tests set behaviours up from C++ or Lua, run some frames and read the
// transforms.
class FollowBehavioursTest : public luabridge_testing::LuaManagerTest {
 protected:
  void SetUp() override {
    LuaManagerTest::SetUp();
    // The follow target's screen check runs on this scheduler, so it has to exist before a
    // follower is added.
    Halcyra::Scheduler::CreateSchedulerObject();
    Run(luabridge_testing::kFacadePrelude);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Step(kFrame);
  }
  // Runs an expression through the prelude's try. Several results come back joined with commas,
  // and an error comes back as text beginning with fail, so that failures can be compared like
  // values.
  std::string Try(const std::string& expression) {
    return Eval("try(function() return " + expression + " end)");
  }

  static engine::Camera* AddCamera(const std::string& name, Vector3 position, bool main) {
    GameObject* object = GameObject::Create(name);
    object->transform()->set_position(position);
    // The tag is set before the camera component is added, so the camera counts as the main camera
    // from the start.
    if (main) object->set_tag(engine::Camera::kMainCameraTag);
    return object->AddComponent<engine::Camera>();
  }
};

// The speed is 360 / during degrees a second: 3 gives 120, 1.5 gives 240 and -6 gives -60. Invert
// flips the sign. An axis number outside the three known ones turns nothing.
TEST_F(FollowBehavioursTest, RoundRotationTurnsAboutItsOwnAxisAFullTurnEveryDuringSeconds) {
  struct Case {
    float during;
    bool invert;
    int axis;
    Quaternion start;
    Quaternion afterOneSecond;
  };
  // Starting tilted tells the object's own axis from its parent's: the expected turn is multiplied
  // on the right of the tilt, which makes it a turn about the object's own x axis.
  const Quaternion tilted = Quaternion::Euler(0, 0, 90);
  const Case cases[] = {
      {3, false, 1, Quaternion::identity, Quaternion::AngleAxis(120, Vector3::up)},
      {3, true, 1, Quaternion::identity, Quaternion::AngleAxis(-120, Vector3::up)},
      {1.5f, false, 0, tilted, tilted * Quaternion::AngleAxis(240, Vector3::right)},
      {-6, false, 2, Quaternion::identity, Quaternion::AngleAxis(-60, Vector3::forward)},
      {3, false, 5, tilted, tilted},
      {0, false, 1, tilted, tilted},  // no finite turn: stays put
  };
  std::vector<GameObject*> spinners;
  for (const Case& c : cases) {
    GameObject* object = GameObject::Create("Spinner");
    object->transform()->set_localRotation(c.start);
    auto* spinner = object->AddComponent<BrumelFramework::RoundRotation>();
    spinner->during = c.during;
    spinner->invert = c.invert;
    spinner->axis = static_cast<BrumelFramework::RoundRotation::Axis>(c.axis);
    spinners.push_back(object);
  }
  // Fifty frames of 0.02 seconds add up to the one second the table is written for.
  Frames(50);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Quaternion turned = spinners[i]->transform()->localRotation();
    // Dividing a full turn by a during of 0 has no finite result, so this makes sure that no such
    // value has reached the rotation.
    EXPECT_FALSE(std::isnan(turned.w));
    // The tolerance leaves room for the rounding gathered over fifty small turns.
    EXPECT_LT(Quaternion::Angle(turned, cases[i].afterOneSecond), 0.05f);
  }
}

// The chosen axis is set against the camera's viewing direction, not pointed at the camera's
// position. The camera stands away from the faces and looks elsewhere, so the two would give
// different results.
TEST_F(FollowBehavioursTest, FaceToCameraTurnsTheChosenAxisAgainstTheMainCameraView) {
  engine::Camera* camera = AddCamera("Camera", {0, 5, -10}, true);
  camera->transform()->set_rotation(Quaternion::Euler(30, 45, 0));
  BrumelFramework::FaceToCamera* faces[3];
  // Axis 0 is right, 1 is up and 2 is forward, in the order in which they are checked below.
  for (int axis = 0; axis < 3; ++axis) {
    faces[axis] = GameObject::Create("Face")->AddComponent<BrumelFramework::FaceToCamera>();
    faces[axis]->axis = static_cast<BrumelFramework::FaceToCamera::Axis>(axis);
  }
  GameObject* unturned = GameObject::Create("Unturned");
  // A number that names no axis must leave the rotation as it was.
  unturned->AddComponent<BrumelFramework::FaceToCamera>()->axis =
      static_cast<BrumelFramework::FaceToCamera::Axis>(5);
  Frames(1);
  const Vector3 against = -camera->transform()->forward();
  EXPECT_TRUE(Near(faces[0]->transform()->right(), against));
  EXPECT_TRUE(Near(faces[1]->transform()->up(), against));
  EXPECT_TRUE(Near(faces[2]->transform()->forward(), against));
  EXPECT_EQ(unturned->transform()->rotation(), Quaternion::identity);

  // With its camera gone it takes the main camera again.
  engine::Object::DestroyImmediate(camera->gameObject());
  Frames(1);
  // One frame without any main camera must pass without failure, leaving the reference null until
  // a new camera appears.
  EXPECT_EQ(faces[2]->cameraTran(), nullptr);
  // Created after the faces, to show that they look for a main camera again in later frames and
  // not just once when added.
  engine::Camera* next = AddCamera("Next", {0, 0, 0}, true);
  next->transform()->set_rotation(Quaternion::Euler(0, -90, 0));
  Frames(1);
  EXPECT_TRUE(Near(faces[2]->transform()->forward(), -next->transform()->forward()));
}

// Follows one copier through its switches: each axis of the position, the rotation and the scale
// can be copied separately. The target is read once a frame, so settings made from Lua show only
// after the next one.
TEST_F(FollowBehavioursTest, TransformByTargetCopiesTheSwitchedAxesBeyondItsPrecision) {
  GameObject* hero = GameObject::Create("Hero");
  hero->transform()->set_position({5, 6, 7});
  GameObject* plate = GameObject::Create("Plate");
  plate->transform()->set_position({0, 1, 0});
  Publish("hero", hero);
  Publish("plate", plate);
  Run(R"lua(
    T = BrumelFramework.TransformByTargetToLua
    copier = G.AddComponnent(plate, 32)
    T.SetTarget(copier, hero)
    T.SetSyncPositionY(copier, 0)
    T.SetPositionOffset(copier, Vector3.New(1, 0, -1))
  )lua");
  EXPECT_EQ(plate->transform()->position(), Vector3(0, 1, 0)) << "no copy before the frame";
  // By default position is on for x, while rotation and scale are off; y was switched off just
  // above. SetPositionOffset called without a vector returns the current offset.
  EXPECT_EQ(Try("T.GetSyncPosition(copier), T.GetSyncPositionX(copier), T.GetSyncPositionY(copier), "
                "T.GetSyncRotation(copier), T.GetSyncScale(copier), T.SetPositionOffset(copier)"),
            "1,1,0,0,0,(1,0,-1)");
  Frames(1);
  // The target's x and z plus the offset give 5 + 1 = 6 and 7 - 1 = 6; y is switched off and keeps
  // the plate's own 1.
  EXPECT_TRUE(Near(plate->transform()->position(), {6, 1, 6}));
  EXPECT_EQ(Try("T.SetPositionOffset(copier)"), "(1,0,-1)") << "reading changes nothing";

  // Precision 0.5: a move of 0.4 stays, one of 0.6 is copied.
  Run("T.SetSyncPositionY(copier, 1) T.SetPositionOffset(copier, Vector3.New(0, 0, 0)) "
      "T.SetSyncPositionPrecision(copier, 0.5)");
  EXPECT_EQ(Try("T.GetSyncPositionPrecision(copier), T.GetSyncPositionY(copier)"), "0.5,1");
  Frames(1);
  EXPECT_TRUE(Near(plate->transform()->position(), {5, 6, 7}));
  hero->transform()->set_position({5.4f, 6, 7});
  Frames(1);
  EXPECT_TRUE(Near(plate->transform()->position(), {5, 6, 7}));
  // The precision is measured from the plate, not from the target's last position: this step moves
  // the hero by just 0.2, but the plate still stands at 5 and the gap of 0.6 is over 0.5.
  hero->transform()->set_position({5.6f, 6, 7});
  Frames(1);
  EXPECT_TRUE(Near(plate->transform()->position(), {5.6f, 6, 7}));

  Run("T.SetSyncRotation(copier, 1) T.SetSyncScale(copier, 1) T.SetSyncPositionZ(copier, 0)");
  hero->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
  hero->transform()->set_localScale({2, 2, 2});
  hero->transform()->set_position({9, 9, 9});
  Frames(1);
  // With z switched off the plate keeps the 7 it had copied earlier, while x and y follow to 9.
  EXPECT_TRUE(Near(plate->transform()->position(), {9, 9, 7}));
  EXPECT_LT(Quaternion::Angle(plate->transform()->rotation(), Quaternion::Euler(0, 90, 0)), 0.01f);
  EXPECT_EQ(plate->transform()->localScale(), Vector3(2, 2, 2));

  // No target, and a target handle that names nothing, leave the plate where it is.
  Run("T.SetTarget(copier, 0)");
  hero->transform()->set_position({-1, -1, -1});
  Frames(1);
  EXPECT_TRUE(Near(plate->transform()->position(), {9, 9, 7}));
  // Makes a handle whose slot is empty again. Its report is the first in the list, so setting the
  // target to 0 above was accepted silently.
  Run("stale = G.New() G.DestroyObjHandle(stale) T.SetTarget(copier, stale)");
  EXPECT_EQ(Eval("reports[1]"), "LuaObjectPool::GetTransform get NULL!obj handle=" + Eval("stale"));
  Frames(1);
  EXPECT_TRUE(Near(plate->transform()->position(), {9, 9, 7}));

  // Once the plate's handle is gone, the component handle taken from it resolves to nothing, and
  // the facade raises an error naming that handle.
  Run("G.DestroyObjHandle(plate)");
  EXPECT_EQ(Try("T.SetSyncScale(copier, 0)"),
            "fail:TransformByTargetToLua::SetSyncScale error!com is null!com handle=" + Eval("copier"));
}

// Position, rotation and scale have separate locks. A locked value is written back on the next
// frame, and one that is not locked can be changed freely.
TEST_F(FollowBehavioursTest, TransformLockerPinsOnlyWhatItLocks) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->set_position({10, 0, 0});
  GameObject* pinned = GameObject::Create("Pinned");
  // The local position stays at zero under a parent at x = 10, so world and local locks with the
  // same value give different places.
  pinned->transform()->SetParent(parent->transform(), false);
  auto* locker = pinned->AddComponent<BrumelFramework::TransformLocker>();
  locker->lockScale = true;
  locker->scale = {2, 2, 2};
  Publish("pinned", pinned);
  Run("L = BrumelFramework.TransformLockerToLua locker = G.GetComponent(pinned, 52)");

  pinned->transform()->set_localPosition({1, 2, 3});
  pinned->transform()->set_localScale({5, 5, 5});
  Frames(1);
  EXPECT_EQ(pinned->transform()->localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(pinned->transform()->localPosition(), Vector3(1, 2, 3)) << "position not locked";

  // The setter only stores the angles; the lock stays off until it is switched on below, so this
  // frame must not turn the object.
  Run("L.SetEulerAngles(locker, Vector3.New(0, 90, 0))");
  Frames(1);
  EXPECT_EQ(pinned->transform()->localRotation(), Quaternion::identity) << "rotation not locked yet";
  locker->lockEulerAngles = BrumelFramework::TransformLocker::Type::Local;
  Frames(1);
  EXPECT_TRUE(Near(pinned->transform()->localEulerAngles(), {0, 90, 0}));

  locker->lockPosition = BrumelFramework::TransformLocker::Type::World;
  locker->position = {0, 0, 0};
  Frames(1);
  // World zero under a parent at x = 10 is local -10.
  EXPECT_TRUE(Near(pinned->transform()->localPosition(), {-10, 0, 0}));
  // The stored position is still zero, but it is now read in the parent's space.
  locker->lockPosition = BrumelFramework::TransformLocker::Type::Local;
  Frames(1);
  EXPECT_TRUE(Near(pinned->transform()->localPosition(), {0, 0, 0}));

  Run("G.DestroyObjHandle(pinned)");
  EXPECT_EQ(Try("L.SetEulerAngles(locker, Vector3.New(0, 0, 0))"),
            "fail:TransformLockerToLua::SetEulerAngles error!com is null!com handle=" + Eval("locker"));
}

// A scene camera looking along +z from the origin, a UI camera of orthographic size 2, a hero 10 units
// in front and a name plate that follows it.
class WidgetFollowTargetTest : public FollowBehavioursTest {
 protected:
  // Builds the scene in the order the follower needs: it finds its scene camera and its UI camera
  // when it is added, so both must already exist.
  void SetUp() override {
    FollowBehavioursTest::SetUp();
    sceneCamera = AddCamera("SceneCamera", {0, 0, 0}, true);
    engine::Camera* ui = AddCamera("UICamera", {0, 0, -100}, false);
    ui->orthographic = true;
    ui->orthographicSize = 2;
    ui->gameObject()->AddComponent<widgets::UICamera>();
    hero = GameObject::Create("Hero");
    hero->transform()->set_position({0, 0, 10});
    plate = GameObject::Create("Plate");
    follower = plate->AddComponent<BrumelFramework::WidgetFollowTarget>();
    follower->updateAdjust = true;
    Publish("hero", hero);
    Publish("plate", plate);
    Run("W = BrumelFramework.WidgetFollowTargetToLua follower = G.GetComponent(plate, 25)");
  }
  // Where the plate goes for a world point seen by the camera: pixels from the screen's centre, times 2.
  static Vector3 Placed(const engine::Camera& camera, Vector3 world) {
    // Works the expected place out from the camera's own projection, which keeps it independent of
    // the follower's code and of the screen size.
    const Vector3 screen = camera.WorldToScreenPoint(world);
    return {(screen.x - engine::Screen::width() * 0.5f) * 2, (screen.y - engine::Screen::height() * 0.5f) * 2,
            0};
  }
  // Depth 10 is the hero's distance from the camera, so viewport (0.5, 0.5) gives the hero's first
  // position, (0, 0, 10).
  Vector3 AtViewport(float x, float y) const { return sceneCamera->ViewportToWorldPoint({x, y, 10}); }
  Vector3 plateAt() const { return plate->transform()->localPosition(); }

  engine::Camera* sceneCamera = nullptr;
  GameObject* hero = nullptr;
  GameObject* plate = nullptr;
  BrumelFramework::WidgetFollowTarget* follower = nullptr;
};

// SetTarget and SyncPosition place the plate at once, while a new offset is only stored and is
// used by the next placement.
TEST_F(WidgetFollowTargetTest, PlacesTheElementOverTheTargetAndTheOffsetAtTheNextSynchronisation) {
  EXPECT_EQ(follower->sceneCamera.get(), sceneCamera);
  EXPECT_EQ(follower->uiCamera->name(), "UICamera") << "the widget package's event camera";
  Run("W.SetTarget(follower, hero)");
  EXPECT_TRUE(Near(plateAt(), {0, 0, 0}));

  const Vector3 right = AtViewport(0.75f, 0.5f);
  Run("W.SyncPosition(follower, Vector3.New(" + std::to_string(right.x) + ", 0, 10))");
  // Viewport 0.75 is a quarter of the width right of the centre; doubled, that is half the width,
  // or 960 on a screen 1920 wide.
  EXPECT_TRUE(Near(plateAt(), {960, 0, 0}, 0.1f));

  // A quarter turn about z carries the offset (2, 0, 0) over to (0, 2, 0), which puts the followed
  // point at (0, 2, 10).
  hero->transform()->set_rotation(Quaternion::Euler(0, 0, 90));
  Run("W.SetOffset(follower, Vector3.New(2, 0, 0))");
  EXPECT_EQ(Try("W.GetOffset(follower)"), "(2,0,0)");
  EXPECT_TRUE(Near(plateAt(), {960, 0, 0}, 0.1f)) << "the offset waits for the next placement";
  Frames(1);
  EXPECT_TRUE(Near(plateAt(), Placed(*sceneCamera, {0, 2, 10}), 0.1f)) << "the offset turns with the target";

  Run("W.SetTarget(follower, 0)");
  hero->transform()->set_position({3, 0, 10});
  Frames(1);
  EXPECT_TRUE(Near(plateAt(), Placed(*sceneCamera, {0, 2, 10}), 0.1f)) << "no target: nothing moves";

  Run("G.DestroyObjHandle(plate)");
  EXPECT_EQ(Try("W.GetOffset(follower)"),
            "fail:WidgetFollowTargetToLua::GetOffset error!com is null!com handle=" + Eval("follower"));
}

// Once a second the check compares the target's viewport position with the screen widened by 30
// percent, so x may run from -0.3 to 1.3. It has to keep running while the follower is disabled,
// or nothing would enable it again.
TEST_F(WidgetFollowTargetTest, ScreenCheckDisablesOutsideTheMarginAndEnablesOnReturn) {
  Run("W.SetTarget(follower, hero)");
  hero->transform()->set_position(AtViewport(1.2f, 0.5f));
  Frames(150);  // three checks
  EXPECT_TRUE(follower->enabled()) << "1.2 lies inside the 30 % margin";

  // Just past the limit of 1.3, so the next check must switch the follower off.
  hero->transform()->set_position(AtViewport(1.31f, 0.5f));
  int frames = 0;
  // The limit of 100 frames, two seconds, ends the loop even if the follower is never disabled.
  while (follower->enabled() && frames < 100) {
    Step(kFrame);
    ++frames;
  }
  EXPECT_FALSE(follower->enabled());
  // One interval is 50 frames of 0.02 seconds; the extra frame allows for rounding in the summed
  // time.
  EXPECT_LE(frames, 51) << "disabled at the next check";
  const Vector3 parkedWhere = plateAt();
  // Far outside the margin as well, so no check in the next ten frames can enable the follower
  // while its position is compared.
  hero->transform()->set_position(AtViewport(2, 2));
  Frames(10);
  EXPECT_EQ(plateAt(), parkedWhere) << "a disabled follower does not follow";

  hero->transform()->set_position({0, 0, 10});
  frames = 0;
  while (!follower->enabled() && frames < 100) {
    Step(kFrame);
    ++frames;
  }
  EXPECT_TRUE(follower->enabled());
  EXPECT_LE(frames, 51) << "enabled again within about a second";
  // Enabling alone is not enough: the plate must also be back over the hero, who is in the middle
  // of the screen again.
  EXPECT_TRUE(Near(plateAt(), {0, 0, 0}, 0.1f));

  engine::Object::DestroyImmediate(plate);
  // Sixty frames are 1.2 seconds, longer than one interval, so a check still scheduled would run
  // here against the destroyed follower.
  Frames(60);  // the check stopped with the behaviour
}

// A scene camera set by hand is kept while its object is active. When it goes inactive, the
// follower falls back to an active main camera on the next frame.
TEST_F(WidgetFollowTargetTest, TakesTheMainCameraAgainOnceItsCameraObjectIsInactive) {
  engine::Camera* side = AddCamera("Side", {4, 0, 0}, false);
  follower->sceneCamera = side;
  Run("W.SetTarget(follower, hero)");
  EXPECT_TRUE(Near(plateAt(), Placed(*side, {0, 0, 10}), 0.1f))
      << "an active scene camera is kept, main or not";

  engine::Camera* other = AddCamera("OtherMain", {-3, 0, 0}, true);
  side->gameObject()->SetActive(false);
  Frames(1);
  // Two active cameras carry the main tag now, and the one created first is taken.
  EXPECT_EQ(follower->sceneCamera.get(), sceneCamera);
  // Leaves OtherMain as the only active main camera, so the follower has to switch a second time.
  sceneCamera->gameObject()->SetActive(false);
  Frames(1);
  EXPECT_EQ(follower->sceneCamera.get(), other);
  EXPECT_TRUE(Near(plateAt(), Placed(*other, {0, 0, 10}), 0.1f));
}

// With either camera missing there is no way to project the target, so the result is the fixed
// parked position.
TEST_F(WidgetFollowTargetTest, ParksTheElementWithoutACamera) {
  // The UI camera does not carry the main tag, so the follower has no scene camera left to fall
  // back on.
  sceneCamera->gameObject()->SetActive(false);
  Run("W.SetTarget(follower, hero)");
  EXPECT_EQ(plateAt(), BrumelFramework::WidgetFollowTarget::kParked);

  GameObject* bare = GameObject::Create("Bare");
  auto* noUi = bare->AddComponent<BrumelFramework::WidgetFollowTarget>();
  noUi->uiCamera = nullptr;
  // Clearing the reference is not enough, since the UI camera could be found again; removing its
  // object rules that out.
  engine::Object::DestroyImmediate(GameObject::Find("UICamera"));
  // Brings the scene camera back, so that only the missing UI camera can be the cause of the
  // parked result.
  sceneCamera->gameObject()->SetActive(true);
  EXPECT_EQ(noUi->WorldToUI({0, 0, 10}), BrumelFramework::WidgetFollowTarget::kParked) << "no UI camera";
  // This follower was added while the scene camera was inactive, so it has looked for one again
  // since then.
  EXPECT_EQ(noUi->sceneCamera.get(), sceneCamera);
}

}  // namespace
