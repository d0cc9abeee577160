// End to end: content built by halcyra-bundle, run by halcyra-host, checked on the console. The boot
// scene reaches the game scene, "main" runs, a restart boots again into a fresh Lua state, stopping
// calls "OnMainStop"; an unknown game scene and a failing "main" are reported.
#include <gtest/gtest.h>

#include <string>

#include "support/run_command.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

// The build turns the folder Scenes/Game into the bundle "scenes/game" and the file name into the
// scene name Game. BootScene asks for exactly these, so a rename here must be made there too.
const char* const kGameScene = R"({"format": "halcyra-scene", "version": 1, "objects": [
  {"name": "GameManager", "components": [
    {"type": "Vesk.GameManager"}, {"type": "Vesk.ResourceManager"}, {"type": "Vesk.NetworkManager"},
    {"type": "Vesk.LuaManager", "fields": {"luaBundlePrefix": "lua", "assetNamePrefix": ""}}]}]})";

// "main" keeps a global in its Lua state; the application constants outlive restarts, so they tell
// the second run from the first.
const char* const kRestartingMain = R"(
  local runs = Vesk.AppConst.UserId .. 'x'
  Vesk.AppConst.UserId = runs
  print_log('main running, run ' .. #runs .. ', fresh state: ' .. tostring(seenBefore == nil))
  seenBefore = true
  function OnMainRestart() print_log('OnMainRestart called') end
  function OnMainStop() print_log('OnMainStop called') end
  StartCoroutine(function()
    WaitForSeconds(0.1)
    if #runs == 1 then Vesk.GameManager.Singleton():Restart() else Vesk.GameManager.Singleton():StopGame() end
  end)
)";

// sceneName goes into the JSON unescaped, so a quote or backslash in it would break the scene. The
// bundle name is fixed: with "Nowhere" the bundle is found and just the scene inside it is
// missing.
std::string BootScene(const std::string& sceneName) {
  return R"({"format": "halcyra-scene", "version": 1, "objects": [
    {"name": "UI Root", "children": [{"name": "Camera", "children": [
      {"name": "Texture", "components": [{"type": "UITexture"}]}]}]},
    {"name": "Boot", "components": [{"type": "Vesk.GameBoot",
      "fields": {"bundleName": "scenes/game", "sceneName": ")" +
         sceneName + R"(", "newInterfaceActive": true}}]}]})";
}

struct HostRun {
  // Stays -1 when the build fails, which matches neither the 0 nor the 1 that the tests expect.
  int exitCode = -1;
  std::string console;
};

// Builds the game with the given boot scene and main script and runs it for at most 400 frames.
HostRun BuildAndRun(const TempDir& dir, const std::string& sceneName, const std::string& main,
                    const std::string& extra = "") {
  dir.Write("src/scenes/Boot.scene", BootScene(sceneName));
  dir.Write("src/bundles/Scenes/Game/Game.scene", kGameScene);
  dir.Write("src/bundles/Lua/main.lua.bytes", main);
  HostRun run;
  std::string built;
  if (testing_support::RunCommand(std::string(HALCYRA_BUNDLE_TOOL) + " build '" + (dir / "src").string() +
                                      "' '" + (dir / "out").string() + "'",
                                  built) != 0) {
    // ADD_FAILURE records the failure without returning. The ASSERT macros would not compile here,
    // because they return no value and this function must return a HostRun.
    ADD_FAILURE() << built;
    return run;
  }
  // The frame limit ends a run whose script does not stop the game, and with /dev/null as input a
  // read meets the end of file at once.
  run.exitCode = testing_support::RunCommand(
      std::string(HALCYRA_HOST_TOOL) + " run '" + (dir / "out").string() +
          "' --fast --frames 400 --persistent '" + (dir / "data").string() + "' " + extra + " </dev/null",
      run.console);
  return run;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  // The search resumes behind the whole match, so "aa" in "aaa" counts once. An empty part would
  // never move the position forward and the loop would not end.
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// UserId gains one "x" per run: the first run sees length 1 and restarts, the second sees 2 and
// stops. seenBefore is set during the first run, so finding it nil in the second shows that the
// Lua state was replaced.
TEST(BootToGame, MainRunsRestartBootsAFreshStateAndStopCallsOnMainStop) {
  TempDir dir;
  HostRun run = BuildAndRun(dir, "Game", kRestartingMain, "--strict");
  EXPECT_EQ(run.exitCode, 0) << run.console;
  const std::string first = "[Log] main running, run 1, fresh state: true";
  const std::string restarted = "[Log] OnMainRestart called";
  const std::string second = "[Log] main running, run 2, fresh state: true";
  const std::string stopped = "[Log] OnMainStop called";
  // npos is the largest size_t, so EXPECT_LT alone would accept a missing right-hand line. With
  // this last line known to be present, the chain below also proves that the other three were
  // found.
  ASSERT_NE(run.console.find(stopped), std::string::npos) << run.console;
  EXPECT_LT(run.console.find(first), run.console.find(restarted)) << run.console;
  EXPECT_LT(run.console.find(restarted), run.console.find(second)) << run.console;
  EXPECT_LT(run.console.find(second), run.console.find(stopped)) << run.console;
  EXPECT_EQ(Count(run.console, "main running"), 2u) << "the stop ends the run" << run.console;
}

TEST(BootToGame, AnUnknownGameSceneLogsTheErrorAndTheGameStaysInBoot) {
  TempDir dir;
  HostRun run = BuildAndRun(dir, "Nowhere", "print_log('main running')");
  EXPECT_EQ(run.exitCode, 0) << run.console;
  EXPECT_EQ(Count(run.console, "[Error] Load Game Level Error!=>"), 1u) << run.console;
  // main prints this before anything else, so its absence shows that main never started.
  EXPECT_EQ(run.console.find("main running"), std::string::npos) << run.console;

  // Content, folder and frame limit are the same as before. --strict is the one difference, so it
  // is what turns the logged error into exit code 1.
  HostRun strict = BuildAndRun(dir, "Nowhere", "print_log('main running')", "--strict");
  EXPECT_EQ(strict.exitCode, 1) << strict.console;
}

TEST(BootToGame, ALuaErrorOutOfMainEndsTheRunWithOne) {
  TempDir dir;
  HostRun run = BuildAndRun(dir, "Game", "print_log('main running')\nerror('main gave up')");
  // --strict is not passed, so the 1 comes from the failed start itself.
  EXPECT_EQ(run.exitCode, 1) << run.console;
  EXPECT_NE(run.console.find("main gave up"), std::string::npos) << run.console;
  EXPECT_NE(run.console.find("the game failed to start"), std::string::npos) << run.console;
}

TEST(BootToGame, TheDemoGamePlaysToItsEnd) {
  TempDir dir;
  std::string console;
  ASSERT_EQ(testing_support::RunCommand(std::string(HALCYRA_BUNDLE_TOOL) +
                                            " build '" HALCYRA_SOURCE_DIR "/content/demo' '" +
                                            (dir / "out").string() + "'",
                                        console),
            0)
      << console;
  int exitCode = testing_support::RunCommand(
      std::string(HALCYRA_HOST_TOOL) + " run '" + (dir / "out").string() +
          "' --fast --strict --seconds 60 --persistent '" + (dir / "data").string() + "' </dev/null",
      console);
  EXPECT_EQ(exitCode, 0) << console;
  // Each line is looked for in the whole console, so their order is not checked, but the gaps
  // inside a line must match exactly.
  for (const char* line : {"demo: main is running", "demo: loaded    Hero(Body(Head) Sword)",
                           "demo: hero walked to    (3, 0, 6)", "demo: took    Coin 1    Coin 2    Coin 3",
                           "demo: gave the coins back", "demo: stopped, goodbye"}) {
    EXPECT_NE(console.find(line), std::string::npos) << line << "\n" << console;
  }
}

}  // namespace
