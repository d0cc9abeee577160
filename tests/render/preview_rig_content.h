#pragma once

#include <string>

namespace preview_testing {

// The preview rig "uimodel/modelcamera.prefab": a root with the lighting (default: ambient (0.1, 0.2,
// 0.3), the sun on "Light", the addition light "Fill" in entry 0 and an empty entry 1; "pet": ambient
// (0.4, 0.5, 0.6), no sun, entry 0 empty, "Fill" in entry 1) fixing quality renderers to "High",
// "camera" with a camera and a follower, the model parents "role" and "pet", and "Light" (the sun,
// facing +x). Fill publishes to addition-light slot 2.
inline const char* RigTemplate() {
  return R"({"format": "halcyra-template", "version": 1, "object": {"name": "ModelCamera",
  "components": [
    {"type": "Vesk.RenderTextureQuality", "fields": {"defaultConfig": {"$component": 1},
      "extensionConfigs": {"_keys": ["pet"], "_values": [{"$component": 2}]}, "materialQualityName": "High"}},
    {"id": 1, "type": "Vesk.RenderTextureQualitySetting", "fields": {"ambientColor": [0.1, 0.2, 0.3, 1],
      "Sun": {"$component": 3}, "additionLights": [{"$component": 4}, null]}},
    {"id": 2, "type": "Vesk.RenderTextureQualitySetting", "fields": {"ambientColor": [0.4, 0.5, 0.6, 1],
      "additionLights": [null, {"$component": 4}]}}],
  "children": [
    {"name": "camera", "components": [{"type": "engine.Camera"}, {"type": "CameraFlow"}]},
    {"name": "role"}, {"name": "pet"},
    {"name": "Light", "transform": {"rotation": [0, 0.70710678, 0, 0.70710678]}, "components": [
      {"id": 3, "type": "engine.Light", "fields": {"type": 1, "color": [1, 0.5, 0.25, 1], "intensity": 2}}]},
    {"name": "Fill", "components": [
      {"id": 4, "type": "Vitrel.AdditionLight", "fields": {"layer": 2, "color": [0, 1, 0, 1], "intensity": 0.5}}]}]}})";
}

// Where halcyra-bundle takes the rig from.
inline const char* kRigSource = "bundles/UIModel/ModelCamera.prefab/ModelCamera.prefab";

}  // namespace preview_testing
