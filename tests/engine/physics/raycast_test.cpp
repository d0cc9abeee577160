// Ray casts against box and mesh colliders of the objects in the loaded scenes: nearest and every
// hit, layer masks, switched-off colliders and inactive objects, rays from inside a box, turned and
// scaled boxes, and a mesh ground hit from above and below.
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3_near.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

using engine_testing::ExpectNear;

class RaycastTest : public engine_testing::EngineTest {
 protected:
  // Makes an object with one collider. The defaults give a unit box on layer 0, whose faces lie
  // 0.5 from the position; the tests' expected hit points build on that.
  BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size = Vector3::one, int layer = 0) {
    GameObject* object = GameObject::Create(name);
    object->set_layer(layer);
    object->transform()->set_position(position);
    auto* box = object->AddComponent<BoxCollider>();
    box->size = size;
    return box;
  }
  // A 10 by 10 square of two triangles, lying at height 0 of its object's space.
  static std::shared_ptr<Mesh> Ground() {
    auto mesh = std::make_shared<Mesh>();
    mesh->set_vertices({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}});
    // Both triangles are wound so that the cross product of their first two edges points up: for
    // 0, 2, 1 it is (10, 0, 10) x (10, 0, 0) = (0, 100, 0).
    mesh->set_triangles({0, 2, 1, 0, 3, 2});
    return mesh;
  }
  static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) names.push_back(hit.collider->name());
    return names;
  }
  static const Ray kAlongX;
};

// The direction has length 1 and the start is x = -10, so a hit at x lies at distance x + 10.
const Ray RaycastTest::kAlongX{{-10.0f, 0.0f, 0.0f}, Vector3::right};

TEST_F(RaycastTest, NearestHitAndEveryHitNearestFirst) {
  // Made in the order far, near, middle, so a result in creation order would fail the checks
  // below. The box "aside" spans y 2.5 to 3.5 and the ray runs at y 0.
  Box("far", {6, 0, 0});
  Box("near", {2, 0, 0});
  Box("middle", {4, 0, 0});
  Box("aside", {4, 3, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kAlongX, hit));
  EXPECT_EQ(hit.collider->name(), "near");
  ExpectNear(hit.point, {1.5f, 0, 0});
  ExpectNear(hit.normal, Vector3::left);
  // The near box's front face is at 2 - 0.5 = 1.5, which is 11.5 from the start at -10.
  EXPECT_NEAR(hit.distance, 11.5f, 1e-4f);
  EXPECT_EQ(Names(Physics::RaycastAll(kAlongX)), (std::vector<std::string>{"near", "middle", "far"}));
  // The limit is compared with the distance to the face: middle is hit at 3.5 + 10 = 13.5 and
  // stays in, far at 5.5 + 10 = 15.5 drops out.
  EXPECT_EQ(Names(Physics::RaycastAll(kAlongX, 14.0f)), (std::vector<std::string>{"near", "middle"}));
  EXPECT_FALSE(Physics::Raycast(kAlongX, hit, 11.0f));
}

TEST_F(RaycastTest, MasksSwitchesAndInactiveObjectsKeepCollidersOut) {
  Box("layer 8", {2, 0, 0}, Vector3::one, 8);
  BoxCollider* off = Box("switched off", {4, 0, 0});
  off->enabled = false;
  BoxCollider* hidden = Box("inactive", {6, 0, 0});
  hidden->gameObject()->SetActive(false);
  Box("ignore raycast", {8, 0, 0}, Vector3::one, 2);
  Box("plain", {10, 0, 0});

  // A call without a mask leaves out layer 2, although the box on it is enabled and in the ray's
  // path.
  EXPECT_EQ(Names(Physics::RaycastAll(kAlongX)), (std::vector<std::string>{"layer 8", "plain"}));
  EXPECT_EQ(Names(Physics::RaycastAll(kAlongX, 100.0f, 1 << 8)), (std::vector<std::string>{"layer 8"}));
  // A mask given by the caller is taken as it stands: every bit but 8 includes layer 2, so the box
  // that the default skips is now hit.
  EXPECT_EQ(Names(Physics::RaycastAll(kAlongX, 100.0f, ~(1 << 8))),
            (std::vector<std::string>{"ignore raycast", "plain"}));
  EXPECT_TRUE(Physics::RaycastAll(kAlongX, 100.0f, 0).empty());

  off->enabled = true;
  hidden->gameObject()->SetActive(true);
  EXPECT_EQ(Names(Physics::RaycastAll(kAlongX)),
            (std::vector<std::string>{"layer 8", "switched off", "inactive", "plain"}));
  // The collider must be gone from the very next cast, with no frame step in between.
  Object::DestroyImmediate(off->gameObject());
  EXPECT_EQ(Names(Physics::RaycastAll(kAlongX)), (std::vector<std::string>{"layer 8", "inactive", "plain"}));
}

TEST_F(RaycastTest, RayFromInsideABoxPassesThroughIt) {
  Box("around", {0, 0, 0}, {4, 4, 4});
  Box("beyond", {5, 0, 0});
  RaycastHit hit;
  // The ray starts at the centre of a box reaching to x = 2. Neither the start nor the way out
  // through that face counts as a hit, so the box at 5 answers with its face at 4.5.
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, Vector3::right), hit));
  EXPECT_EQ(hit.collider->name(), "beyond");
  ExpectNear(hit.point, {4.5f, 0, 0});
}

TEST_F(RaycastTest, TurnedScaledAndChangedBoxesAreHitWhereTheyAreNow) {
  BoxCollider* box = Box("turned", {5, 0, 0});
  box->transform()->set_rotation(Quaternion::Euler(0, 45, 0));
  RaycastHit hit;
  // The unit box turned 45 degrees about y shows an edge sqrt(0.5) before its centre; beside it, a face.
  ASSERT_TRUE(Physics::Raycast(Ray({-10, 0, 0.1f}, Vector3::right), hit));
  // The edge is at x = 5 - 0.707 = 4.293. The faces beside it run at 45 degrees, so a ray 0.1 to
  // the side travels 0.1 further, to 4.393.
  ExpectNear(hit.point, {5.0f - std::sqrt(0.5f) + 0.1f, 0, 0.1f});
  ExpectNear(hit.normal, Vector3(-1, 0, 1).normalized());
  ExpectNear(box->bounds().size(), {std::sqrt(2.0f), 1, std::sqrt(2.0f)});

  box->transform()->set_rotation(Quaternion::identity);
  box->transform()->set_localScale({2, 1, 1});
  box->center = {0.5f, 0, 0};
  ASSERT_TRUE(Physics::Raycast(kAlongX, hit));
  ExpectNear(hit.point, {5.0f, 0, 0});  // centre 5 + 0.5 * 2, half width 0.5 * 2
  ExpectNear(box->bounds().center, {6, 0, 0});
  // The box now spans x 5 to 7 and y -0.5 to 0.5. An outside point is clamped to that on each
  // axis; a point inside, as in the next check, comes back unchanged.
  ExpectNear(box->ClosestPoint({0, 3, 0}), {5, 0.5f, 0});
  ExpectNear(box->ClosestPoint({6, 0.1f, 0}), {6, 0.1f, 0});

  // The box now reaches just 0.05 either side of z 0, so the ray at z 0.2 misses until the object
  // itself moves to z 0.2. Casts must follow both the field and the transform without being told.
  box->size = {1, 1, 0.1f};
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0.2f}, Vector3::right), hit));
  box->transform()->set_position({5, 0, 0.2f});
  EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 0.2f}, Vector3::right), hit));
}

TEST_F(RaycastTest, MeshTrianglesAreHitFromAboveAndBelow) {
  GameObject* ground = GameObject::Create("ground");
  ground->transform()->set_position({20, 3, 20});
  ground->transform()->set_rotation(Quaternion::Euler(0, 30, 0));
  auto* collider = ground->AddComponent<MeshCollider>();
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(Ray({21, 500, 22}, Vector3::down), hit)) << "no mesh yet";
  collider->sharedMesh = Ground();

  ASSERT_TRUE(Physics::Raycast(Ray({21, 500, 22}, Vector3::down), hit));
  ExpectNear(hit.point, {21, 3, 22});
  ExpectNear(hit.normal, Vector3::up);
  // The ground lies at height 3, so the way down from 500 is 497.
  EXPECT_NEAR(hit.distance, 497.0f, 1e-3f);
  EXPECT_EQ(hit.collider, collider);

  ASSERT_TRUE(Physics::Raycast(Ray({19, -10, 18}, Vector3::up), hit));
  ExpectNear(hit.point, {19, 3, 18});
  // The normal faces the side the ray came from: up for the ray from above, down for this one from
  // below.
  ExpectNear(hit.normal, Vector3::down);
  // The ray passes (10, 10) from the square's centre, about 14.1 away, while its corners are about
  // 7.1 away, so it misses whatever the turn.
  EXPECT_FALSE(Physics::Raycast(Ray({30, 500, 30}, Vector3::down), hit)) << "beyond the turned square";

  // The mesh is edited in place and not assigned to the collider again, yet the next cast must hit
  // at the new height, 3 + 1 = 4.
  collider->sharedMesh->set_vertices({{-5, 1, -5}, {5, 1, -5}, {5, 1, 5}, {-5, 1, 5}});
  ASSERT_TRUE(Physics::Raycast(Ray({21, 500, 22}, Vector3::down), hit));
  ExpectNear(hit.point, {21, 4, 22});
}

}  // namespace
}  // namespace engine
