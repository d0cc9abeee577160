/*
 * Checks how a camera is found, how its matrices follow its fields and transform, and how points
 * and rays pass between world, viewport and screen. Each test makes its cameras as objects in a
 * fresh engine and reads results directly, with no frame rendered. Screen size comes from the
 * current host configuration, which tests may change and the fixture clears afterwards; with
 * nothing set it is 1920 by 1080. World space looks along +z, while view space looks along -z, so
 * depths change sign between the two.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "base/host_config.h"
#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/math/vector3_near.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  engine_testing::ExpectNear(actual, expected, tolerance);
}

class CameraTest : public engine_testing::EngineTest {
 protected:
  void TearDown() override {
    // The configuration is reached through Current() and not owned by the fixture, so a screen
    // size set in one test would carry over to the next without this.
    base::HostConfig::Current().Clear();
    EngineTest::TearDown();
  }

  Camera* MakeCamera(const char* name, Vector3 position = Vector3::zero,
                     Quaternion rotation = Quaternion::identity) {
    GameObject* object = GameObject::Create(name);
    object->transform()->set_position(position);
    object->transform()->set_rotation(rotation);
    return object->AddComponent<Camera>();
  }
};

TEST_F(CameraTest, IsRegisteredWithItsSavedFields) {
  const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find("engine.Camera");
  ASSERT_NE(type, nullptr);
  EXPECT_TRUE(type->IsA(engine::Behaviour::StaticType()));
  EXPECT_TRUE(type->CanCreate());
  std::vector<std::string> names;
  for (const engine::FieldInfo& field : type->fields()) names.push_back(field.name);
  // The list is compared whole, so adding, renaming or reordering a registered field fails here.
  EXPECT_EQ(names, (std::vector<std::string>{"fieldOfView", "orthographic", "orthographicSize",
                                             "nearClipPlane", "farClipPlane", "cullingMask", "depth", "rect",
                                             "clearFlags", "backgroundColor"}));
  GameObject* object = GameObject::Create("by name");
  EXPECT_NE(dynamic_cast<Camera*>(object->AddComponent("engine.Camera")), nullptr);
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* untagged = MakeCamera("ui");
  Camera* first = MakeCamera("first");
  Camera* second = MakeCamera("second");
  first->gameObject()->set_tag("MainCamera");
  second->gameObject()->set_tag("MainCamera");
  EXPECT_EQ(Camera::main(), first);
  EXPECT_EQ(Camera::allCameras().size(), 3u);
  // Both ways of switching off are tried: the component's own flag here, the whole object's active
  // state below. Enabling the first again gives it back its place before the second.
  first->set_enabled(false);
  EXPECT_EQ(Camera::main(), second);
  second->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  first->set_enabled(true);
  EXPECT_EQ(Camera::main(), first);
  GameObject::DestroyImmediate(first->gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
  // The second camera still exists but its object is inactive, so it is left out of the list as
  // well.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{untagged}));
}

TEST_F(CameraTest, AspectAndPixelsFollowTheVirtualScreenAndTheRect) {
  Camera* camera = MakeCamera("camera");
  EXPECT_FLOAT_EQ(camera->aspect(), 1920.0f / 1080.0f);
  // The right half of the screen: x starts at 0.5 * 1920 = 960 and the width is 960, so the aspect
  // halves to 960 / 1080.
  camera->rect = {0.5f, 0.0f, 0.5f, 1.0f};
  EXPECT_EQ(camera->pixelWidth(), 960);
  EXPECT_FLOAT_EQ(camera->pixelRect().x, 960.0f);
  EXPECT_FLOAT_EQ(camera->aspect(), 960.0f / 1080.0f);
  base::HostConfig::Current().Set("screen.height", "0");
  EXPECT_EQ(camera->aspect(), 1.0f) << "no height: aspect 1, not a division by zero";
}

TEST_F(CameraTest, ASetAspectHoldsUntilResetAndShapesTheProjection) {
  Camera* camera = MakeCamera("camera");
  camera->set_aspect(2.0f);
  base::HostConfig::Current().Set("screen.width", "1000");
  EXPECT_EQ(camera->aspect(), 2.0f) << "the screen no longer counts";
  // 60, 0.3 and 1000 are the field of view and clip planes of a new camera; the set aspect 2 takes
  // the place of the screen's.
  EXPECT_EQ(camera->projectionMatrix(), engine::Matrix4x4::Perspective(60.0f, 2.0f, 0.3f, 1000.0f));
  camera->ResetAspect();
  EXPECT_FLOAT_EQ(camera->aspect(), 1000.0f / 1080.0f);
}

TEST_F(CameraTest, MatricesLookAlongTheTransformsForward) {
  Camera* camera = MakeCamera("camera", {1.0f, 2.0f, 3.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f));
  // The scale must not reach the view matrix. If it did, the point 10 ahead would come out at
  // depth 2.5.
  camera->transform()->set_localScale({4.0f, 4.0f, 4.0f});
  // Turned 90 degrees about y the camera looks along +x, so (11, 2, 3) is 10 straight ahead of (1,
  // 2, 3), which in view space is z = -10.
  ExpectNear(camera->worldToCameraMatrix().MultiplyPoint3x4({11.0f, 2.0f, 3.0f}), {0.0f, 0.0f, -10.0f});
  ExpectNear(camera->cameraToWorldMatrix().MultiplyPoint3x4({0.0f, 0.0f, -10.0f}), {11.0f, 2.0f, 3.0f});
  EXPECT_EQ(
      camera->projectionMatrix(),
      engine::Matrix4x4::Perspective(60.0f, camera->aspect(), camera->nearClipPlane, camera->farClipPlane));
  camera->orthographic = true;
  // The orthographic size, 5 by default, is half the view's height; half the width is that times
  // the aspect.
  EXPECT_EQ(camera->projectionMatrix(),
            engine::Matrix4x4::Ortho(-5.0f * camera->aspect(), 5.0f * camera->aspect(), -5.0f, 5.0f, 0.3f,
                                     1000.0f));
}

TEST_F(CameraTest, PointConversions) {
  Camera* camera = MakeCamera("camera");
  // At 90 degrees the half height equals the depth, since tan 45 is 1. At depth 10 the top right
  // corner is therefore (10 * aspect, 10).
  camera->fieldOfView = 90.0f;
  float aspect = camera->aspect();
  ExpectNear(camera->WorldToViewportPoint({0.0f, 0.0f, 10.0f}), {0.5f, 0.5f, 10.0f});
  ExpectNear(camera->WorldToViewportPoint({10.0f * aspect, 10.0f, 10.0f}), {1.0f, 1.0f, 10.0f});
  ExpectNear(camera->WorldToScreenPoint({0.0f, 0.0f, 10.0f}), {960.0f, 540.0f, 10.0f});
  // At depth 5 the half height is 5, so this point is the lower left corner, pixel (0, 0). The z
  // of a converted point is its depth in world units.
  ExpectNear(camera->WorldToScreenPoint({-5.0f * aspect, -5.0f, 5.0f}), {0.0f, 0.0f, 5.0f});
  ExpectNear(camera->ScreenToViewportPoint({480.0f, 270.0f, 2.0f}), {0.25f, 0.25f, 2.0f});
  ExpectNear(camera->ViewportToScreenPoint({0.25f, 0.25f, 2.0f}), {480.0f, 270.0f, 2.0f});

  camera->orthographic = true;
  // Without perspective the half height stays 5 at every depth, so the corner is at y 5 for depth
  // 3 too.
  ExpectNear(camera->WorldToViewportPoint({5.0f * aspect, 5.0f, 3.0f}), {1.0f, 1.0f, 3.0f});
  ExpectNear(camera->ViewportToWorldPoint({0.0f, 0.5f, 7.0f}), {-5.0f * aspect, 0.0f, 7.0f});
}

TEST_F(CameraTest, ConversionsRoundTripForAMovedCamera) {
  Camera* camera = MakeCamera("camera", {4.0f, -2.0f, 9.0f}, Quaternion::Euler(20.0f, 130.0f, 10.0f));
  // The last point lies outside the viewport: conversions must not clamp to 0..1.
  const Vector3 viewport_points[] = {
      {0.5f, 0.5f, 5.0f}, {0.0f, 1.0f, 1.0f}, {0.9f, 0.1f, 300.0f}, {1.3f, -0.2f, 12.0f}};
  for (bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    for (Vector3 viewport : viewport_points) {
      Vector3 world = camera->ViewportToWorldPoint(viewport);
      ExpectNear(camera->WorldToViewportPoint(world), viewport, 2e-3f);
      Vector3 screen = camera->ViewportToScreenPoint(viewport);
      // World positions get a wider tolerance than viewport ones, as float error grows with
      // distance and one point is 300 deep.
      ExpectNear(camera->ScreenToWorldPoint(screen), world, 2e-2f);
    }
  }
}

TEST_F(CameraTest, RaysStartOnTheNearPlane) {
  Camera* camera = MakeCamera("camera", {0.0f, 1.0f, 0.0f});
  engine::Ray centre = camera->ScreenPointToRay({960.0f, 540.0f, 0.0f});
  // The camera's position moved forward by the near distance: z = 0 + 0.3.
  ExpectNear(centre.origin, {0.0f, 1.0f, 0.3f});
  ExpectNear(centre.direction, Vector3::forward);
  engine::Ray corner = camera->ViewportPointToRay({1.0f, 1.0f, 0.0f});
  // Walks along the ray by the straight distance to the corner point at depth 50. Arriving there
  // shows that the ray runs through the same corner at every depth.
  ExpectNear(corner.GetPoint((camera->ViewportToWorldPoint({1.0f, 1.0f, 50.0f}) - corner.origin).magnitude()),
             camera->ViewportToWorldPoint({1.0f, 1.0f, 50.0f}), 1e-2f);
  camera->orthographic = true;
  // Orthographic rays are parallel, so even the corner's points straight ahead.
  ExpectNear(camera->ViewportPointToRay({1.0f, 1.0f, 0.0f}).direction, Vector3::forward);
}

}  // namespace
