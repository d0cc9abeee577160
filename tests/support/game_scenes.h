#pragma once

#include <string>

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

}  // namespace testing_support
