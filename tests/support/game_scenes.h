#pragma once

#include <string>

#include "support/run_command.h"
#include "support/temp_dir.h"

namespace testing_support {

// The scenes of a small game for end-to-end runs. "Boot" holds the logo's texture widget and loads the
// scene "Game" of the bundle "scenes/game".
inline std::string BootScene() {
  return R"({
  "format": "halcyra-scene", "version": 1,
  "objects": [
    { "name": "UI Root", "layer": 5, "children": [
        { "name": "Camera", "layer": 5, "components": [ { "type": "engine.Camera" } ],
          "children": [ { "name": "Texture", "layer": 5, "components": [ { "type": "UITexture" } ] } ] } ] },
    { "name": "Boot", "components": [ { "type": "Vesk.GameBoot",
        "fields": { "bundleName": "scenes/game", "sceneName": "Game", "newInterfaceActive": true } } ] }
  ]
})";
}

// "Game": the game manager's object with the resource manager and the Lua manager (scripts from the
// bundles under "lua"), then the components given as JSON ("{...}, {...}").
inline std::string GameScene(const std::string& moreComponents = "") {
  return R"({
  "format": "halcyra-scene", "version": 1,
  "objects": [
    { "name": "GameManager", "components": [
        { "type": "Vesk.GameManager" },
        { "type": "Vesk.ResourceManager" },
        { "type": "Vesk.LuaManager", "fields": { "luaBundlePrefix": "lua", "assetNamePrefix": "" } })" +
         (moreComponents.empty() ? "" : ",\n        " + moreComponents) + R"( ] }
  ]
})";
}

// Builds dir/src with halcyra-bundle into dir/content; the tool's exit code, its output in `output`.
inline int BuildGameContent(const TempDir& dir, std::string& output) {
  return RunCommand(std::string(HALCYRA_BUNDLE_TOOL) + " build '" + (dir / "src").string() + "' '" +
                        (dir / "content").string() + "'",
                    output);
}

// Runs dir/content fast in halcyra-host for at most that many frames, with dir/data as persistent data
// and the extra options; the host's exit code, its console in `console`.
inline int RunGameContent(const TempDir& dir, int frames, const std::string& options, std::string& console) {
  return RunCommand(std::string(HALCYRA_HOST_TOOL) + " run '" + (dir / "content").string() +
                        "' --fast --frames " + std::to_string(frames) + " " + options + " --persistent '" +
                        (dir / "data").string() + "' </dev/null",
                    console);
}

}  // namespace testing_support
