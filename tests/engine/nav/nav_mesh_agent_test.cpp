// Agents on the L-shaped corridor: paths made in the frame's navigation pass, steering along the
// corners with acceleration, braking, turning and stopping, partial paths, warps and relative moves.
#include "engine/nav/nav_mesh_agent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3_near.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_test_meshes.h"

namespace {

// Notes the agent's state in Update and LateUpdate, on either side of the navigation pass.
class AgentWatcher : public engine::Behaviour {
  ENGINE_OBJECT(AgentWatcher, engine::Behaviour)

  engine::NavMeshAgent* agent = nullptr;
  std::vector<std::string> notes;

 protected:
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }

 private:
  // Writes the phase followed by the flags that hold, so "late path" means that a path is there
  // and no longer pending. The agent must be set before the first frame, as it is read without a
  // check.
  void Note(const std::string& phase) {
    notes.push_back(phase + (agent->pathPending() ? " pending" : "") + (agent->hasPath() ? " path" : ""));
  }
};

}  // namespace

ENGINE_DEFINE_TYPE(AgentWatcher, "Testing.AgentWatcher")

namespace engine {
namespace {

using engine_testing::ExpectNear;

class NavMeshAgentTest : public nav_testing::CorridorTest {
 protected:
  // The object is placed before the component is added, so that the agent starts at the given
  // point and not at the position of a new object.
  NavMeshAgent* Agent(Vector3 at) {
    GameObject* object = GameObject::Create("walker");
    object->transform()->set_position(at);
    return object->AddComponent<NavMeshAgent>();
  }
  // Steps frames of dt until the agent stops moving, at most limit frames; returns the frames.
  int WalkToRest(NavMeshAgent* agent, float dt = 0.02f, int limit = 2000) {
    // A pending path counts as moving: an agent that was just given a destination has no velocity
    // yet. The speed must be exactly zero to end the loop. Reaching the limit is no failure here,
    // so callers check where the agent ended up.
    int frames = 0;
    do {
      Step(dt);
      ++frames;
    } while (frames < limit && (agent->pathPending() || agent->velocity().sqrMagnitude() > 0.0f));
    return frames;
  }
};

TEST_F(NavMeshAgentTest, PathIsMadeInTheNavigationPassBetweenCoroutinesAndLateUpdate) {
  NavMeshAgent* agent = Agent({0.5f, 0, 0.5f});
  auto* watcher = agent->gameObject()->AddComponent<AgentWatcher>();
  watcher->agent = agent;
  Step();
  // Drops the notes of the frame before the request, leaving just the two of the frame under test.
  watcher->notes.clear();
  ASSERT_TRUE(agent->SetDestination({3.5f, 0, 3.5f}));
  EXPECT_TRUE(agent->pathPending());
  // The distance reads 0 while the path is pending, so 0 alone does not mean that the agent has
  // arrived.
  EXPECT_EQ(agent->remainingDistance(), 0.0f);
  Step();
  EXPECT_EQ(watcher->notes, (std::vector<std::string>{"update pending", "late path"}));
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
  // The start, the inner corner of the L at (3, 1) and the destination.
  ASSERT_EQ(agent->path().corners().size(), 3u);
  ExpectNear(agent->path().corners()[1], {3, 0, 1});
}

TEST_F(NavMeshAgentTest, WalksThePathSpeedingUpTurningAndStoppingAtTheEnd) {
  NavMeshAgent* agent = Agent({0.5f, 0, 0.5f});
  agent->speed = 2;
  agent->acceleration = 4;
  agent->angularSpeed = 90;
  // With braking off, the speed depends only on the acceleration and the cap, which keeps the
  // numbers below simple.
  agent->autoBraking = false;
  agent->SetDestination({3.5f, 0, 3.5f});
  Step(0.1f);
  // From rest: 0.4 units a second after 0.1 s, heading for the corner (3, 1); turned at most 9 degrees.
  EXPECT_NEAR(agent->velocity().magnitude(), 0.4f, 1e-4f);
  // The speed reached at the end of the frame applies to the whole of it: 0.4 * 0.1 = 0.04, not
  // the 0.02 of a steady acceleration from rest.
  EXPECT_NEAR((agent->nextPosition() - Vector3(0.5f, 0, 0.5f)).magnitude(), 0.04f, 1e-4f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, agent->transform()->rotation()), 9.0f, 1e-3f);
  // 0.4 + 4 * 1 would be 4.4, so the cap of 2 decides.
  Step(1.0f);
  EXPECT_NEAR(agent->velocity().magnitude(), 2.0f, 1e-4f) << "capped at its speed";
  // Ten seconds at 2 units a second is far more than the path's length of about 5.1, so the agent
  // has come to rest by the end.
  for (int i = 0; i < 100; ++i) Step(0.1f);
  ExpectNear(agent->nextPosition(), {3.5f, 0, 3.5f});
  ExpectNear(agent->velocity(), Vector3::zero);
  EXPECT_TRUE(agent->hasPath()) << "the path is kept";
  EXPECT_EQ(agent->remainingDistance(), 0.0f);
  // It ends up facing along the last leg, from (3, 1) to (3.5, 3.5).
  ExpectNear(agent->transform()->forward(), Vector3(0.5f, 0, 2.5f).normalized(), 1e-3f);
}

TEST_F(NavMeshAgentTest, StopsWithinTheStoppingDistanceAndBrakesWhenAsked) {
  NavMeshAgent* agent = Agent({0.5f, 0, 0.5f});
  agent->speed = 4;
  agent->acceleration = 8;
  agent->stoppingDistance = 0.5f;
  agent->autoBraking = false;
  agent->SetDestination({3.5f, 0, 0.5f});
  WalkToRest(agent);
  EXPECT_LE(agent->remainingDistance(), 0.5f);
  // One frame at full speed covers 4 * 0.02 = 0.08, so the agent can pass the stopping distance by
  // that much at most.
  EXPECT_GT(agent->remainingDistance(), 0.5f - 4 * 0.02f - 1e-4f) << "it stops on the frame it arrives";
  EXPECT_TRUE(agent->hasPath());

  // Braking: the speed falls as the end nears, and the agent ends at the stopping distance.
  agent->autoBraking = true;
  // Goes back to the start, so that the same stretch is walked again with braking.
  agent->Warp({0.5f, 0, 0.5f});
  agent->SetDestination({3.5f, 0, 0.5f});
  std::vector<float> speeds;
  for (int i = 0; i < 200; ++i) {
    Step(0.02f);
    speeds.push_back(agent->velocity().magnitude());
  }
  EXPECT_NEAR(agent->remainingDistance(), 0.5f, 0.02f);
  const float top = *std::max_element(speeds.begin(), speeds.end());
  // Speeding up to 4 at 8 takes 16 / 16 = 1 unit, and so does braking. Of the 2.5 units to the
  // stopping distance, 0.5 remain at full speed, so the top speed is reached.
  EXPECT_NEAR(top, 4.0f, 1e-3f);
  // max_element gives the first of equal speeds, so the check covers the stretch at full speed as
  // well as the braking. Equal neighbours are allowed.
  auto fastest = std::max_element(speeds.begin(), speeds.end());
  EXPECT_TRUE(std::is_sorted(fastest, speeds.end(), std::greater<float>())) << "never speeds up again";
}

TEST_F(NavMeshAgentTest, AnUnreachableDestinationGivesAPartialPathToTheNearestPoint) {
  NavMeshAgent* agent = Agent({0.5f, 0, 0.5f});
  agent->speed = 10;
  agent->acceleration = 100;
  agent->SetDestination({11.5f, 0, 0.5f});
  WalkToRest(agent);
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
  // The destination is on the island, which no triangle joins to the corridor, so the agent stops
  // at the corridor's end, x = 4, the point nearest to it.
  ExpectNear(agent->nextPosition(), {4, 0, 0.5f}, 1e-3f);

  NavMeshPath path;
  EXPECT_TRUE(agent->CalculatePath({3.5f, 0, 3.5f}, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
  ExpectNear(path.corners().front(), agent->nextPosition());
  EXPECT_TRUE(agent->SetPath(path));
  EXPECT_TRUE(agent->hasPath());
  // The destination is taken from the last corner of the path that was set.
  ExpectNear(agent->destination(), {3.5f, 0, 3.5f});
  EXPECT_FALSE(agent->SetPath(NavMeshPath()));
  EXPECT_TRUE(agent->hasPath()) << "a path without corners changes nothing";
}

TEST_F(NavMeshAgentTest, WarpsMovesAndResetsLeaveTheAgentWhereTheyPutIt) {
  NavMeshAgent* agent = Agent({0.5f, 0, 0.5f});
  agent->SetDestination({3.5f, 0, 3.5f});
  Step();
  // A warp to a point off the mesh returns false but still moves the agent there and drops its
  // path.
  EXPECT_FALSE(agent->Warp({0.5f, 0, 5}));
  EXPECT_FALSE(agent->hasPath());
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->SetDestination({3.5f, 0, 3.5f})) << "off the mesh";
  // Off the mesh a relative move has no effect.
  agent->Move({1, 0, 0});
  ExpectNear(agent->nextPosition(), {0.5f, 0, 5});

  EXPECT_TRUE(agent->Warp({0.5f, 0, 0.5f}));
  agent->Move({1, 0, 1});
  // The corridor ends at z = 1, so the move keeps its full step along x and loses half of the one
  // along z.
  ExpectNear(agent->nextPosition(), {1.5f, 0, 1}, 1e-3f);

  NavMeshHit hit;
  EXPECT_TRUE(agent->Raycast({1.5f, 0, 5}, hit));
  // The agent stands on the boundary and the ray points outward, so it is stopped where it starts.
  ExpectNear(hit.position, {1.5f, 0, 1}, 1e-3f);

  // Without its path the agent coasts to a stop at its acceleration.
  agent->acceleration = 10;
  agent->SetDestination({3.5f, 0, 0.5f});
  for (int i = 0; i < 10; ++i) Step(0.02f);
  agent->ResetPath();
  const float speed = agent->velocity().magnitude();
  // One frame at an acceleration of 10 takes off 0.2. A slower agent would reach zero within that
  // frame, and the difference below would not hold.
  ASSERT_GT(speed, 0.2f);
  Step(0.02f);
  EXPECT_NEAR(agent->velocity().magnitude(), speed - 0.2f, 1e-4f);
  WalkToRest(agent);
  EXPECT_TRUE(agent->isOnNavMesh());
}

}  // namespace
}  // namespace engine
