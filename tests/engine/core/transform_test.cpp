// Turning a transform about its own axes, and pointing its forward, up and right axes.
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3_near.h"

namespace engine {
namespace {

using engine_testing::ExpectNear;
using TransformTest = engine_testing::EngineTest;

TEST_F(TransformTest, RotateTurnsAboutTheObjectsOwnAxis) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
  GameObject* child = GameObject::Create("child");
  child->transform()->SetParent(parent->transform());
  child->transform()->set_localRotation(Quaternion::Euler(0, 0, 90));
  // The child's own x axis points down the world's -z; a turn about it keeps that axis.
  const Vector3 axis = child->transform()->right();
  child->transform()->Rotate(Vector3::right, 90);
  ExpectNear(child->transform()->right(), axis);
  ExpectNear(child->transform()->localRotation() * Vector3::up,
             (Quaternion::Euler(0, 0, 90) * Quaternion::AngleAxis(90, Vector3::right)) * Vector3::up);
}

TEST_F(TransformTest, TranslateMovesAlongTheOwnAxesIgnoringScale) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->set_position({1, 0, 0});
  parent->transform()->set_localScale({3, 3, 3});
  GameObject* child = GameObject::Create("child");
  child->transform()->SetParent(parent->transform());
  child->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
  const Vector3 start = child->transform()->position();
  child->transform()->Translate({0, 0, 2});
  ExpectNear(child->transform()->position(), start + Vector3(2, 0, 0));
}

TEST_F(TransformTest, DirectionSettersTurnTheMatchingAxisOntoTheDirection) {
  Transform* own = GameObject::Create("pointer")->transform();
  own->set_forward({1, 0, 1});
  ExpectNear(own->forward(), Vector3(1, 0, 1).normalized());
  ExpectNear(own->up(), Vector3::up);

  own->set_up({0, 0, 1});
  ExpectNear(own->up(), Vector3::forward);
  ExpectNear(own->rotation() * Vector3::up,
             Quaternion::FromToRotation(Vector3::up, Vector3::forward) * Vector3::up);

  own->set_right({0, 1, 0});
  ExpectNear(own->right(), Vector3::up);
  ExpectNear(own->forward(), Vector3::forward);  // the shortest turn from x to y leaves z alone
}

}  // namespace
}  // namespace engine
