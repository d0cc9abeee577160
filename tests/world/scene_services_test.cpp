// test-labels: threads
// End to end over content built by halcyra-bundle: a game scene with its data holder (entries of each
// kind, "TerSize", "TerHeight" boxes, a "TerNavData" grid), a main camera on a rig with its grey effect,
// ground and a role on the collider layers, a UI root with a widget collider and the panel manager, a
// scene camera delegate, a camera flow and a minimap camera with its picture. "main" uses every published
// name; the tests drive it with injected mouse input and the manual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/asset_manager.h"
#include "assets/wait_load_level.h"
#include "base/host_config.h"
#include "engine/assets/material.h"
#include "engine/assets/texture2d.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/scene/find_game_object.h"
#include "luabridge/built_game_fixture.h"
#include "render/camera_gray.h"
#include "support/built_assets.h"
#include "support/built_content.h"
#include "widgets/ui_camera.h"
#include "world/camera_shake.h"
#include "world/minimap_camera.h"
#include "world/scene_camera_delegate.h"
#include "world/scene_data_holder.h"

namespace {

// The main camera looks straight down from (3, 20, 5), orthographic: 108 pixels a unit, screen x along
// world x and screen y along world z. The ground's top (y = 0) spans x from -2 to 10 and z from -1 to 11;
// the role's box top is at y = 1 around (8, 8).
const char kGame[] = R"({"format": "halcyra-scene", "version": 1, "objects": [
  {"name": "GameManager", "components": [
    {"type": "Vesk.GameManager"}, {"type": "Vesk.ResourceManager"},
    {"type": "Vesk.LuaManager", "fields": {"luaBundlePrefix": "lua", "assetNamePrefix": ""}}]},
  {"name": "SceneData", "components": [{"type": "Vesk.SceneDataHolder", "fields": {
    "m_GameObjectDatas": {
      "_keys": ["TerSize", "TerHeight", "TerNavData", "MainRole", "CameraRig", "MiniMapCamera", "Gone"],
      "_values": [{"$object": 10}, {"$object": 11}, {"$object": 12}, {"$object": 20}, {"$object": 30},
                  {"$object": 50}, null]},
    "m_Vector3Datas": {"_keys": ["RolePos"], "_values": [[1, 2, 3]]},
    "m_IntDatas": {"_keys": ["Level"], "_values": [7]},
    "m_StringDatas": {"_keys": ["Title"], "_values": ["Vale"]}}}]},
  {"id": 10, "name": "TerSize", "transform": {"position": [0, 1.5, 0], "scale": [20, 1, 30]}},
  {"id": 11, "name": "TerHeight", "children": [
    {"name": "Box", "transform": {"position": [5, 2, 5], "scale": [4, 1, 4]}}]},
  {"id": 12, "name": "TerNavData", "components": [{"type": "Vesk.TerrainNavData", "fields": {"heightData": {
    "_keys": [2, 4], "_values": [{"_keys": [2, 4], "_values": [1.25, 2.5]}, {"_keys": [2], "_values": [3]}]}}}]},
  {"name": "Ground", "layer": 13, "transform": {"position": [4, -0.5, 5]},
   "components": [{"type": "engine.BoxCollider", "fields": {"size": [12, 1, 12]}}]},
  {"name": "Role", "layer": 14, "transform": {"position": [8, 0.5, 8]},
   "components": [{"type": "engine.BoxCollider", "fields": {"size": [1, 1, 1]}}]},
  {"id": 20, "name": "Hero", "transform": {"id": 21, "position": [2, 0, 3]}},
  {"id": 30, "name": "CameraRig", "transform": {"id": 35, "position": [3, 20, 5]}, "children": [
    {"name": "Main Camera", "tag": "MainCamera", "transform": {"id": 36}, "components": [
      {"id": 32, "type": "engine.Camera", "fields": {"orthographic": true, "orthographicSize": 5}},
      {"id": 33, "type": "Vesk.CameraGray",
       "fields": {"materialAssetID": {"bundleName": "materials/grey", "assetName": "grey.mat"}}}]}]},
  {"name": "SceneCamera", "components": [{"type": "Vesk.SceneCameraDelegate", "fields": {
    "m_Root": {"$component": 35}, "m_Cam": {"$component": 32}, "m_CameraTran": {"$component": 36},
    "m_gray": {"$component": 33}}}]},
  {"name": "FlowCam", "components": [{"type": "CameraFlow", "fields": {"character": {"$component": 21},
                                                                      "smoothTime": 0.3}}]},
  {"name": "UI Root", "layer": 5, "components": [
    {"type": "UIRoot"}, {"type": "engine.BoxCollider", "fields": {"size": [1920, 1080, 0]}},
    {"type": "Vesk.PanelManager", "fields": {"uiCamera": {"$component": 42}}}], "children": [
    {"name": "Camera", "layer": 5, "transform": {"position": [0, 0, -500]}, "components": [
      {"id": 42, "type": "engine.Camera",
       "fields": {"orthographic": true, "orthographicSize": 1, "cullingMask": 32, "depth": 1}},
      {"type": "UICamera"}]},
    {"name": "Panel", "layer": 5, "components": [{"type": "UIPanel", "fields": {"depth": 1}}], "children": [
      {"name": "Button", "layer": 5, "transform": {"position": [-600, 300, 0]}, "components": [
        {"type": "UIWidget"}, {"type": "engine.BoxCollider", "fields": {"size": [100, 100, 0]}}]}]}]},
  {"id": 50, "name": "MiniMap", "transform": {"position": [10, 100, 20]}, "components": [
    {"type": "engine.Camera", "fields": {"orthographic": true, "orthographicSize": 50}},
    {"type": "MinimapCamera", "fields": {"mapTexture": {"$bundle": "ui/map", "$asset": "map.png"}}}]}]})";

// Names that the C++ tests reach through Eval and Run have to be globals, so the locals here serve
// the script alone. The scene data cases run once while the script loads, and differences collect
// in mismatches instead of stopping it; done is set on the last line and shows that everything
// above ran through. Heights take x as the outer key and z as the inner one: (2, 3.6) rounds to
// column 2, row 4 and gives 2.5. Halves go to the even number, so 2.5 finds key 2 and 3.5 finds
// key 4. errorOf cuts the script position and any traceback, leaving text that can be compared.
const char kMain[] = R"lua(
G = BrumelFramework.GameObjectToLua
D, T = Vesk.SceneDataHolderToLua, Vesk.TerrainNavDataToLua
Touch, Cam, Map = Vesk.SceneTouchDelegate, Vesk.SceneCameraDelegateToLua, Vesk.MiniMapCameraToLua
reports, mismatches = {}, {}
function logError(text) reports[#reports + 1] = text end
local function r(v) return math.floor(v * 1000 + 0.5) / 1000 end
function vec(v)
  if v.z then return string.format('(%g,%g,%g)', r(v.x), r(v.y), r(v.z)) end
  return string.format('(%g,%g)', r(v.x), r(v.y))
end
function errorOf(call)
  local ok, err = pcall(call)
  return ok and 'no error' or (tostring(err):gsub('^[^:]*:%d+: ', ''):gsub('\n.*', ''))
end

-- Scene data and heights, as one table of what each call gives.
rig, hero, mini = D.GetGameObjectData('CameraRig'), D.GetGameObjectData('MainRole'), D.GetGameObjectData('MiniMapCamera')
local grid = D.GetGameObjectData('TerNavData')
local nav = G.GetComponent(grid, 57)
local again = D.GetGameObjectData('MainRole')
local cases = {
  {'2.5 rounds to 2', T.GetHeight(nav, 2.5, 2), 1.25},
  {'3.5 rounds to 4', T.GetHeight(nav, 3.5, 2), 3},
  {'between columns', T.GetHeight(nav, 3, 2), 0},
  {'a column without that z', T.GetHeight(nav, 2, 3), 0},
  {'z rounds too', T.GetHeight(nav, 2, 3.6), 2.5},
  {'NaN has no cell', T.GetHeight(nav, 0 / 0, 2), 0},
  {'beyond 32 bits', T.GetHeight(nav, 2, 1e12), 0},
  {'the stored object', G.GetName(grid), 'TerNavData'},
  {'two handles for one key', again ~= hero and G.GetName(again) == G.GetName(hero), true},
  {'an absent key', D.GetGameObjectData('Nope'), 0},
  {'a key whose object is gone', D.GetGameObjectData('Gone'), 0},
  {'a vector', vec(D.GetVector3Data('RolePos')), '(1,2,3)'},
  {'an absent vector', vec(D.GetVector3Data('Nowhere')), '(0,0,0)'},
  {'a handle naming no grid', errorOf(function() T.GetHeight(hero * 10000 + 5, 0, 0) end),
   'TerrainNavDataToLua::GetHeight error!com is null!com handle=' .. (hero * 10000 + 5)},
}
for _, case in ipairs(cases) do
  if case[2] ~= case[3] then
    mismatches[#mismatches + 1] = case[1] .. ': got ' .. tostring(case[2]) .. ', expected ' .. tostring(case[3])
  end
end
function noHolder()
  return errorOf(function() D.GetGameObjectData('TerSize') end) .. ' / ' .. errorOf(function() D.GetVector3Data('RolePos') end)
end

-- Touches: each event with its point and the touched object.
events = {}
local touch = Touch.Singleton()
initialMask = touch.TouchLayerMask
local function note(kind)
  return function(p)
    local object = touch.TouchedObject
    events[#events + 1] = kind .. ' ' .. vec(p) .. ' ' .. (type(object) == 'userdata' and G.GetName(Touch.GetTouchObjectToLua()) or 'none')
  end
end
Touch.RegisterLuaEvent(note('up'), note('down'), note('move'))
function touchUpdates(count) for _ = 1, count do touch:Update() end end
function touched() return Touch.GetTouchObjectToLua() end
function setMask(mask) touch.TouchLayerMask = mask end
local panels = Vesk.PanelManager.Singleton()
uiPath = BrumelFramework.Tools.FindChildPath(panels.Parent, panels.Root)

-- The scene camera.
G.SetLocalEulerAngles(rig, Vector3.New(90, 0, 0))
camObj = Cam.GetObj()
function follow(initLerp, offset, rotation) Cam.DelegateToFollowTarget(hero, offset, rotation, initLerp) end
local function vec3(x, y, z) return type(x) == 'table' and vec(x) or vec(Vector3.New(x, y, z)) end
function pose(handle) return vec3(G.GetPosition(handle)) .. ' ' .. vec3(G.GetLocalEulerAngles(handle)) end
function stop() Cam.StopDelegate() end
function grey(value) Cam.MakeGray(value) end
function greySwitch(on) Cam.SetGrayEnable(on) end

-- The minimap, looking down with its right along -z and its up along +x.
G.SetLocalEulerAngles(mini, Vector3.New(90, 90, 0))
function mapAnswers()
  return table.concat({tostring(Map.GetMapTexture() ~= nil), vec(Map.TransformWorldToUV(Vector3.New(10, 0, 20))),
                       vec(Map.TransformWorldToUV(Vector3.New(10, 0, -30))),
                       vec(Map.TransformWorldDirToUV(Vector3.New(0, -1, 0))),
                       vec(Map.TransformWorldDirToUV(Vector3.New(0, 0, -1))),
                       vec(Map.TransformUVToWorld(Map.TransformWorldToUV(Vector3.New(17, 3, 25))))}, ' ')
end
done = true
)lua";

// Writes the sources from which the bundles are built. A bundle takes the lower-case path of its
// folder, so bundles/Materials/Grey/grey.mat is the asset grey.mat in materials/grey, which is how
// the scene's CameraGray names it. Moving a file here means changing the references in kGame, in
// the material and in the LoadLevel call.
class Content : public testing_support::BuiltContentEnvironment {
  void WriteSources() override {
    Source("scenes/Boot.scene", R"({"format": "halcyra-scene", "version": 1, "objects": []})");
    Source("bundles/Scenes/Game/Game.scene", kGame);
    Source("bundles/Lua/main.lua.bytes", kMain);
    Source("bundles/Shaders/grey.shader",
           R"({"name": "Hidden/CameraGray", "properties": {"_Intensity": "range"}})");
    Source("bundles/Materials/Grey/grey.mat",
           R"({"shader": {"$bundle": "shaders", "$asset": "grey.shader"}, "floats": {"_Intensity": 1}})");
    Source("bundles/UI/Map/map.png", engine::Texture2D(256, 128).EncodeToPNG());
  }
};

// Registered during static initialisation, so the environment is in place before the tests run.
// GoogleTest takes ownership of it; this pointer is kept to ask for the output folder and must not
// be deleted.
const auto* const kContent = static_cast<Content*>(::testing::AddGlobalTestEnvironment(new Content));

// Durations in the tests are counted in these frames: 40 make a second, so a move of 2 s takes 80.
// Changing the value means recounting every Frames call that stands for a time.
constexpr double kFrame = 1.0 / 40.0;

// Each test gets the game level loaded anew and the script run to its end, then works from both
// sides: Run and Eval for the script's globals, direct calls for the engine objects.
class SceneServicesTest : public luabridge_testing::BuiltGameTest {
 protected:
  std::filesystem::path ContentFolder() const override { return kContent->OutputFolder(); }
  void SetUp() override {
    BuiltGameTest::SetUp();
    // The names must be set before the level loads, because the script notes the initial touch
    // mask while it runs. With both layers named that mask is 2^13 + 2^14 = 8192 + 16384 = 24576.
    base::HostConfig::Current().Set("layers.13", "ColliderScene");
    base::HostConfig::Current().Set("layers.14", "ColliderRole");
    Halcyra::AssetManager::LoadLevel("scenes/game", "Game", engine::LoadSceneMode::Single, true);
    // Loading is spread over frames, so this steps until the script has set done. Both checks are
    // fatal: a test body would otherwise run against missing globals or wrong scene data, and its
    // failures would hide the cause.
    ASSERT_TRUE(testing_support::FramesUntil([this] { return Eval("done") == "true"; }, kFrame));
    ASSERT_EQ(Eval("#mismatches"), "0") << Eval("table.concat(mismatches, '\\n')");
  }

  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(kFrame);
  }
  // One frame with the pointer over world (x, z) of the ground, pressing or releasing as asked.
  static void Pointer(float x, float z, bool press = false, bool release = false) {
    // The view is 10 units high on 1080 pixels, which gives 108 pixels a unit, and its centre
    // (960, 540) lies over world (3, 5). World (6, 7.5) becomes 960 + 3 * 108 = 1284 and 540 + 2.5
    // * 108 = 810.
    PointerAtPixel(960 + (x - 3) * 108, 540 + (z - 5) * 108, press, release);
  }
  // Position and button are injected before the step, so the frame sees a press or release at the
  // new place. Each call uses up one frame, which matters where the tests count towards the
  // eighth.
  static void PointerAtPixel(float x, float y, bool press, bool release) {
    engine::Input::SetMousePosition({x, y, 0});
    if (press) engine::Input::PressMouseButton(0);
    if (release) engine::Input::ReleaseMouseButton(0);
    Frames(1);
  }
  // The events since the last call.
  std::string Events() {
    // Reading and clearing go together, so every expectation covers just what happened since the
    // one before. The script's handlers look up the global events at each call and therefore
    // append to the fresh table.
    const std::string events = Eval("table.concat(events, '; ')");
    Run("events = {}");
    return events;
  }
  // The result is used without a null check, so the name must belong to an object in the loaded
  // scene.
  static engine::Transform* Named(const char* name) { return engine::FindGameObject(name)->transform(); }
  // Picks the holder's own messages out of the captured log, in the order they were written.
  std::vector<std::string> HolderLines() const {
    std::vector<std::string> lines;
    for (const Halcyra::LogItem& item : log->items()) {
      if (item.ModuleName == "SceneDataHolder") lines.push_back(item.Message);
    }
    return lines;
  }
};

TEST_F(SceneServicesTest, SceneDataAnswersFromTheHolderAndTheGrid) {
  // The script also asked for Gone, a key that exists with a null object. That answers 0 like an
  // absent key but leaves no line, so two lines are expected, in the order of the script's cases.
  EXPECT_EQ(HolderLines(), (std::vector<std::string>{"GetGameObjectData error!key not exist!key===Nope",
                                                     "GetVector3Data error!key not exist!key===Nowhere"}))
      << "the start-up found its three keys";
  Vesk::SceneDataHolder* holder = Vesk::SceneDataHolder::singleton();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->GetSceneHeight(2, 2), 1.25f);
  // The TerHeight box covers 3 to 7 on both x and z, so (5, 5) lies in its middle, yet the grid
  // has no column 5 and the answer is 0.
  EXPECT_EQ(holder->GetSceneHeight(5, 5), 0.0f) << "the grid answers, not the box around the point";
  EXPECT_EQ(holder->GetIntData("Level"), 7);
  EXPECT_EQ(holder->GetStringData("Title"), "Vale");
  // The scene source gives this object no layer, so 13 was assigned while the game ran.
  EXPECT_EQ(engine::FindGameObject("TerNavData")->layer(), 13);

  // Destroying at once removes the holder before the next line, with no frame between. Without a
  // holder the lookups raise an error, whereas a missing key gives 0 or a zero vector.
  engine::Object::DestroyImmediate(holder->gameObject());
  EXPECT_EQ(Eval("noHolder()"),
            "SceneDataHolderToLua: no scene data holder / SceneDataHolderToLua: no scene data holder");
}

TEST_F(SceneServicesTest, TouchesReachLuaWithTheirPointsAndObjects) {
  EXPECT_EQ(Eval("initialMask"), "24576") << "layers 13 and 14 by their names";
  EXPECT_EQ(Eval("uiPath"), "Camera") << "the panel manager's parent under its root";

  // The button sits at (-600, 300) from the middle of the interface, which is pixel (960 - 600,
  // 540 + 300) = (360, 840).
  PointerAtPixel(360, 840, true, false);
  EXPECT_EQ(widgets::UICamera::hoveredObject()->name(), "Button");
  PointerAtPixel(360, 840, false, true);
  EXPECT_EQ(Events(), "") << "a press on a widget opens no touch";

  // From here on the pointer is over the UI root's collider, which fills the 1920 by 1080 screen.
  // The root is hovered wherever no other widget is, so counting it as interface would block every
  // scene touch.
  Pointer(4, 5, true);
  EXPECT_EQ(widgets::UICamera::hoveredObject()->name(), "UI Root");
  EXPECT_EQ(Events(), "down (4,0,5) Ground") << "a press on the UI root is a scene press";
  // Sixteen frames contain two move checks and leave the count at a multiple of eight, on which
  // the steps below rely: Pointer takes one frame, Frames(6) makes seven, and the next is the
  // eighth.
  Frames(16);
  EXPECT_EQ(Events(), "") << "holding still sends nothing";
  Pointer(6, 5);
  Frames(6);
  EXPECT_EQ(Events(), "") << "moves are checked on every eighth frame";
  Frames(1);
  EXPECT_EQ(Events(), "move (6,0,5) Ground") << "2 units are enough";
  // Distance is measured from the last reported point (6, 5), so 6.9 is 1.9 away and stays silent.
  // The next position, 7.5, is just 0.6 further on but 2.5 from that point, and is reported.
  Pointer(6, 6.9f);
  Frames(7);
  EXPECT_EQ(Events(), "") << "1.9 units are not";
  Pointer(6, 7.5f);
  // Update called from Lua advances the same count as a frame does: one frame from Pointer plus
  // seven calls reach the eighth.
  Run("touchUpdates(7)");
  EXPECT_EQ(Events(), "move (6,0,7.5) Ground") << "a frame and seven steps from Lua";
  Pointer(8, 8);
  Frames(7);
  EXPECT_EQ(Events(), "move (8,1,8) Role");

  // The ground ends at x = 10, so the ray at 11 hits nothing. The release is then not reported and
  // the touch stays open, while the touched object is cleared: 0 as a handle, nil as a property.
  Pointer(11, 5, false, true);
  EXPECT_EQ(Events(), "") << "a release over empty space sends nothing";
  EXPECT_EQ(Eval("touched()"), "0");
  EXPECT_EQ(Eval("tostring(Touch.Singleton().TouchedObject)"), "nil");
  Frames(8);
  Pointer(4, 5, true);
  EXPECT_EQ(Events(), "") << "the touch is still open: no second down";
  Pointer(4, 5, false, true);
  EXPECT_EQ(Events(), "up (4,0,5) Ground");

  // With the role's layer alone in the mask, rays pass through the ground. The press at (4, 5)
  // therefore opens nothing, and the one at (8, 8) still meets the role's top at y = 1.
  Run("setMask(Vesk.Layers.GetMask('ColliderRole'))");
  Pointer(4, 5, true);
  Pointer(4, 5, false, true);
  Pointer(8, 8, true);
  Pointer(8, 8, false, true);
  EXPECT_EQ(Events(), "down (8,1,8) Role; up (8,1,8) Role") << "the ground is off the mask";
  // The ground has to be hittable again before the holder goes. Under the narrowed mask a press at
  // (4, 5) would be silent anyway and the last check would prove nothing.
  Run("setMask(initialMask)");

  engine::Object::DestroyImmediate(engine::FindGameObject("SceneData"));
  Pointer(4, 5, true);
  Pointer(4, 5, false, true);
  EXPECT_EQ(Events(), "") << "no events without a holder";
}

TEST_F(SceneServicesTest, TheSceneCameraFollowsMovesShakesAndGreys) {
  EXPECT_EQ(Eval("G.GetName(camObj)"), "SceneCamera");
  // The position is the role's plus the offset: (2, 0, 3) + (0, 10, -10) = (2, 10, -7). A zero
  // rotation makes the rig look at the role, and 10 down over 10 forward is a pitch of 45 degrees.
  Run("follow(0, Vector3.New(0, 10, -10), Vector3.New(0, 0, 0))");
  EXPECT_EQ(Eval("pose(rig)"), "(2,10,-7) (45,0,0)") << "placed at once, looking down at the role";
  Run("G.SetPosition(hero, Vector3.New(5, 0, 3))");
  Frames(1);
  EXPECT_EQ(Eval("pose(rig)"), "(5,10,-7) (45,0,0)") << "it jumps with the role";
  // Turning the rig by hand to 10 degrees is a probe: if following turned it again, the pitch
  // would be back at 45. The role moves as well, so that the follow step has something to do.
  Run("G.SetLocalEulerAngles(rig, Vector3.New(10, 0, 0)); G.SetPosition(hero, Vector3.New(6, 0, 3))");
  Frames(1);
  EXPECT_EQ(Eval("pose(rig)"), "(6,10,-7) (10,0,0)") << "without initLerp it turned only once";

  // The given rotation is used as it stands: looking at the role from (0, 5, -5) would need 45
  // degrees, but the rig ends at 30.
  Run("follow(1, Vector3.New(0, 5, -5), Vector3.New(30, 0, 0))");
  EXPECT_EQ(Eval("pose(rig)"), "(6,10,-7) (10,0,0)") << "with initLerp the first update places it";
  Frames(1);
  EXPECT_EQ(Eval("pose(rig)"), "(6,5,-2) (30,0,0)");
  Run("G.SetLocalEulerAngles(rig, Vector3.New(10, 0, 0)); G.SetPosition(hero, Vector3.New(7, 0, 3))");
  Frames(1);
  EXPECT_EQ(Eval("pose(rig)"), "(7,5,-2) (30,0,0)") << "and every move turns it again";
  Run("stop(); G.SetPosition(hero, Vector3.New(9, 0, 3))");
  Frames(1);
  EXPECT_EQ(Eval("pose(rig)"), "(7,5,-2) (30,0,0)") << "stopped";

  using Move = Vesk::ToTargetCamera::MoveType;
  Vesk::SceneCameraDelegate* delegate = Vesk::SceneCameraDelegate::Singleton();
  engine::Transform* rig = Named("CameraRig");
  std::vector<std::string> ends;
  // Makes an end callback that records where the rig stands when it is called. rig and what are
  // copied, since the parameter is gone by the time the callback runs; ends is held by reference
  // and must outlive the moves. Coordinates are rounded to whole units, so 5.375 is written as 5.
  auto note = [&](const char* what) {
    return [&ends, rig, what] {
      const engine::Vector3 at = rig->position();
      ends.push_back(std::string(what) + " at " + std::to_string(std::lround(at.x)) + "," +
                     std::to_string(std::lround(at.y)) + "," + std::to_string(std::lround(at.z)));
    };
  };
  const engine::Quaternion still = engine::Quaternion::identity;
  delegate->toTarget({0, 8, 0}, still, note("sudden"), Move::Sudden, 1);
  EXPECT_EQ(Eval("pose(rig)"), "(0,8,0) (30,0,0)") << "placed at once; an identity rotation turns nothing";
  EXPECT_TRUE(ends.empty());
  // Three frames, where one would bring the report, show that it does not repeat.
  Frames(3);
  EXPECT_EQ(ends, (std::vector<std::string>{"sudden at 0,8,0"})) << "reported once, at the first update";
  delegate->toTarget({1, 8, 0}, engine::Quaternion::Euler(0, 90, 0), nullptr, Move::Sudden, 1);
  Frames(2);
  EXPECT_EQ(Eval("pose(rig)"), "(1,8,0) (0,90,0)");

  ends.clear();
  // From x = 1 to 11 in 2 s is 5 units a second, so 40 frames bring the rig to 6. The end is due
  // on frame 80, which is why 79 frames must pass without a report.
  delegate->toTarget({11, 8, 0}, still, note("steady"), Move::YunSu, 2);
  Frames(40);
  EXPECT_NEAR(rig->position().x, 6.0f, 1e-3f) << "halfway after a second";
  Frames(39);
  EXPECT_TRUE(ends.empty());
  Frames(1);
  EXPECT_EQ(ends, (std::vector<std::string>{"steady at 11,8,0"})) << "at the target after 2 s of frames";
  // For this kind of move the last argument acts as a divisor of the remaining way per frame, not
  // as seconds: y goes from 8 to 6, then to 4.5.
  delegate->toTarget({11, 0, 0}, still, nullptr, Move::Lerp, 4);
  Frames(1);
  EXPECT_FLOAT_EQ(rig->position().y, 6.0f) << "a quarter of the way";
  Frames(1);
  EXPECT_FLOAT_EQ(rig->position().y, 4.5f) << "a quarter of what was left";

  ends.clear();
  // Starts at y = 4.5, where the previous move was left. Twenty frames are a quarter of the 2 s,
  // so y reaches 4.5 + 3.5 / 4 = 5.375.
  delegate->toTarget({11, 8, 0}, still, note("replaced"), Move::YunSu, 2);
  Frames(20);
  delegate->toTarget({0, 0, 0}, still, note("next"), Move::Sudden, 1);
  Frames(1);
  EXPECT_EQ(ends, (std::vector<std::string>{"replaced at 11,5,0", "next at 0,0,0"}))
      << "the cut move reports its end before the next one starts";
  ends.clear();
  delegate->toTarget({0, 8, 0}, still, note("stopped"), Move::YunSu, 2);
  Frames(20);
  // Stopping also calls the end callback, at the place reached: a quarter of the way from 0 to 8
  // is 2. The frames after it show that the rig stays there and no second report comes.
  Run("stop()");
  Frames(5);
  EXPECT_EQ(ends, (std::vector<std::string>{"stopped at 0,2,0"}));
  EXPECT_EQ(Eval("pose(rig)"), "(0,2,0) (0,90,0)");

  engine::Transform* camera = Named("Main Camera");
  auto* shake = camera->GetComponent<CameraShake>();
  ASSERT_NE(shake, nullptr) << "the delegate gave its camera a shake";
  // The shake moves the camera within its rig, so the local position is the one to compare before
  // and after.
  const engine::Vector3 start = camera->localPosition();
  // A fixed seed makes the random offsets the same on every run.
  engine::Random::InitState(11);
  delegate->Shake(1, 0.1f);
  int frames = 0;
  bool moved = false;
  // The limit of 50 frames ends the loop if the shake does not stop; the upper bound below then
  // fails instead of the test hanging.
  while (shake->isShaking() && frames < 50) {
    Frames(1);
    ++frames;
    moved = moved || !(camera->localPosition() == start);
  }
  EXPECT_TRUE(moved);
  EXPECT_GE(frames, 40);
  EXPECT_LE(frames, 41) << "a second of frames";
  EXPECT_EQ(camera->localPosition().x, start.x) << "exactly back at its start";
  EXPECT_EQ(camera->localPosition().y, start.y);
  EXPECT_EQ(camera->localPosition().z, start.z);

  engine::Transform* flow = Named("FlowCam");
  // The role stands at (9, 0, 3) by now, so the goal is (9, -1.25, -3.8). The start at (20, 10,
  // 10) is greater on every axis, which lets a coordinate below the goal's count as an overshoot.
  // Sixty frames are 1.5 s, five times the smoothTime of 0.3.
  const engine::Vector3 goal = Named("Hero")->position() + engine::Vector3(0, -1.25f, -6.8f);
  flow->set_position({20, 10, 10});
  float distance = engine::Vector3::Distance(flow->position(), goal);
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    const engine::Vector3 at = flow->position();
    ASSERT_LE(engine::Vector3::Distance(at, goal), distance) << "frame " << i;
    ASSERT_TRUE(at.x >= goal.x && at.y >= goal.y && at.z >= goal.z)
        << "frame " << i << ": it passed the goal";
    distance = engine::Vector3::Distance(at, goal);
  }
  EXPECT_LT(distance, 0.05f);

  auto* gray = camera->GetComponent<Vesk::CameraGray>();
  Run("grey(0.25)");
  EXPECT_FLOAT_EQ(gray->intensity, 0.25f);
  EXPECT_FLOAT_EQ(gray->material()->GetFloat(Vesk::CameraGray::kIntensityProperty), 0.25f);
  // Values above 1 are clamped, so 3 is stored as 1.
  Run("grey(3)");
  EXPECT_FLOAT_EQ(gray->intensity, 1.0f);
  std::string switches;
  // Numbers are accepted as switches too, and 0 means off, although plain Lua treats 0 as true.
  for (const char* flag : {"false", "1", "0", "true"}) {
    Run(std::string("greySwitch(") + flag + ")");
    switches += gray->enabled() ? "on " : "off ";
  }
  EXPECT_EQ(switches, "off on off on ");

  // This comes last because everything above needs the delegate. The frame lets the destruction
  // take effect; afterwards GetObj answers 0, while the other call raises an error.
  Run("G.Destroy(camObj)");
  Frames(1);
  EXPECT_EQ(Eval("Cam.GetObj()"), "0");
  EXPECT_EQ(Eval("errorOf(stop)"),
            "SceneCameraDelegateToLua::StopDelegate error!there is no scene camera delegate");
}

TEST_F(SceneServicesTest, TheMinimapConvertsThroughItsRotatedCamera) {
  // The camera's right is -z, so (10, 0, -30) lies 50 units to its right, equal to its
  // orthographicSize, and maps to 128. Directions are not scaled: one unit to the right gives (1,
  // 0). The height of a point is lost on the map, so (17, 3, 25) comes back with the camera's own
  // y of 100.
  EXPECT_EQ(Eval("mapAnswers()"), "true (0,0) (128,0) (0,0) (1,0) (17,100,25)")
      << "below the camera, S to its right, along its view, to its right, back onto its plane";
  EXPECT_EQ(Eval("Map.GetMapTexture() == Map.GetMapTexture()"), "true");
  ASSERT_NE(MinimapCamera::Instance(), nullptr);
  EXPECT_EQ(MinimapCamera::Instance()->MapTexture()->width(), 256);
  // The scene source leaves this camera enabled, so it was switched off at run time; the
  // conversions above work all the same.
  EXPECT_FALSE(engine::FindGameObject("MiniMap")->GetComponent<engine::Camera>()->enabled());
  // With the minimap gone the calls answer false and zero vectors instead of raising errors, so a
  // script can keep calling them.
  Run("G.Destroy(mini)");
  Frames(1);
  EXPECT_EQ(Eval("mapAnswers()"), "false (0,0) (0,0) (0,0) (0,0) (0,0,0)");
}

}  // namespace
