#include "foundation/geometry_utility_helper.h"

#include <array>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace {

using engine::Matrix4x4;
using engine::Plane;
using engine::Vector3;

bool Inside(const std::array<Plane, 6>& planes, Vector3 point) {
  for (const Plane& plane : planes) {
    if (plane.GetDistanceToPoint(point) < 0) return false;
  }
  return true;
}

TEST(GeometryUtilityHelper, ExtractsTheSixInwardPlanesIntoTheGivenArray) {
  // A camera at the origin looking down -z with a 90 degree view, near 1, far 10.
  Matrix4x4 projection = Matrix4x4::Perspective(90, 1, 1, 10);
  std::array<Plane, 6> planes;
  Plane* storage = planes.data();
  Halcyra::GeometryUtilityHelper::ExtractPlanes(planes, projection);
  EXPECT_EQ(planes.data(), storage);
  for (const Plane& plane : planes) EXPECT_NEAR(plane.normal.magnitude(), 1.0f, 1e-5f);

  EXPECT_TRUE(Inside(planes, Vector3(0, 0, -5)));
  EXPECT_TRUE(Inside(planes, Vector3(4.9f, 0, -5)));
  EXPECT_FALSE(Inside(planes, Vector3(5.1f, 0, -5))) << "outside the 45 degree side";
  EXPECT_FALSE(Inside(planes, Vector3(0, 0, -0.5f))) << "before the near plane";
  EXPECT_FALSE(Inside(planes, Vector3(0, 0, -11))) << "beyond the far plane";
  EXPECT_FALSE(Inside(planes, Vector3(0, 0, 5))) << "behind the camera";
  EXPECT_NEAR(planes[4].GetDistanceToPoint(Vector3(0, 0, -1)), 0.0f, 1e-4f);
  EXPECT_NEAR(planes[5].GetDistanceToPoint(Vector3(0, 0, -10)), 0.0f, 1e-3f);

  std::array<Plane, 5> too_few;
  EXPECT_THROW(Halcyra::GeometryUtilityHelper::ExtractPlanes(too_few, projection), std::invalid_argument);
}

TEST(GeometryUtilityHelper, ACamerasPlanesFollowItsTransform) {
  engine::Engine::Instance().Reset();
  engine::GameObject* object = engine::GameObject::Create("Camera");
  engine::Camera* camera = object->AddComponent<engine::Camera>();
  object->transform()->set_position(Vector3(0, 0, 100));
  std::array<Plane, 6> planes;
  Halcyra::GeometryUtilityHelper::ExtractPlanes(planes, *camera);
  EXPECT_TRUE(Inside(planes, Vector3(0, 0, 110))) << "in front, along +z";
  EXPECT_FALSE(Inside(planes, Vector3(0, 0, 90)));
  EXPECT_FALSE(Inside(planes, Vector3(0, 0, 100.1f))) << "nearer than the near plane";
  engine::Engine::Instance().Reset();
}

}  // namespace
