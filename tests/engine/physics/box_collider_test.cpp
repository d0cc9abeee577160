// The world-space box of a box collider as its transform places, turns and scales it.
#include "engine/physics/box_collider.h"

#include <gtest/gtest.h>

#include "../core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/math/quaternion.h"

namespace {

class BoxColliderTest : public engine_testing::EngineTest {};

TEST_F(BoxColliderTest, BoundsHoldTheTransformedBox) {
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  parent->transform()->set_position({10, 0, 0});
  parent->transform()->set_localScale({2, 2, 2});
  engine::GameObject* object = engine::GameObject::Create("Box");
  // With false, the local values set below count from the parent, so the world centre is (10, 0,
  // 0) + 2 * (0, 1, 0) = (10, 2, 0).
  object->transform()->SetParent(parent->transform(), false);
  object->transform()->set_localPosition({0, 1, 0});
  object->transform()->set_localRotation(engine::Quaternion::Euler({0, 90, 0}));
  auto* box = object->AddComponent<engine::BoxCollider>();
  box->size = {4, 1, 2};

  const engine::Bounds bounds = box->bounds();
  EXPECT_EQ(bounds.center, engine::Vector3(10, 2, 0));
  // The quarter turn swaps x and z: local z 2 doubled gives world x 4, and local x 4 doubled gives
  // world z 8.
  EXPECT_EQ(bounds.size(), engine::Vector3(4, 2, 8)) << "turned a quarter about y and doubled";
  EXPECT_EQ(bounds.ClosestPoint({0, 2, 0}), engine::Vector3(8, 2, 0));

  box->center = {0, 0, 1};
  // Local (0, 0, 1) turns onto +x and doubles, so the centre moves from x 10 to 12 while the size
  // stays.
  EXPECT_EQ(box->bounds().center, engine::Vector3(12, 2, 0)) << "the centre turned and scaled too";
  EXPECT_EQ(box->bounds().size(), engine::Vector3(4, 2, 8));
}

}  // namespace
