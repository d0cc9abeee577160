// BrumelFramework.NavMeshAgentToLua from Lua, on a scene built by halcyra-bundle whose navigation mesh
// is a room (0..10 by 0..10) with a corridor east (10..14 by 8..10) and an island (20..22 by 0..2):
// settings, destinations with the wall-edge slide, snapping, paths, warnings and an agent walking.
#include "luabridge/nav_mesh_agent_to_lua.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/math/vector3_near.h"
#include "engine/scene/scene_manager.h"
#include "luabridge/lua_manager_fixture.h"
#include "support/built_content.h"
#include "support/lua_eval.h"

namespace BrumelFramework {
namespace {

// The corridor joins the room because triangles [0,2,3] and [2,6,3] share the edge from vertex 2
// (10,0,8) to vertex 3 (10,0,10). The island's triangles use vertices 7 to 10, which no other
// triangle uses, so no path reaches it. Moving or renumbering a vertex changes the expected
// corners and edge points in the tests below.
class Content : public testing_support::BuiltContentEnvironment {
  void WriteSources() override {
    Source("scenes/Nav.scene", R"({
      "format": "halcyra-scene", "version": 1, "objects": [],
      "navMesh": {
        "vertices": [[0,0,0], [10,0,0], [10,0,8], [10,0,10], [0,0,10], [14,0,8], [14,0,10],
                     [20,0,0], [22,0,0], [22,0,2], [20,0,2]],
        "triangles": [[0,1,2], [0,2,3], [0,3,4], [2,5,6], [2,6,3], [7,8,9], [7,9,10]]
      }
    })");
  }
};

// Registered during static initialization because googletest wants its environments before
// RUN_ALL_TESTS. It takes ownership and deletes the object itself, so this pointer is for reading
// the output folder and must not be deleted.
const Content* const kContent = static_cast<Content*>(::testing::AddGlobalTestEnvironment(new Content));

// V(x, y, z) makes a vector; text(v) writes vectors as "(x,y,z)" and corner arrays as lists of them;
// try(f) gives f's result as text, or "fail:" and the error without its location. Walker(x, z) is a
// new agent standing at (x, 0, z).
constexpr const char* kPrelude = R"lua(
N = BrumelFramework.NavMeshAgentToLua
G = BrumelFramework.GameObjectToLua
V = Vector3.New
function text(v)
  if type(v) ~= 'table' then return tostring(v) end
  if v.x then return string.format('(%g,%g,%g)', v.x, v.y, v.z) end
  local parts = {}
  for i = 1, v.n do parts[i] = text(v[i]) end
  return table.concat(parts, ' ')
end
function try(f)
  local ok, result = pcall(f)
  if not ok then return 'fail:' .. (tostring(result):gsub('^[^:]*:%d+: ', '')) end
  return text(result)
end
function Walker(x, z)
  local com = G.AddComponnent(G.NewWithNameParent('Walker', 0), 20)
  N.Init(com)
  N.SetPosition(com, V(x, 0, z))
  return com
end
)lua";

class NavMeshAgentToLuaTest : public luabridge_testing::LuaManagerTest {
 protected:
  // The base goes first, as the prelude needs its running manager. The prelude goes last, when the
  // scene is loaded and has had a frame.
  void SetUp() override {
    LuaManagerTest::SetUp();
    // These three are static members that scripts can write, as the slide test does, so they would
    // carry over from one test to the next. The expected values rest on them: with a range of 10,
    // a point 9.5 from the mesh snaps and one 10.5 away does not.
    NavMeshAgentToLua::SampleRange = 10;
    NavMeshAgentToLua::WarpEdgePrecision = 0.04f;
    NavMeshAgentToLua::WarpPosOffset = 1;
    engine::SceneManager::Instance().SetContentFolder(kContent->OutputFolder());
    ASSERT_TRUE(engine::SceneManager::Instance().LoadScene("Nav", engine::LoadSceneMode::Additive));
    Step();
    Run(kPrelude);
  }
  // The scene manager is a singleton that outlives the test, so it is reset here, before the base
  // takes the Lua manager down.
  void TearDown() override {
    engine::SceneManager::Instance().Reset();
    LuaManagerTest::TearDown();
  }
  // The expression becomes the body of a Lua function run under pcall, so a failing call comes
  // back as "fail:..." text instead of ending the script. The prelude's try keeps one result, so
  // further return values are dropped.
  std::string Try(const std::string& expression) {
    return testing_support::EvalToString(*manager->lua(), "try(function() return " + expression + " end)");
  }
  // Takes the name of a Lua global holding a component handle, reads the number as text and looks
  // the agent up through the facade's own GetCom. A global that holds no number makes std::stoi
  // throw.
  engine::NavMeshAgent* Agent(const std::string& global) {
    const int32_t handle = std::stoi(testing_support::EvalToString(*manager->lua(), global));
    return NavMeshAgentToLua::GetCom(handle);
  }
};

TEST_F(NavMeshAgentToLuaTest, InitSetsTheMovementSettingsAndSettersChangeThem) {
  Run("walker = Walker(2, 2)");
  engine::NavMeshAgent* agent = Agent("walker");
  ASSERT_NE(agent, nullptr);
  EXPECT_EQ(agent->speed, 8.0f);
  EXPECT_EQ(agent->angularSpeed, 3600.0f);
  EXPECT_EQ(agent->acceleration, 100.0f);
  EXPECT_EQ(agent->stoppingDistance, 0.3f);
  EXPECT_FALSE(agent->autoBraking);
  EXPECT_EQ(agent->radius, 0.0f);
  EXPECT_EQ(agent->height, 2.0f);
  Run(R"(N.SetSpeed(walker, 3) N.SetRadius(walker, 0.5) N.SetAngularSpeed(walker, 90)
         N.SetAcceleration(walker, 4) N.SetStoppingDistance(walker, 1) N.SetHeight(walker, 1.8)
         N.SetautoBraking(walker, 2))");
  EXPECT_EQ(agent->speed, 3.0f);
  EXPECT_EQ(agent->radius, 0.5f);
  EXPECT_EQ(agent->angularSpeed, 90.0f);
  EXPECT_EQ(agent->acceleration, 4.0f);
  EXPECT_EQ(agent->stoppingDistance, 1.0f);
  EXPECT_FLOAT_EQ(agent->height, 1.8f);
  EXPECT_TRUE(agent->autoBraking) << "any non-zero switch is on";
  Run("N.SetautoBraking(walker, 0)");
  EXPECT_FALSE(agent->autoBraking);
}

// The walker starts on or near the south wall (z = 0) and aims beyond it. The result is the point
// where the straight way meets the edge, moved by WarpPosOffset along the wall when the walker is
// near enough: from (5,0,0) towards (7,0,-3) that is 5 + 1 = 6. A target with no sideways part
// gives no direction to slide in.
TEST_F(NavMeshAgentToLuaTest, SetDestinationKeepsAClearTargetStopsAtTheEdgeOrSlidesAlongIt) {
  Run("walker = Walker(2, 2)");
  EXPECT_EQ(Try("N.SetDestination(walker, V(5, 3, 5))"), "(5,3,5)") << "a clear way, off the mesh in height";
  EXPECT_EQ(Try("N.IsMoving(walker)"), "1") << "pending";
  EXPECT_EQ(Try("N.SetDestination(walker, V(2, 0, -5))"), "(2,0,0)") << "blocked far from the edge";

  Run("N.SetPosition(walker, V(5, 0, 0))");
  EXPECT_EQ(Try("N.SetDestination(walker, V(7, 0, -3))"), "(6,0,0)") << "on the wall, leaning east";
  EXPECT_EQ(Try("N.SetDestination(walker, V(2, 0, -3))"), "(4,0,0)") << "on the wall, leaning west";
  EXPECT_EQ(Try("N.SetDestination(walker, V(5, 0, -3))"), "(5,0,0)") << "straight into the wall";
  Run("N.SetPosition(walker, V(5, 0, 0.3))");
  EXPECT_EQ(Try("N.SetDestination(walker, V(5, 0, -3))"), "(5,0,0)") << "0.3 from the edge point";
  Run("N.SetPosition(walker, V(5, 0, 0.15))");
  // The way from (5, 0.15) to (8, -4.85) crosses z = 0 after 0.15 / 5 = 0.03 of its length, at x =
  // 5.09, and the slide adds 1. The edge point is about 0.175 away, more than 0.04, but the
  // square, 0.0306, is less: the precision fits a squared distance.
  EXPECT_EQ(Try("N.SetDestination(walker, V(8, 0, -4.85))"), "(6.09,0,0)") << "0.17 from it";

  Run("N.SetPosition(walker, V(5, 0, 0)) N.WarpPosOffset = 2");
  EXPECT_EQ(Try("N.SetDestination(walker, V(7, 0, -3))"), "(7,0,0)");
  // No distance lies below a negative precision, so the edge point is returned as it is, although
  // the offset is still 2.
  Run("N.WarpEdgePrecision = -1");
  EXPECT_EQ(Try("N.WarpEdgePrecision"), "-1");
  EXPECT_EQ(Try("N.SetDestination(walker, V(7, 0, -3))"), "(5,0,0)") << "sliding is off";
  // The offset of 2 still holds here. Leaning west from the corner would give (-2,0,0), which is
  // off the mesh, and the nearest mesh point is the corner itself.
  Run("N.WarpEdgePrecision = 0.04 N.SetPosition(walker, V(0, 0, 0))");
  EXPECT_EQ(Try("N.SetDestination(walker, V(-1, 0, -3))"), "(0,0,0)") << "in a corner the slide snaps back";
}

// Unlike SetDestination, this gives the agent its path within the call, with no frame in between
// and nothing pending. On failure the result is the agent's present position, (2,0,2), so a caller
// can't tell failure from a target where it already stands without comparing the two.
TEST_F(NavMeshAgentToLuaTest, SetDestinationAutoNeedsACompletePath) {
  Run("walker = Walker(2, 2)");
  EXPECT_EQ(Try("N.SetDestinationAuto(walker, V(13, 4, 9))"), "(13,0,9)") << "snapped, then a path";
  engine::NavMeshAgent* agent = Agent("walker");
  EXPECT_TRUE(agent->hasPath());
  EXPECT_FALSE(agent->pathPending());
  EXPECT_EQ(Try("N.IsMoving(walker)"), "1");
  EXPECT_EQ(Try("N.SetDestinationAuto(walker, V(21, 0, 1))"), "(2,0,2)") << "the island is not connected";
  engine_testing::ExpectNear(agent->destination(), {13, 0, 9});
  EXPECT_TRUE(agent->hasPath()) << "the agent goes on as it was";
  EXPECT_EQ(Try("N.SetDestinationAuto(walker, V(5, 0, 40))"), "(2,0,2)")
      << "too far to snap, and off the mesh";
}

// The straight way from (2,2) to (13,9) would cross x = 10 at z = 7.09, below the corridor's
// opening at 8, so the path bends at the mesh corner (10,0,8). Heights are snapped too, which is
// why the y of 1 ends as 0.
TEST_F(NavMeshAgentToLuaTest, PathsAreCornerArraysOfCompletePaths) {
  Run("walker = Walker(2, 2)");
  EXPECT_EQ(Try("N.CalculatePath(walker, V(13, 1, 9))"), "(2,0,2) (10,0,8) (13,0,9)");
  EXPECT_EQ(Try("N.CalculatePath(walker, V(21, 0, 1))"), "nil") << "partial counts as none";
  EXPECT_EQ(Try("N.CalculatePath(walker, V(5, 0, 20.5))"), "nil") << "10.5 from the mesh";
  EXPECT_EQ(Try("N.CalculatePath(walker, V(5, 0, 19.5))"), "(2,0,2) (5,0,10)") << "9.5 from it, snapped";
  // The target is 20 from the mesh. The result is nil rather than a failure although the handle
  // names no agent, so the target is snapped before the agent is looked up.
  EXPECT_EQ(Try("N.CalculatePath(99990000, V(5, 0, 30))"), "nil") << "no agent is needed to snap nothing";
  EXPECT_EQ(Try("N.CalculatePathStartToTarget(V(21, 5, 1), V(20.5, 0, 1.5))"), "(21,0,1) (20.5,0,1.5)");
  // Either end can fail to snap: here the start is 11 from the mesh, in the next call the target
  // is.
  EXPECT_EQ(Try("N.CalculatePathStartToTarget(V(-11, 0, 5), V(5, 0, 5))"), "nil");
  EXPECT_EQ(Try("N.CalculatePathStartToTarget(V(5, 0, 5), V(5, 0, -11))"), "nil");
  EXPECT_EQ(Try("N.CalculatePathStartToTarget(V(5, 0, 5), V(21, 0, 1))"), "nil");
}

TEST_F(NavMeshAgentToLuaTest, IsMovingStopMoveAndAWalkOverFrames) {
  Run("walker = Walker(2, 2)");
  EXPECT_EQ(Try("N.IsMoving(walker)"), "0") << "at rest without a path";
  Run("N.SetDestination(walker, V(13, 0, 9))");
  EXPECT_EQ(Try("N.IsMoving(walker)"), "1") << "pending";
  Step(0.05);
  EXPECT_EQ(Try("N.IsMoving(walker)"), "1");
  int frames = 1;
  // The cap keeps a walk that never ends from hanging the test; the exact frame count below then
  // fails instead.
  while (Try("N.IsMoving(walker)") == "1" && frames < 400) {
    Step(0.05);
    ++frames;
  }
  // The straight way meets the room's east wall at (10, 7.09), 9.2 units away, where it stops.
  EXPECT_EQ(frames, 24);
  // A component handle divided by 10000, rounded down, is the handle of its object. GetPosition
  // returns three numbers, which V turns back into a vector for text.
  EXPECT_EQ(Try("text(V(G.GetPosition(math.floor(walker / 10000))))"), "(9.9726,0,7.07347)");

  // Round the corner of the corridor: 13.16 units less the stopping distance, at 8 a second.
  Run("N.SetPosition(walker, V(2, 0, 2)) N.SetDestinationAuto(walker, V(13, 0, 9))");
  engine::NavMeshAgent* agent = Agent("walker");
  ASSERT_EQ(agent->path().corners().size(), 3u);
  engine_testing::ExpectNear(agent->path().corners()[1], {10, 0, 8});
  // The legs are 10 and 3.16 long. Less the stopping distance of 0.3 that leaves 12.86 units, or
  // 1.61 seconds at speed 8, which takes 33 frames of 0.05.
  for (frames = 0; Try("N.IsMoving(walker)") == "1" && frames < 400; ++frames) {
    Step(0.05);
    const engine::Vector3 at = agent->nextPosition();
    // East of x = 10 the floor exists just from z = 8 upwards, so a position beyond 10 and below 8
    // would lie in the wall. The small tolerance allows for float rounding at the corner.
    EXPECT_TRUE(at.x <= 10 + 1e-4f || at.z >= 8 - 1e-4f) << "cut the corner at frame " << frames;
  }
  EXPECT_EQ(frames, 33);
  EXPECT_LE((agent->nextPosition() - engine::Vector3(13, 0, 9)).magnitude(), 0.3f);
  // The path outlives the arrival, so IsMoving can't be replaced by a check of hasPath.
  EXPECT_TRUE(agent->hasPath());

  Run("N.SetDestination(walker, V(2, 0, 2))");
  // Two frames let the agent get under way again, so that StopMove has a path and a movement to
  // clear. The checks after it run without another frame: the stop takes effect within the call.
  Step(0.05);
  Step(0.05);
  EXPECT_EQ(Try("N.IsMoving(walker)"), "1");
  Run("N.StopMove(walker)");
  EXPECT_EQ(Try("N.IsMoving(walker)"), "0");
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->velocity(), engine::Vector3::zero);
}

// SetPosition moves an agent, SetNotAgentPos an object without one. Both snap within SampleRange
// and otherwise keep the position as given. (4,6,-3) is about 6.7 from (4,0,0), height included,
// so it snaps.
TEST_F(NavMeshAgentToLuaTest, PlacingSnapsOntoTheMeshAndWarnsForObjectsFarFromIt) {
  Run("walker = Walker(2, 2) N.SetPosition(walker, V(4, 6, -3))");
  engine_testing::ExpectNear(Agent("walker")->nextPosition(), {4, 0, 0});
  Run("N.SetPosition(walker, V(40, 0, 40))");
  engine_testing::ExpectNear(Agent("walker")->nextPosition(), {40, 0, 40});
  EXPECT_FALSE(Agent("walker")->isOnNavMesh());

  Run("post = G.NewWithNameParent('Post', 0) N.SetNotAgentPos(post, V(3, 2, 12))");
  EXPECT_EQ(Try("text(V(G.GetPosition(post)))"), "(3,0,10)");
  // This also covers the walker placed at (40,0,40) above: an agent put far from the mesh logs no
  // warning.
  EXPECT_TRUE(capture->messages(engine::LogType::Warning).empty());
  Run("N.SetNotAgentPos(post, V(50, 1.26, 50))");
  EXPECT_EQ(Try("text(V(G.GetPosition(post)))"), "(50,1.26,50)");
  // The message rounds to one decimal, 1.26 to 1.3, while the object keeps the exact height.
  EXPECT_EQ(capture->messages(engine::LogType::Warning),
            (std::vector<std::string>{"NavMeshAgentToLua::SetNotAgentPos warning!!position has not sample to "
                                      "the navmesh,pos=(50.0, 1.3, 50.0)"}));
  EXPECT_EQ(Try("N.SetNotAgentPos(12345, V(50, 0, 50))"),
            "fail:GameObjectToLua::SetPosition error!obj is null!obj handle=12345");
  EXPECT_EQ(capture->messages(engine::LogType::Warning).size(), 2u) << "the warning comes first";
}

TEST_F(NavMeshAgentToLuaTest, AHandleNamingNoAgentFailsTheCall) {
  Run("post = G.NewWithNameParent('Post', 0) transform = G.GetComponent(post, 1)");
  EXPECT_EQ(Try("N.SetSpeed(99990000, 3)"),
            "fail:NavMeshAgentToLua::SetSpeed error!agent is null!com handle=99990000");
  // The handle is live but names a component of another kind, and it fails with the same text as a
  // handle that names nothing.
  EXPECT_EQ(Try("N.IsMoving(transform)"), "fail:NavMeshAgentToLua::IsMoving error!agent is null!com handle=" +
                                              testing_support::EvalToString(*manager->lua(), "transform"));
  EXPECT_EQ(Try("N.SetDestinationAuto(0, V(5, 0, 5))"),
            "fail:NavMeshAgentToLua::SetDestinationAuto error!agent is null!com handle=0");
  // The missing argument is refused by the binding before the facade runs, so the text names the
  // method and not the null agent that handle 0 would give.
  EXPECT_EQ(Try("N.SetSpeed(0)"),
            "fail:invalid arguments to method: BrumelFramework.NavMeshAgentToLua.SetSpeed");
}

}  // namespace
}  // namespace BrumelFramework
