// Turning a transform about its own axes, pointing its forward, up and right axes, and the world
// pose it keeps between changes of itself and its ancestors.
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/matrix4x4_near.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3_near.h"

namespace engine {
namespace {

using engine_testing::ExpectNear;
using engine_testing::ExpectNearMatrix;
using TransformTest = engine_testing::EngineTest;

// Rotate multiplies the turn onto the right of the local rotation. On the left it would turn about
// the parent's x axis and swing the child's own x axis away. The check on up is needed too,
// because the x axis would also stay put if nothing turned at all.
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

TEST_F(TransformTest, DirectionSettersTurnTheMatchingAxisOntoTheDirection) {
  Transform* own = GameObject::Create("pointer")->transform();
  // The direction is not of unit length; the setter must use only where it points.
  own->set_forward({1, 0, 1});
  ExpectNear(own->forward(), Vector3(1, 0, 1).normalized());
  ExpectNear(own->up(), Vector3::up);

  own->set_up({0, 0, 1});
  ExpectNear(own->up(), Vector3::forward);
  ExpectNear(own->rotation() * Vector3::up,
             Quaternion::FromToRotation(Vector3::up, Vector3::forward) * Vector3::up);

  // The earlier set_up left the object's forward axis pointing down. Finding it on z again shows
  // that set_right starts from the unrotated axes and does not add to the previous orientation.
  own->set_right({0, 1, 0});
  ExpectNear(own->right(), Vector3::up);
  ExpectNear(own->forward(), Vector3::forward);  // the shortest turn from x to y leaves z alone
}

// The world pose made from scratch, up the parents, to hold the kept one against.
struct FreshPose {
  Matrix4x4 localToWorld = Matrix4x4::identity;
  Quaternion rotation = Quaternion::identity;
  Vector3 lossyScale = Vector3::one;

  // Walks from the transform to its root and multiplies each parent on the left, so leaf ends up
  // as root * middle * leaf. It uses local values only and never the kept world pose under test.
  explicit FreshPose(const Transform& transform) {
    for (const Transform* node = &transform; node; node = node->parent()) {
      localToWorld =
          Matrix4x4::TRS(node->localPosition(), node->localRotation(), node->localScale()) * localToWorld;
      rotation = node->localRotation() * rotation;
      // Scales multiply component by component without regard to rotation: for the leaf set up
      // below, x is 0.5 * 1 * 2 = 1, y is 1 * 3 * 1 = 3 and z is 2 * 1 * 1 = 2.
      lossyScale = Vector3::Scale(node->localScale(), lossyScale);
    }
  }
};

// Compares what the transform reports with a pose worked out afresh from the current local values.
// The reads also bring the kept pose up to date, so a call before a change makes sure there is
// something that can go stale. It needs a scale without zeros, because the last check goes to the
// world and back.
void ExpectCurrentPose(const Transform& transform, const std::string& when) {
  SCOPED_TRACE(transform.name() + " " + when);
  const FreshPose fresh(transform);
  ExpectNearMatrix(transform.localToWorldMatrix(), fresh.localToWorld);
  ExpectNearMatrix(transform.worldToLocalMatrix(), fresh.localToWorld.inverse());
  ExpectNear(transform.position(), fresh.localToWorld.GetPosition());
  ExpectNear(transform.lossyScale(), fresh.lossyScale);
  EXPECT_EQ(transform.rotation(), fresh.rotation);
  ExpectNear(transform.InverseTransformPoint(transform.TransformPoint({1, 2, 3})), {1, 2, 3});
}

// root > middle > leaf, each turned, moved and scaled unevenly.
class TransformWorldPoseTest : public engine_testing::EngineTest {
 protected:
  void SetUp() override {
    // The override hides the fixture's own set-up, so it has to be called here before objects are
    // created. Parents are then placed before their children, which need the pointer.
    EngineTest::SetUp();
    root = Place("root", nullptr, {10, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 1, 1});
    middle = Place("middle", root, {0, 5, 0}, Quaternion::Euler(30, 0, 10), {1, 3, 1});
    leaf = Place("leaf", middle, {1, 1, 1}, Quaternion::Euler(0, 0, 45), {0.5f, 1, 2});
  }

  // Creates an object with the given local pose; a null parent makes it a root. SetParent gets
  // false because the local values are set right after, so there is no world pose worth keeping.
  static Transform* Place(const std::string& name, Transform* parent, Vector3 position, Quaternion rotation,
                          Vector3 scale) {
    Transform* transform = GameObject::Create(name)->transform();
    transform->SetParent(parent, false);
    transform->set_localPosition(position);
    transform->set_localRotation(rotation);
    transform->set_localScale(scale);
    return transform;
  }

  Transform* root = nullptr;
  Transform* middle = nullptr;
  Transform* leaf = nullptr;
};

TEST_F(TransformWorldPoseTest, ChangesOfAnAncestorReachDescendantsReadBefore) {
  // Runs a change twice: first after everything was read, then again with only the leaf's inverse
  // read before the root moves. The comparison always uses the current local values, so a change
  // such as Rotate may add up between the two runs.
  auto check = [&](const std::string& name, const std::function<void()>& change) {
    ExpectCurrentPose(*leaf, "before " + name);
    change();
    ExpectCurrentPose(*leaf, "after " + name);
    ExpectCurrentPose(*middle, "after " + name);
    // Only the inverse read since: the next change must still reach the rest.
    change();
    leaf->InverseTransformPoint(Vector3::zero);
    // Moves relative to the present position, so the root really changes each time, even if the
    // change under test has just placed it.
    root->set_localPosition(root->localPosition() + Vector3(0, 0, 1));
    ExpectCurrentPose(*leaf, "after only the inverse was read, " + name);
  };
  // The first three changes happen two levels above the leaf, the next three one level above, and
  // the last on the leaf itself. The order matters little, since each check starts by confirming
  // the pose left by the one before.
  check("root moved", [&] { root->set_localPosition({-4, 2, 7}); });
  check("root turned", [&] { root->set_localRotation(Quaternion::Euler(15, -60, 5)); });
  check("root scaled", [&] { root->set_localScale({1, 4, 0.25f}); });
  check("middle placed in the world", [&] { middle->set_position({3, 3, 3}); });
  check("middle turned in the world", [&] { middle->set_rotation(Quaternion::Euler(0, 0, 90)); });
  check("middle turned about its axis", [&] { middle->Rotate(Vector3::up, 30); });
  check("leaf placed under a changed parent", [&] { leaf->set_position({0, -1, 0}); });
}

TEST_F(TransformWorldPoseTest, ReparentingFollowsTheNewParentOnly) {
  Transform* other = Place("other", nullptr, {0, -20, 0}, Quaternion::Euler(90, 0, 0), {1, 1, 5});
  ExpectCurrentPose(*leaf, "under middle");
  // Taken after the pose was read, so that a different number later can only come from the move to
  // the new parent.
  const std::uint64_t version = leaf->worldPoseVersion();

  // With false the local values stay, so the same local pose now counts from other and the world
  // pose changes.
  leaf->SetParent(other, false);
  EXPECT_NE(leaf->worldPoseVersion(), version);
  ExpectCurrentPose(*leaf, "under other");
  const Matrix4x4 underOther = leaf->localToWorldMatrix();
  const std::uint64_t moved = leaf->worldPoseVersion();
  // Both former ancestors change. Neither the version nor the matrix of the leaf may follow, or
  // the leaf would still be tied to its old parents.
  root->set_localPosition({100, 100, 100});
  middle->set_localScale({7, 7, 7});
  EXPECT_EQ(leaf->worldPoseVersion(), moved);
  EXPECT_EQ(leaf->localToWorldMatrix(), underOther);
  other->set_localRotation(Quaternion::Euler(0, 45, 0));
  EXPECT_NE(leaf->worldPoseVersion(), moved);
  ExpectCurrentPose(*leaf, "after other turned");

  const Vector3 world = leaf->position();
  // With true the world position stays, so the local one is recomputed; moving other afterwards
  // must no longer reach the leaf.
  leaf->SetParent(nullptr, true);
  ExpectNear(leaf->position(), world);
  other->set_localPosition({50, 0, 0});
  ExpectNear(leaf->position(), world);
  ExpectCurrentPose(*leaf, "as a root");

  // A moved subtree takes its descendants along.
  ExpectCurrentPose(*middle, "under root");
  Transform* below = Place("below", middle, {0, 0, 2}, Quaternion::identity, Vector3::one);
  ExpectCurrentPose(*below, "under middle");
  // Only middle is given a new parent, yet below must follow it although its own parent and local
  // values stay the same.
  middle->SetParent(other, false);
  ExpectCurrentPose(*below, "after middle moved under other");
}

TEST_F(TransformWorldPoseTest, ScaleChangesReachTheInverseAndAZeroScaleHasNone) {
  ExpectCurrentPose(*leaf, "first");
  // A zero on one axis flattens the space below, so the matrix has determinant 0 and its inverse
  // is the zero matrix, which sends any point to the origin. ExpectCurrentPose is not used here
  // because its round trip cannot bring (1, 2, 3) back.
  middle->set_localScale({1, 0, 1});
  EXPECT_EQ(leaf->worldToLocalMatrix(), Matrix4x4::zero);
  ExpectNear(leaf->InverseTransformPoint({5, 5, 5}), Vector3::zero);
  ExpectNear(leaf->lossyScale(), {0.5f * 2, 0, 2});
  // The zero inverse must not stick once the scale can be inverted again; the single negative
  // factor also mirrors the space.
  middle->set_localScale({-1, 2, 0.5f});
  ExpectCurrentPose(*leaf, "after a mirrored scale");
  root->set_localScale({3, 3, 3});
  ExpectCurrentPose(*leaf, "after the root grew");
}

// The squared length is 0.36 + 0.81 = 1.17, so the rotation times its conjugate gives 1.17 and not
// 1.
TEST_F(TransformWorldPoseTest, ARotationNotOfUnitLengthStillInverts) {
  // The conjugate alone would not undo it.
  middle->set_localRotation({0.0f, 0.6f, 0.0f, 0.9f});
  ExpectCurrentPose(*leaf, "under a long rotation");
}

TEST_F(TransformWorldPoseTest, VersionKeepsStillWhileNothingAboveChanges) {
  Transform* sibling = Place("sibling", middle, {0, 0, 0}, Quaternion::identity, Vector3::one);
  const std::uint64_t version = leaf->worldPoseVersion();
  // Moving or reordering a sibling does not touch the leaf's ancestors, and reading the matrix is
  // not a change either, so the version must hold.
  sibling->set_localPosition({9, 9, 9});
  sibling->SetAsFirstSibling();
  leaf->localToWorldMatrix();
  EXPECT_EQ(leaf->worldPoseVersion(), version);
  // Setting the same position again still raises the version. An equal version therefore means the
  // pose is unchanged, while a different one means only that it may have changed.
  root->set_localPosition(root->localPosition());
  EXPECT_NE(leaf->worldPoseVersion(), version);
}

TEST_F(TransformWorldPoseTest, ATransformOutlivingItsDestroyedParentStandsAlone) {
  ExpectCurrentPose(*leaf, "under middle");
  // Taken before the destruction: the shared pointer keeps the C++ object readable after the
  // engine has destroyed it along with its parent.
  std::shared_ptr<Transform> kept = SharedOf(leaf);
  Object::DestroyImmediate(middle->gameObject());
  EXPECT_TRUE(kept->destroyed());
  EXPECT_EQ(kept->parent(), nullptr);
  // Without a parent the local position (1, 1, 1) is the world position; the pose read under
  // middle must not linger.
  ExpectNear(kept->position(), {1, 1, 1});
  ExpectCurrentPose(*kept, "after its parent was destroyed");
  ExpectCurrentPose(*root, "after its child was destroyed");
}

}  // namespace
}  // namespace engine
