// A built game runs in halcyra-host and logs in through the channel agent: the simulated SDK answers on
// its own threads and each answer reaches Lua through the main-thread queue the host makes.
#include <gtest/gtest.h>

#include <string>

#include "support/game_scenes.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

const char kMain[] = R"lua(
local CA = Halcyra.ChannelAgent
local function show(name, value) print_log('e2e: ' .. name .. ' = ' .. tostring(value)) end
CA.SetUserInfoRefreshAction(function(user) user.RoleName = 'Ann' end)
CA.SetInitCallBack(function(result) show('init', result) CA.Login() end)
CA.SetLoginCallBack(function(data) show('login', data.AccountId) CA.Logout() end)
CA.SetLogoutCallBack(function(reason)
  show('logout', reason)
  show('battery', Halcyra.DeviceTool.GetBatteryLevel())
  Vesk.OldPrjAdapter.AdapterToLua.endGame()
end)
CA.Init()
)lua";

TEST(NativeBridgeEndToEnd, TheSimulatedChannelAnswersAHostRunThroughTheMainThreadQueue) {
  TempDir dir;
  dir.Write("src/scenes/Boot.scene", testing_support::BootScene());
  dir.Write("src/bundles/Scenes/Game/Game.scene", testing_support::GameScene());
  dir.Write("src/bundles/Lua/main.lua.bytes", kMain);
  dir.Write("src/host.json", R"({"device": {"accountId": "e2e-account", "batteryLevel": 64}})");
  std::string output;
  ASSERT_EQ(testing_support::BuildGameContent(dir, output), 0) << output;
  std::string console;
  ASSERT_EQ(testing_support::RunGameContent(dir, 200, "--strict", console), 0) << console;
  for (const char* line :
       {"e2e: init = success", "e2e: login = e2e-account", "e2e: logout = logout", "e2e: battery = 64"}) {
    EXPECT_NE(console.find(line), std::string::npos) << line << "\n" << console;
  }
  EXPECT_LT(console.find("e2e: init"), console.find("e2e: login"));
}

}  // namespace
