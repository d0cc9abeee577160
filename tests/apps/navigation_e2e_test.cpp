// End to end: a game scene built by halcyra-bundle carries a navigation mesh; halcyra-host boots into it
// and "main" walks an agent round a corner through BrumelFramework.NavMeshAgentToLua, frame by frame.
#include <gtest/gtest.h>

#include <string>

#include "support/run_command.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

// The fields of Vesk.GameBoot name the bundle "scenes/game" and the scene "Game". They have to
// agree with the path Scenes/Game/Game.scene that the test writes under src/bundles, or the boot
// scene has no game scene to go on to.
const char* const kBootScene = R"({"format": "halcyra-scene", "version": 1, "objects": [
  {"name": "UI Root", "children": [{"name": "Camera", "children": [
    {"name": "Texture", "components": [{"type": "UITexture"}]}]}]},
  {"name": "Boot", "components": [{"type": "Vesk.GameBoot",
    "fields": {"bundleName": "scenes/game", "sceneName": "Game", "newInterfaceActive": true}}]}]})";

// A room from (0, 0) to (10, 10) and a corridor east of it from (10, 8) to (14, 10).
const char* const kGameScene = R"({"format": "halcyra-scene", "version": 1,
  "objects": [{"name": "GameManager", "components": [
    {"type": "Vesk.GameManager"}, {"type": "Vesk.ResourceManager"},
    {"type": "Vesk.LuaManager", "fields": {"luaBundlePrefix": "lua", "assetNamePrefix": ""}}]}],
  "navMesh": {"vertices": [[0,0,0], [10,0,0], [10,0,8], [10,0,10], [0,0,10], [14,0,8], [14,0,10]],
              "triangles": [[0,1,2], [0,2,3], [0,3,4], [2,5,6], [2,6,3]]}})";

// The agent is placed at height 5 while the mesh lies at height 0, so the first printed line shows
// whether placing drops it onto the mesh. Lua indexes from 1, so corners[2] is the first corner
// after the start. The coroutine counts one frame for each Yield and stops the game itself once
// the agent rests, well inside the frame budget.
const char* const kMain = R"(
local N, G = BrumelFramework.NavMeshAgentToLua, BrumelFramework.GameObjectToLua
local function text(x, y, z) return string.format('(%.2f, %.2f, %.2f)', x, y, z) end
local function xyz(v) return v.x, v.y, v.z end
local walker = G.NewWithNameParent('Walker', 0)
local agent = G.AddComponnent(walker, 20)
N.Init(agent)
N.SetPosition(agent, Vector3.New(2, 5, 2))
print_log('nav: placed at ' .. text(G.GetPosition(walker)))
local corners = N.CalculatePath(agent, Vector3.New(13, 0, 9))
print_log('nav: corners ' .. corners.n .. ', turning at ' .. text(xyz(corners[2])))
print_log('nav: going to ' .. text(xyz(N.SetDestinationAuto(agent, Vector3.New(13, 0, 9)))))
StartCoroutine(function()
  local frames = 0
  while N.IsMoving(agent) == 1 do
    Yield(nil)
    frames = frames + 1
  end
  print_log('nav: at rest after ' .. frames .. ' frames at ' .. text(G.GetPosition(walker)))
  Vesk.GameManager.Singleton():StopGame()
end)
)";

TEST(NavigationEndToEnd, AnAgentWalksTheGameScenesNavigationMesh) {
  TempDir dir;
  dir.Write("src/scenes/Boot.scene", kBootScene);
  dir.Write("src/bundles/Scenes/Game/Game.scene", kGameScene);
  dir.Write("src/bundles/Lua/main.lua.bytes", kMain);
  std::string output;
  // The paths are in single quotes so that a temporary folder with a space in its name stays one
  // shell argument.
  ASSERT_EQ(testing_support::RunCommand(std::string(HALCYRA_BUNDLE_TOOL) + " build '" +
                                            (dir / "src").string() + "' '" + (dir / "out").string() + "'",
                                        output),
            0)
      << output;
  std::string console;
  // The 400 frames are an upper bound for a walk expected to take 66, so an agent that never comes
  // to rest still ends the run.
  const int exitCode = testing_support::RunCommand(
      std::string(HALCYRA_HOST_TOOL) + " run '" + (dir / "out").string() + "' --fast --frames 400 --strict" +
          " --persistent '" + (dir / "data").string() + "' </dev/null",
      console);
  EXPECT_EQ(exitCode, 0) << console;
  EXPECT_NE(console.find("nav: placed at (2.00, 0.00, 2.00)"), std::string::npos) << console;
  // The straight line from (2, 2) to (13, 9) reaches x = 10 at z = 2 + 8 * 7 / 11, about 7.09.
  // That is below 8, where the corridor begins, so the path has to bend at the shared vertex (10,
  // 0, 8). Start, bend and end make the 3 corners.
  EXPECT_NE(console.find("nav: corners 3, turning at (10.00, 0.00, 8.00)"), std::string::npos) << console;
  EXPECT_NE(console.find("nav: going to (13.00, 0.00, 9.00)"), std::string::npos) << console;
  // 13.16 units at 8 units a second and 40 frames a second, stopping within 0.3 of the end.
  EXPECT_NE(console.find("nav: at rest after 66 frames at (12.82, 0.00, 8.94)"), std::string::npos)
      << console;
}

}  // namespace
