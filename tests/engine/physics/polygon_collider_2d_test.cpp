// Point tests of the 2D polygon collider: in its object's space, with its offset, on a concave outline.
#include "engine/physics/polygon_collider_2d.h"

#include <gtest/gtest.h>

#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine_testing {
namespace {

using engine::Vector2;

TEST_F(EngineTest, APolygonColliderHoldsThePointsInsideItsPlacedOutline) {
  auto* object = engine::GameObject::Create("Shape");
  auto* collider = object->AddComponent<engine::PolygonCollider2D>();
  EXPECT_FALSE(collider->OverlapPoint({0, 0})) << "no outline";
  // An L: the square 0..20 without its upper right quarter, moved by the offset (1, 0), the object at
  // (100, 50) scaled by 2 and turned a quarter about z.
  collider->points = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
  collider->offset = {1, 0};
  object->transform()->set_position({100, 50, 7});
  object->transform()->set_localScale({2, 2, 2});
  object->transform()->set_localEulerAngles({0, 0, 90});
  struct Case {
    Vector2 local;  // in the object's space
    bool inside;
  };
  for (const Case& c : {Case{{6, 5}, true}, Case{{16, 5}, true}, Case{{6, 15}, true}, Case{{16, 15}, false},
                        Case{{0.5f, 5}, false}, Case{{22, 5}, false}}) {
    const engine::Vector3 world = object->transform()->TransformPoint({c.local.x, c.local.y, 0});
    EXPECT_EQ(collider->OverlapPoint({world.x, world.y}), c.inside) << c.local.x << ", " << c.local.y;
  }
}

}  // namespace
}  // namespace engine_testing
