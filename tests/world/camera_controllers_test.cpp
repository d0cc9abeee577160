// The scene camera delegate's controllers, shake and facade edges from C++ and a real Lua state, and the
// minimap camera without a usable picture; the scripts' view over built content is in
// scene_services_test.
#include "world/scene_camera_delegate.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "luabridge/lua_manager_fixture.h"
#include "world/camera_shake.h"
#include "world/minimap_camera.h"

namespace Vesk {
namespace {

// A picture whose size reads as given, also 0, which no texture of the engine has.
class SizedPicture : public engine::Texture2D {
 public:
  // The base is built as a valid 1 by 1 texture and only then told another size, so the size
  // getters can answer 0 without asking the base constructor for an empty picture.
  SizedPicture(int width, int height) : Texture2D(1, 1) { set_size(width, height); }
};

// A delegate whose rig "Rig" holds the main camera at its origin, 40 frames a second.
class CameraControllersTest : public luabridge_testing::LuaManagerTest {
 protected:
  void SetUp() override {
    LuaManagerTest::SetUp();
    Run(luabridge_testing::kFacadePrelude);
    rig = engine::GameObject::Create("Rig")->transform();
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->set_tag("MainCamera");
    camera->transform()->SetParent(rig, false);
    camera->AddComponent<engine::Camera>();
    engine::GameObject* holder = engine::GameObject::Create("SceneCamera");
    // The delegate is added while its holder is inactive, so m_Root is already set when activation
    // wakes it. Added to an active object, it could wake without a rig.
    holder->SetActive(false);
    delegate = holder->AddComponent<SceneCameraDelegate>();
    delegate->m_Root = rig;
    holder->SetActive(true);
    // One frame lets the delegate's start run before a test begins; the shake test relies on that
    // start having added CameraShake to the camera.
    Frame();
  }
  // One frame is 0.025 s, so 40 of them make a second. The shake test counts frames against a
  // one-second shake on this basis.
  void Frame() { Step(1.0 / 40.0); }
  // The text is captured by value, so the callback can run frames after the caller's string is
  // gone. Each run appends one entry, which lets a test check the order of the ends as well as how
  // often each was reported.
  ToTargetCamera::MoveEnd Note(std::string what) {
    return [this, what] { ends.push_back(what); };
  }

  engine::Transform* rig = nullptr;
  SceneCameraDelegate* delegate = nullptr;
  std::vector<std::string> ends;
};

TEST_F(CameraControllersTest, AMoveWithoutAPositiveTimeArrivesAtItsFirstUpdate) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const engine::Quaternion turned = engine::Quaternion::Euler(0, 90, 0);
  struct Case {
    const char* name;
    ToTargetCamera::MoveType type;
    float time;
  };
  // NaN fails every ordered comparison, so a test such as time <= 0 would let it through and the
  // move might never finish. Both move types get a NaN case beside a plain 0 or negative time.
  const Case cases[] = {{"YunSu 0", ToTargetCamera::MoveType::YunSu, 0},
                        {"YunSu NaN", ToTargetCamera::MoveType::YunSu, nan},
                        {"Lerp -1", ToTargetCamera::MoveType::Lerp, -1},
                        {"Lerp NaN", ToTargetCamera::MoveType::Lerp, nan}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case left the rig at (4, 0, 0) and turned; without this reset the next case
    // would start at its target and prove nothing.
    rig->set_position({});
    rig->set_rotation(engine::Quaternion::identity);
    ends.clear();
    delegate->toTarget({4, 0, 0}, turned, Note("end"), c.type, c.time);
    EXPECT_EQ(rig->position(), engine::Vector3::zero) << "nothing moves before the update";
    Frame();
    EXPECT_EQ(rig->position(), (engine::Vector3{4, 0, 0}));
    EXPECT_EQ(rig->rotation(), turned);
    // The ends are compared only after a second update, so this requires exactly one report in
    // total and leaves open which of the two frames made it.
    Frame();
    EXPECT_EQ(ends, (std::vector<std::string>{"end"}));
  }
}

TEST_F(CameraControllersTest, AnEndCallbackMayInstallTheNextMove) {
  // The second move is installed from inside the first one's end callback, so the running
  // controller is replaced while it is still reporting.
  delegate->toTarget(
      {1, 0, 0}, engine::Quaternion::identity,
      [this] {
        ends.push_back("first");
        delegate->toTarget({0, 0, 3}, engine::Quaternion::identity, Note("second"),
                           ToTargetCamera::MoveType::Sudden, 1);
      },
      ToTargetCamera::MoveType::Lerp, 1);
  // With Lerp the 1 is not a duration in seconds: a single frame of 0.025 s finishes the move and
  // runs the callback, whose Sudden move then sets the rig within the same frame.
  Frame();
  EXPECT_EQ(rig->position(), (engine::Vector3{0, 0, 3})) << "the second move placed the rig at once";
  // Two more frames give the second move time to report its end and would also show a repeated
  // report of either move.
  Frame();
  Frame();
  EXPECT_EQ(ends, (std::vector<std::string>{"first", "second"}));
  // Both ends are already in the list here, so stopping must leave the count at 2.
  delegate->stop();
  EXPECT_EQ(ends.size(), 2u) << "a reported end is not reported again";
}

TEST_F(CameraControllersTest, FollowingWithoutRotationOrOffsetKeepsTheCamerasRotation) {
  const engine::Quaternion tilted = engine::Quaternion::Euler(20, 30, 0);
  rig->set_rotation(tilted);
  engine::Transform* role = engine::GameObject::Create("Role")->transform();
  role->set_position({1, 2, 3});
  // A zero offset gives no direction to look along and the rotation passed is zero too, so only
  // the position changes. The rig stands on the role as soon as the call returns; no frame is
  // stepped in this test.
  delegate->followRole(role, engine::Vector3::zero, engine::Vector3::zero, false);
  EXPECT_EQ(rig->position(), (engine::Vector3{1, 2, 3}));
  EXPECT_EQ(rig->rotation(), tilted);
  EXPECT_EQ(delegate->getFollowCameraOffset(), engine::Vector3::zero);
  delegate->followRole(role, {0, 4, -3}, engine::Vector3::zero, false);
  EXPECT_EQ(delegate->getFollowCameraOffset(), (engine::Vector3{0, 4, -3}));
  // The camera looks back along its offset: from (0, 4, -3) towards the role is (0, -4, 3), a
  // downward pitch of about 53.13 degrees.
  EXPECT_NEAR(delegate->cameraAngle().x, engine::Quaternion::LookRotation({0, -4, 3}).eulerAngles().x, 1e-3);
}

TEST_F(CameraControllersTest, AShakeStartedDuringAShakeKeepsItsStartAndAZeroTimeEndsIt) {
  engine::Transform* camera = delegate->getMainCamera();
  ASSERT_NE(camera->GetComponent<CameraShake>(), nullptr) << "the delegate's start added it";
  // The resting place is not the origin, so a return to the shake's start can be told from a plain
  // reset to zero.
  camera->set_localPosition({0, 1, 0});
  // A fixed seed makes the random offsets repeatable, so the later check that the camera is
  // displaced gives the same result on every run.
  engine::Random::InitState(3);
  delegate->Shake(1, 0.5f);
  // Two frames move the camera off its resting place. A second shake that took its start from the
  // current position would later put the camera back at a displaced point.
  Frame();
  Frame();
  delegate->Shake(1, 0.5f);
  // After these 39 frames the second shake has run 0.975 s of its 1 s, while 1.025 s have passed
  // since the first began. Without a restarted clock the shake would be over by now.
  for (int i = 0; i < 39; ++i) Frame();
  EXPECT_TRUE(camera->GetComponent<CameraShake>()->isShaking()) << "the clock restarted";
  EXPECT_NE(camera->localPosition(), (engine::Vector3{0, 1, 0}));
  // A zero time takes effect inside the call, so both the flag and the position are checked
  // without another frame.
  delegate->Shake(0, 0.5f);
  EXPECT_FALSE(camera->GetComponent<CameraShake>()->isShaking());
  EXPECT_EQ(camera->localPosition(), (engine::Vector3{0, 1, 0})) << "back at the first shake's start";
  // The camera gets a new resting place after the shake has ended. If the negative time restored a
  // remembered start, the camera would jump back to (0, 1, 0).
  camera->set_localPosition({0, 2, 0});
  delegate->Shake(-1, 0.5f);
  Frame();
  EXPECT_EQ(camera->localPosition(), (engine::Vector3{0, 2, 0})) << "no shake running: nothing happens";
}

TEST_F(CameraControllersTest, TheFacadeFailsWithoutWhatItNeedsAndChangesNothing) {
  // D and role are Lua globals on purpose, since the later chunks in this test use them again. The
  // role at (1, 0, 1) plus the offset (0, 5, 0) puts the rig at (1, 5, 1).
  Run(R"lua(
    D = Vesk.SceneCameraDelegateToLua
    role = G.NewWithNameParent('Role', 0)
    G.SetPosition(role, Vector3.New(1, 0, 1))
    D.DelegateToFollowTarget(role, Vector3.New(0, 5, 0), Vector3.New(90, 0, 0), 0)
  )lua");
  EXPECT_EQ(rig->position(), (engine::Vector3{1, 5, 1}));
  const struct {
    const char* call;
    const char* error;
  } cases[] = {
      {"D.DelegateToFollowTarget(9999, Vector3.New(0, 1, 0), Vector3.New(0, 0, 0), 0)",
       "SceneCameraDelegateToLua::DelegateToFollowTarget error!obj is null!obj handle=9999"},
      {"D.MakeGray(0.5)", "SceneCameraDelegateToLua::MakeGray error!the scene camera has no grey effect"},
      {"D.SetGrayEnable(true)",
       "SceneCameraDelegateToLua::SetGrayEnable error!the scene camera has no grey effect"},
      {"D.SetGrayEnable(0)",
       "SceneCameraDelegateToLua::SetGrayEnable error!the scene camera has no grey effect"},
  };
  // The call is wrapped in a function so that try can catch its error and give back "fail:"
  // followed by the message, which is compared in full.
  for (const auto& c : cases)
    EXPECT_EQ(Eval("try(function() " + std::string(c.call) + " end)"), std::string("fail:") + c.error);
  // The stale handle leaves a report from the object pool as well as the facade's own error. Lua
  // lists count from 1, so this is the first report.
  EXPECT_EQ(Eval("reports[1]"), "LuaObjectPool::GetTransform get NULL!obj handle=9999");
  // The refused call for handle 9999 must not have replaced the running follow: with the role at
  // (2, 0, 2), the old offset (0, 5, 0) gives (2, 5, 2).
  Run("G.SetPosition(role, Vector3.New(2, 0, 2))");
  Frame();
  EXPECT_EQ(rig->position(), (engine::Vector3{2, 5, 2})) << "the follow goes on";

  EXPECT_NE(Eval("D.GetObj()"), "0");
  // Immediate destruction matters here, because the next line already expects the facade to find
  // no delegate and answer 0.
  engine::Object::DestroyImmediate(delegate->gameObject());
  EXPECT_EQ(Eval("D.GetObj()"), "0");
  for (const char* call : {"D.DelegateToFollowTarget(role, Vector3.New(0, 1, 0), Vector3.New(0, 0, 0), 1)",
                           "D.StopDelegate()", "D.MakeGray(1)", "D.SetGrayEnable(false)"}) {
    // Calling rfind from position 0 and getting 0 means "starts with": each call must fail with
    // the facade's prefix, while the rest of its message is left open.
    EXPECT_EQ(
        Eval("try(function() " + std::string(call) + " end)").rfind("fail:SceneCameraDelegateToLua::", 0), 0u)
        << call;
  }
  // The failures above reach the script as Lua errors; none of them may also appear as an error in
  // the engine log.
  EXPECT_TRUE(capture->messages(engine::LogType::Error).empty());
}

TEST_F(CameraControllersTest, WithoutAMainCameraThereIsNothingToFollowWith) {
  engine::Object::DestroyImmediate(delegate->getMainCamera()->gameObject());
  // Dropping the stored camera makes followRole look for the main camera again, and the search now
  // finds none.
  delegate->m_Cam.reset();
  engine::Transform* role = engine::GameObject::Create("Role")->transform();
  delegate->followRole(role, {0, 1, 0}, engine::Vector3::zero, false);
  EXPECT_EQ(delegate->getFollowCameraOffset(), engine::Vector3::zero) << "no controller";
  // The list is compared whole, so reading the offset afterwards must not log a second error.
  EXPECT_EQ(capture->messages(engine::LogType::Error),
            (std::vector<std::string>{"SceneCameraDelegate error!!can't get main camera!!!"}));
}

// The map camera answers zeros, never infinities or NaN, without a usable picture or camera.
TEST_F(CameraControllersTest, AMinimapWithoutAUsablePictureAnswersZeros) {
  struct Case {
    const char* name;
    bool camera;
    float orthographicSize;
    int width, height;
  };
  // Each row spoils one thing and keeps the rest usable. A zero orthographic size or picture side
  // would otherwise end up as a divisor; in the last row the 10 goes unused, as no camera is
  // added.
  const Case cases[] = {{"orthographic size 0", true, 0, 64, 64},
                        {"picture 0 wide", true, 10, 0, 64},
                        {"picture 0 high", true, 10, 64, 0},
                        {"no camera on the object", false, 10, 64, 64}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* object = engine::GameObject::Create("MiniMap");
    object->transform()->set_position({0, 50, 0});
    // Pitched by 90 degrees from 50 units up, the object looks straight down, so world x runs
    // along the picture's u axis.
    object->transform()->set_eulerAngles({90, 0, 0});
    // The object stays inactive until camera, size and picture are in place, so the map wakes with
    // its final settings.
    object->SetActive(false);
    if (c.camera) object->AddComponent<engine::Camera>()->orthographicSize = c.orthographicSize;
    auto* map = object->AddComponent<MinimapCamera>();
    map->mapTexture = std::make_shared<SizedPicture>(c.width, c.height);
    object->SetActive(true);
    ASSERT_EQ(MinimapCamera::Instance(), map);
    EXPECT_EQ(map->TransformWorldToUV({3, 0, 4}), engine::Vector2::zero);
    EXPECT_EQ(map->TransformUVToWorld({3, 4}), engine::Vector3::zero);
    if (c.camera) {
      EXPECT_FALSE(object->GetComponent<engine::Camera>()->enabled()) << "it never renders";
      EXPECT_EQ(map->TransformWorldDirToUV({1, 0, 0}), (engine::Vector2{1, 0}))
          << "directions need no picture";
    } else {
      EXPECT_EQ(map->TransformWorldDirToUV({1, 0, 0}), engine::Vector2::zero);
    }
    // The map must be gone before the next row registers its own, and its destruction has to clear
    // the instance.
    engine::Object::DestroyImmediate(object);
    EXPECT_EQ(MinimapCamera::Instance(), nullptr);
  }
}

}  // namespace
}  // namespace Vesk
