// test-labels: threads
// End to end over content built by halcyra-bundle: the game's "main" loads a UI screen (root, UI camera,
// a panel with a label, an atlas sprite, a texture and a widget whose handle it releases) and drives every
// drawn-widget facade through handles from GameObjectToLua: which calls are guarded and which fail, as one
// table of cases, then the facades' edge cases, both forms of makeGray and a click from an injected touch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/texture2d.h"
#include "engine/core/input.h"
#include "engine/scene/find_game_object.h"
#include "luabind/class_registry.h"
#include "luabridge/built_game_fixture.h"
#include "luabridge/lua_object_pool.h"
#include "support/built_content.h"
#include "widgets/ui_label.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_scene_fixture.h"
#include "widgets/ui_sprite.h"
#include "widgets/ui_texture.h"

namespace {

// The script finds these objects by path, such as Panel/Sprite, and asks for their components by
// number, so a renamed object or a changed component must be changed there too. The label, sprite
// and texture are the three kinds that the table of cases compares; Gone carries a bare UIWidget
// whose object is destroyed to get a released handle. The box collider on Sprite is there for the
// tap at the end. Assets are named through the bundle ui/common, in lower case, although the
// source folder is UI/Common.
const char kScreen[] = R"({"format": "halcyra-template", "version": 1, "object": {
  "name": "Screen", "layer": 5, "components": [{"type": "UIRoot"}],
  "children": [
    {"name": "Camera", "layer": 5, "transform": {"position": [0, 0, -500]},
     "components": [{"type": "engine.Camera", "fields": {"orthographic": true, "orthographicSize": 1}},
                    {"type": "UICamera"}]},
    {"name": "Panel", "layer": 5, "components": [{"type": "UIPanel", "fields": {"depth": 1}}], "children": [
      {"name": "Label", "layer": 5, "components": [{"type": "UILabel", "fields": {
         "text": "Hello", "width": 200, "height": 30, "font": {"$bundle": "ui/common", "$asset": "body.font"}}}]},
      {"name": "Sprite", "layer": 5, "components": [
         {"type": "UISprite", "fields": {"depth": 2, "spriteName": "button",
                                         "atlas": {"$bundle": "ui/common", "$asset": "common.atlas"}}},
         {"type": "engine.BoxCollider", "fields": {"size": [100, 100, 0]}}]},
      {"name": "Texture", "layer": 5, "components": [{"type": "UITexture", "fields": {
         "depth": 3, "mainTexture": {"$bundle": "ui/common", "$asset": "icons.png"}}}]},
      {"name": "Gone", "layer": 5, "components": [{"type": "UIWidget"}]}]}]}})";

// The button's padding is what tells MakePixelPerfect apart from a plain copy of the rect: the
// width is 60 + 2 + 4 = 66 and the height 30 + 3 + 5 = 38, which the script expects as 66x38. The
// name icon is given to a label and a texture to show that the call leaves the sprite's own name
// alone.
const char kAtlas[] = R"({"name": "common", "texture": {"$bundle": "ui/common", "$asset": "icons.png"},
  "sprites": [{"name": "button", "rect": [0, 0, 60, 30], "border": [4, 4, 4, 4], "padding": [2, 3, 4, 5]},
              {"name": "icon", "rect": [0, 0, 16, 16]}]})";

// Probe.* lets the script read what no facade reads back (the test registers it).
const char kMain[] = R"lua(
local G = BrumelFramework.GameObjectToLua
local W, B, S = BrumelFramework.UIWidgetToLua, BrumelFramework.UIBasicSpriteToLua, BrumelFramework.UISpriteToLua
local T, L = BrumelFramework.UITextureToLua, BrumelFramework.UILabelToLua
local Adapter = Vesk.OldPrjAdapter.AdapterToLua
function logError(text) reports[#reports + 1] = text end
reports, mismatches = {}, {}
local function check(name, got, expected)
  if got ~= expected then
    mismatches[#mismatches + 1] = name .. ': got ' .. tostring(got) .. ', expected ' .. tostring(expected)
  end
end
local function outcome(call) return pcall(call) and 'ok' or 'fail' end
local function errorOf(call)
  local ok, err = pcall(call)
  return ok and 'no error' or tostring(err):gsub('^[^:]*:%d+: ', ''):gsub('\n.*', '')
end
local function colour(h) local c = Probe.Color(h) return string.format('%.5g,%.5g,%.5g,%.5g', c.r, c.g, c.b, c.a) end

local size, rect, red = Vector2.New(100.9, 50.2), Rect.New(0, 0, 0.5, 0.5), Color.New(1, 0, 0, 1)
-- Each facade operation on a label, a sprite, a texture and a released handle: 'ok' or 'fail'.
local cases = {
  {'UIWidgetToLua.SetDepth', function(h) W.SetDepth(h, 4) end, 'ok ok ok fail'},
  {'UIWidgetToLua.GetDepth', function(h) W.GetDepth(h) end, 'ok ok ok fail'},
  {'UIWidgetToLua.SetWidth', function(h) W.SetWidth(h, 120) end, 'ok ok ok fail'},
  {'UIWidgetToLua.GetWidth', function(h) W.GetWidth(h) end, 'ok ok ok fail'},
  {'UIWidgetToLua.SetHeight', function(h) W.SetHeight(h, 40) end, 'ok ok ok fail'},
  {'UIWidgetToLua.GetHeight', function(h) W.GetHeight(h) end, 'ok ok ok fail'},
  {'UIWidgetToLua.SetSize', function(h) W.SetSize(h, size) end, 'ok ok ok fail'},
  {'UIWidgetToLua.GetSize', function(h) W.GetSize(h) end, 'ok ok ok fail'},
  {'UIWidgetToLua.SetAlpha', function(h) W.SetAlpha(h, 0.5) end, 'ok ok ok fail'},
  {'UIWidgetToLua.SetAnchor', function(h) W.SetAnchor(h, screen) end, 'ok ok ok fail'},
  {'UIWidgetToLua.SetAnchorWithData', function(h) W.SetAnchorWithData(h, screen, 1, 2, -3, -4) end, 'ok ok ok fail'},
  {'UIWidgetToLua.SetSingleAnchor', function(h) W.SetSingleAnchor(h, screen, 1, 0, 2.5) end, 'ok ok ok fail'},
  {'UIWidgetToLua.SetSingleAnchor dir 5', function(h) W.SetSingleAnchor(h, 9999, 5, 0, 0) end, 'ok ok ok ok'},
  {'UIBasicSpriteToLua.MakePixelPerfect', function(h) B.MakePixelPerfect(h) end, 'fail ok ok fail'},
  {'UIBasicSpriteToLua.MakeNormalToGary', function(h) B.MakeNormalToGary(h) end, 'fail ok ok fail'},
  {'UIBasicSpriteToLua.MakeGaryToNormal', function(h) B.MakeGaryToNormal(h) end, 'fail ok ok fail'},
  {'UIBasicSpriteToLua.ChangeBasicSpriteColor',
   function(h) B.ChangeBasicSpriteColor(h, Vector3.New(9, 9, 9)) end, 'fail ok ok fail'},
  {'UISpriteToLua.SetSpriteName', function(h) S.SetSpriteName(h, 'button') end, 'ok ok ok ok'},
  {'UISpriteToLua.GetSpriteName', function(h) S.GetSpriteName(h) end, 'fail ok fail fail'},
  {'UISpriteToLua.SetFillAmount', function(h) S.SetFillAmount(h, 0.5) end, 'ok ok ok ok'},
  {'UISpriteToLua.GetFillAmount', function(h) S.GetFillAmount(h) end, 'fail ok fail fail'},
  {'UISpriteToLua.GetSpriteWith', function(h) S.GetSpriteWith(h) end, 'fail ok fail fail'},
  {'UISpriteToLua.GetSpriteHeight', function(h) S.GetSpriteHeight(h) end, 'fail ok fail fail'},
  {'UISpriteToLua.SetSpriteWidthAndHeight', function(h) S.SetSpriteWidthAndHeight(h, size) end, 'ok ok ok ok'},
  {'UISpriteToLua.SetSpriteType', function(h) S.SetSpriteType(h, 1) end, 'ok ok ok ok'},
  {'UISpriteToLua.SetSpriteDepth', function(h) S.SetSpriteDepth(h, 2) end, 'ok ok ok ok'},
  {'UISpriteToLua.SetSpriteWidth', function(h) S.SetSpriteWidth(h, 64) end, 'ok ok ok ok'},
  {'UITextureToLua.SetMainTexture', function(h) T.SetMainTexture(h, nil) end, 'ok ok ok ok'},
  {'UITextureToLua.GetMainTexture', function(h) T.GetMainTexture(h) end, 'fail fail ok fail'},
  {'UITextureToLua.SetAlpha', function(h) T.SetAlpha(h, 1) end, 'fail fail ok fail'},
  {'UITextureToLua.SetDimensions', function(h) T.SetDimensions(h, size) end, 'fail fail ok fail'},
  {'UITextureToLua.GetDimensions', function(h) T.GetDimensions(h) end, 'fail fail ok fail'},
  {'UITextureToLua.SetUVRect', function(h) T.SetUVRect(h, 0, 0, 1, 1) end, 'fail fail ok fail'},
  {'UITextureToLua.GetUVRect', function(h) T.GetUVRect(h) end, 'fail fail ok fail'},
  {'UITextureToLua.SetUVRectFull', function(h) T.SetUVRectFull(h, rect) end, 'fail fail ok fail'},
  {'UITextureToLua.GetUVRectFull', function(h) T.GetUVRectFull(h) end, 'fail fail ok fail'},
  {'UITextureToLua.SetFillAmount', function(h) T.SetFillAmount(h, 0.5) end, 'fail fail ok fail'},
  {'UITextureToLua.MakeGray', function(h) T.MakeGray(h, 1) end, 'fail fail ok fail'},
  {'UITextureToLua.SetPivot', function(h) T.SetPivot(h, 5) end, 'fail fail ok fail'},
  {'UILabelToLua.SetText', function(h) L.SetText(h, 'Hi') end, 'ok ok ok ok'},
  {'UILabelToLua.GetText', function(h) L.GetText(h) end, 'ok fail fail fail'},
  {'UILabelToLua.SetTextAlpha', function(h) L.SetTextAlpha(h, 1) end, 'ok fail fail fail'},
  {'UILabelToLua.SetTextColor', function(h) L.SetTextColor(h, red) end, 'ok fail fail fail'},
  {'UILabelToLua.GetTextColor', function(h) L.GetTextColor(h) end, 'ok fail fail fail'},
  {'UILabelToLua.SetFontSize', function(h) L.SetFontSize(h, 20) end, 'ok fail fail fail'},
  {'UILabelToLua.GetFontSize', function(h) L.GetFontSize(h) end, 'ok fail fail fail'},
  {'UILabelToLua.SetEffectColor', function(h) L.SetEffectColor(h, red) end, 'ok fail fail fail'},
  {'UILabelToLua.GetEffectColor', function(h) L.GetEffectColor(h) end, 'ok fail fail fail'},
  {'UILabelToLua.GetLength', function(h) L.GetLength(h) end, 'ok fail fail fail'},
  {'UILabelToLua.GetWidth', function(h) L.GetWidth(h) end, 'ok fail fail fail'},
  {'UILabelToLua.GetSpacingY', function(h) L.GetSpacingY(h) end, 'ok fail fail fail'},
  {'UILabelToLua.SetSpacingY', function(h) L.SetSpacingY(h, 2) end, 'ok fail fail fail'},
  {'UILabelToLua.SetSpacingX', function(h) L.SetSpacingX(h, 1) end, 'ok fail fail fail'},
  {'UILabelToLua.SetGradientColor', function(h) L.SetGradientColor(h, red, red, true) end, 'ok fail fail fail'},
  {'AdapterToLua.makeGray boolean', function(h) Adapter.makeGray(h, true) end, 'fail ok ok fail'},
  {'AdapterToLua.makeGray number', function(h) Adapter.makeGray(h, 0) end, 'fail ok ok fail'},
}

local function runCases()
  for _, case in ipairs(cases) do
    local got = {}
    for _, kind in ipairs({'label', 'sprite', 'texture', 'released'}) do
      got[#got + 1] = outcome(function() case[2](handles[kind]) end)
    end
    check(case[1], table.concat(got, ' '), case[3])
  end
end

local function edgeCases()
  local label, sprite, texture = handles.label, handles.sprite, handles.texture
  for _, h in ipairs({label, sprite, texture}) do W.SetAnchor(h, 0) end
  check('anchors cleared by handle 0, keeping their values', Probe.Anchor(sprite, 0), 'none 0 3')
  W.SetSize(sprite, Vector2.New(100.9, 50.2))
  check('SetSize truncates', W.GetWidth(sprite) .. 'x' .. W.GetHeight(sprite), '100x50')
  check('GetSize', W.GetSize(sprite).x .. 'x' .. W.GetSize(sprite).y, '100x50')
  B.ChangeBasicSpriteColor(sprite, Vector3.New(255, 128, 0))
  check('ChangeBasicSpriteColor', colour(sprite), '1,0.50196,0,1')
  B.MakeNormalToGary(sprite)
  check('MakeNormalToGary', colour(sprite), '0,0,0,1')
  B.MakeGaryToNormal(sprite)
  check('MakeGaryToNormal', colour(sprite), '1,1,1,1')
  T.MakeGray(texture, 2)
  check('MakeGray 2 greys like 1', colour(texture), '0,0,0,1')
  T.MakeGray(texture, 0)
  check('MakeGray 0 restores white', colour(texture), '1,1,1,1')
  Adapter.makeGray(sprite, true)
  check('makeGray true', colour(sprite), '0,0,0,1')
  Adapter.makeGray(sprite, false)
  check('makeGray false', colour(sprite), '1,1,1,1')
  Adapter.makeGray(sprite, 3)
  check('makeGray 3', colour(sprite), '0,0,0,1')
  Adapter.makeGray(sprite, 0)
  check('makeGray 0', colour(sprite), '1,1,1,1')

  W.SetSingleAnchor(sprite, screen, 2, 1, -10.5)
  check('SetSingleAnchor rounds', Probe.Anchor(sprite, 1), 'Screen 1 -10')
  W.SetSingleAnchor(sprite, screen, 0, 0.5, 7)
  W.SetSingleAnchor(sprite, 0, 5, 0.5, 7)
  check('SetSingleAnchor dir 0 or 5 changes nothing', Probe.Anchor(sprite, 1) .. '/' .. Probe.Anchor(sprite, 0),
        'Screen 1 -10/none 0 3')
  check('SetSingleAnchor without object', errorOf(function() W.SetSingleAnchor(sprite, 9999, 1, 0, 0) end),
        'UIWidgetToLua::SetSingleAnchor error!obj is null!obj handle=9999')
  W.SetAnchorWithData(sprite, 9999, 1, 2, 3, 4)
  check('SetAnchorWithData without object clears', Probe.Anchor(sprite, 1), 'none 1 3')
  check('SetSingleAnchor infinite offset',
        errorOf(function() W.SetSingleAnchor(sprite, screen, 1, 0, 1 / 0) end):match('not a finite number') ~= nil, true)

  T.SetPivot(texture, 5)
  check('SetPivot 5 centres', Probe.Corners(texture), '-50,-25,50,25')
  T.SetPivot(texture, 1)
  check('SetPivot 1 is the top left', Probe.Corners(texture), '0,-50,100,0')

  check('GetSpriteName', S.GetSpriteName(sprite), 'button')
  S.SetSpriteName(label, 'icon')
  S.SetSpriteName(texture, 'icon')
  check('SetSpriteName on another kind does nothing', S.GetSpriteName(sprite), 'button')
  check('GetSpriteName of a label fails', outcome(function() S.GetSpriteName(label) end), 'fail')
  B.MakePixelPerfect(sprite)
  check('MakePixelPerfect of the sprite: rect plus padding', S.GetSpriteWith(sprite) .. 'x' .. S.GetSpriteHeight(sprite), '66x38')
  S.SetSpriteName(sprite, 'none here')
  check('an unknown sprite name is kept', S.GetSpriteName(sprite), 'none here')
  S.SetSpriteName(sprite, 'button')
  S.SetFillAmount(sprite, 2)
  check('fill amounts are clamped', S.GetFillAmount(sprite), 1)
  check('a NaN fill fails even where guarded', outcome(function() S.SetFillAmount(label, 0 / 0) end), 'fail')
  check('and changes nothing', S.GetFillAmount(sprite), 1)
  check('a NaN size fails', outcome(function() W.SetSize(sprite, Vector2.New(0 / 0, 5)) end), 'fail')
  check('a size out of range fails', outcome(function() T.SetDimensions(texture, Vector2.New(1e10, 5)) end), 'fail')
  check('a guarded size out of range fails', outcome(function() S.SetSpriteWidthAndHeight(label, Vector2.New(5, -1e10)) end), 'fail')
  check('and nothing changed', W.GetWidth(sprite) .. 'x' .. T.GetDimensions(texture).y, '66x50')
  S.SetSpriteWidthAndHeight(sprite, Vector2.New(30.7, 20.2))
  check('SetSpriteWidthAndHeight truncates', S.GetSpriteWith(sprite) .. 'x' .. S.GetSpriteHeight(sprite), '30x20')
  S.SetSpriteType(sprite, 10)

  T.SetUVRect(texture, 0.25, 0.5, 0.5, 0.25)
  check('GetUVRect', table.concat({T.GetUVRect(texture)}, ','), '0.25,0.5,0.5,0.25')
  T.SetUVRectFull(texture, Rect.New(0, 0, 0.5, 1))
  local uv = T.GetUVRectFull(texture)
  check('GetUVRectFull', uv.x .. ',' .. uv.y .. ',' .. uv.width .. ',' .. uv.height, '0,0,0.5,1')
  T.SetDimensions(texture, Vector2.New(64.9, 32.1))
  check('SetDimensions', T.GetDimensions(texture).x .. 'x' .. T.GetDimensions(texture).y, '64x32')
  local made = T.CreateMainTexture()
  T.SetMainTexture(texture, made)
  check('SetMainTexture', T.GetMainTexture(texture) == made, true)

  L.SetText(label, 'Hello world')
  check('GetText', L.GetText(label), 'Hello world')
  check('GetLength is GetWidth', L.GetLength(label), L.GetWidth(label))
  L.SetFontSize(label, 24)
  L.SetSpacingY(label, 6)
  check('font size and spacing', L.GetFontSize(label) .. '/' .. L.GetSpacingY(label), '24/6')
  L.SetTextColor(label, Color.New(0, 1, 0, 1))
  L.SetEffectColor(label, Color.New(0, 0, 1, 0.5))
  local text, effect = L.GetTextColor(label), L.GetEffectColor(label)
  check('colours', text.g .. ',' .. effect.b .. ',' .. effect.a, '1,1,0.5')
  L.SetGradientColor(label, Color.New(1, 1, 0, 1), Color.New(0, 1, 1, 1), true)
end

Vesk.ResourceManagerToLua.LoadGameObject('UI/Screen', function(loaded)
  screen = loaded
  local function com(path, kind) return G.GetComponent(G.Find(screen, path), kind) end
  handles = {label = com('Panel/Label', 2), sprite = com('Panel/Sprite', 1), texture = com('Panel/Texture', 5)}
  local gone = G.Find(screen, 'Panel/Gone')
  handles.released = G.GetComponent(gone, 45)
  G.DestroyObjHandle(gone)
  runCases()
  edgeCases()
  clicks = 0
  local events = G.AddComponnent(G.Find(screen, 'Panel/Sprite'), 12)
  BrumelFramework.LuaUIEventFuncsToLua.SetNeedClick(events, 1)
  BrumelFramework.LuaUIEventFuncsToLua.RegisterLuaEvent(events, function() clicks = clicks + 1 end, nil, nil)
  done = true
end, 1)
)lua";

// Supplies the sources from which the game content is built once for the whole test program. The
// tests then read the built output through OutputFolder, not these strings.
class Content : public testing_support::BuiltContentEnvironment {
  // The paths are part of the test: main loads 'UI/Screen', which is the folder holding
  // Screen.prefab, and the prefab and the atlas refer to the files under UI/Common by their file
  // names.
  void WriteSources() override {
    // The boot scene is empty, so the widgets under test come from the screen that main loads.
    Source("scenes/Boot.scene", R"({"format": "halcyra-scene", "version": 1, "objects": []})");
    // At 64 by 32 the image has room for both atlas rects, the larger being 60 by 30. The same
    // image is also the first main texture of the Texture widget.
    Source("bundles/UI/Common/icons.png", engine::Texture2D(64, 32).EncodeToPNG());
    Source("bundles/UI/Common/common.atlas", kAtlas);
    // A name is enough here, as the test later reads it back to prove that the label's font
    // reference was resolved.
    Source("bundles/UI/Common/body.font", R"({"name": "Body"})");
    Source("bundles/UI/Screen/Screen.prefab", kScreen);
    Source("bundles/Lua/main.lua.bytes", kMain);
  }
};

// Registration happens while globals are initialised, before the tests run, so the environment is
// set up in time. GoogleTest takes ownership of the object and deletes it, so this pointer must
// not be deleted. AddGlobalTestEnvironment returns the pointer it was given as its base type,
// which makes the static_cast back to Content valid.
const auto* const kContent = static_cast<Content*>(::testing::AddGlobalTestEnvironment(new Content));

// Gives null when the component under the handle is not a UIWidget. The Probe functions use the
// result without a check, so the script must hand them handles of live widgets.
widgets::UIWidget* WidgetOf(int32_t comHandle) {
  return dynamic_cast<widgets::UIWidget*>(
      BrumelFramework::LuaObjectPool::singleton().GetComponent(comHandle));
}

// Joins the built content to a running game, adds the Probe functions that main calls, and lets
// the C++ side pick up the widget handles that main stored.
class WidgetFacadesTest : public luabridge_testing::BuiltGameTest {
 protected:
  // GoogleTest calls this before the suite's first test starts, so Probe is registered before
  // StartGame runs the script that uses it.
  static void SetUpTestSuite() {
    luabind::ClassRegistry& registry = luabind::ClassRegistry::Instance();
    // The registry is a singleton that outlives the suite, and a repeated run in the same process
    // comes through here again, so an existing Probe is kept.
    if (registry.Find("Probe")) return;
    registry.StaticClass("Probe")
        .Function("Color", [](int32_t h) { return WidgetOf(h)->color(); })
        .Function(
            "Anchor",
            [](int32_t h, int32_t side) {
              // The side counts from 0 while the script's SetSingleAnchor directions count from 1:
              // what is set with direction 2 is read here as side 1. The number is cast without a
              // range check, so callers must pass a real side.
              const widgets::AnchorPoint& point = WidgetOf(h)->anchor(static_cast<widgets::AnchorSide>(side));
              // Writes target, relative and absolute, as in "Screen 1 -10". That text comes from
              // an offset of -10.5, and the table's 2.5 is read back as 3, so halves round
              // upwards. The relative part is cut to a whole number, so 0.5 would show as 0. A
              // cleared anchor has no target and prints none, but its numbers remain.
              return (point.target ? point.target->name() : std::string("none")) + " " +
                     std::to_string(static_cast<int>(point.relative)) + " " + std::to_string(point.absolute);
            })
        .Function("Corners", [](int32_t h) {
          // Corners 0 and 2 are opposite, so four numbers fix the rectangle and show where the
          // pivot lies. For the texture at 100 by 50, pivot 5 gives -50,-25,50,25, centred on the
          // origin, and pivot 1 gives 0,-50,100,0, with the origin at the top left.
          const auto corners = WidgetOf(h)->localCorners();
          return std::to_string(int(corners[0].x)) + "," + std::to_string(int(corners[0].y)) + "," +
                 std::to_string(int(corners[2].x)) + "," + std::to_string(int(corners[2].y));
        });
  }
  std::filesystem::path ContentFolder() const override { return kContent->OutputFolder(); }
  // Reads the global table that main fills in its load callback, so StartGame has to come first.
  // If the entry is missing, std::stoi throws on the text "nil".
  int32_t Handle(const std::string& kind) { return std::stoi(Eval("handles." + kind)); }
};

// Most of the checking happens in Lua. Main's load callback collects the handles, runs the table
// on four of them and compares outcomes such as 'ok ok ok fail' for label, sprite, texture and
// released. Four times ok means that a call tolerates the wrong kind or a released handle. The
// edge cases must follow the table, since they start from values it left: 'none 0 3' is the
// table's last anchor offset with its target removed. The C++ part then checks the remaining
// state, the drawing and the click.
TEST_F(WidgetFacadesTest, MainDrivesEveryDrawnWidgetFacadeOverBuiltContent) {
  StartGame();
  // The script's check function records a mismatch and carries on, so one run reports every wrong
  // answer it met. The doubled backslash leaves the \n for Lua to turn into a line break.
  EXPECT_EQ(Eval("#mismatches"), "0") << Eval("table.concat(mismatches, '\\n')");

  // What no facade reads back.
  auto* label = dynamic_cast<widgets::UILabel*>(WidgetOf(Handle("label")));
  // The label is used down to the panel checks, so a null pointer has to end the test here.
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->applyGradient());
  // The bottom colour is the second one given to SetGradientColor. The table had set both to red,
  // so this also shows that the later call replaced them.
  EXPECT_EQ(label->gradientBottom(), engine::Color(0, 1, 1, 1));
  // Set by the table of cases; the edge cases change the vertical spacing and leave this one as it
  // was.
  EXPECT_EQ(label->spacingX(), 1);
  // The prefab takes its font from another bundle, so the name proves that the reference was
  // followed across bundles.
  EXPECT_EQ(label->font()->name(), "Body");
  auto* texture = dynamic_cast<widgets::UITexture*>(WidgetOf(Handle("texture")));
  // By now the widget holds the texture from CreateMainTexture, which main put in after the table
  // had set the main texture to nil. The icons image from the prefab is no longer expected here.
  auto* made = dynamic_cast<engine::Texture2D*>(texture->mainTexture().get());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->width(), 2);
  EXPECT_EQ(made->format(), engine::TextureFormat::ARGB32);
  EXPECT_EQ(made->mipmapCount(), 1);
  EXPECT_EQ(made->filterMode(), engine::FilterMode::Point);
  EXPECT_EQ(made->wrapMode(), engine::TextureWrapMode::Clamp);
  // With a width of 2, column 1 is the last one, so this reads the far edge and not the first
  // pixel.
  EXPECT_EQ(made->GetPixel(1, 1), engine::Color::black);
  EXPECT_EQ(made->applyCount(), 1);
  // The last type that main set is kept as the plain number 10, replacing the 1 from the table.
  EXPECT_EQ(dynamic_cast<widgets::UISprite*>(WidgetOf(Handle("sprite")))->type(), 10);

  // The panel draws the three in depth order, each with its material.
  engine::Engine::Instance().Step(0.02);
  const widgets::UIPanel* panel = label->panel();
  ASSERT_NE(panel, nullptr);
  // Label, sprite and texture account for the three. The sprite draws from the atlas image while
  // the texture widget now shows the one made by the script, and Gone was destroyed before this.
  EXPECT_EQ(panel->drawCallCount(), 3);
  EXPECT_EQ(panel->startingRenderQueue(), 3000);

  // A tap on the sprite reaches main's click function.
  widgets_testing::Swipe({-40, 0}, {});
  // Main sets clicks to 0 after its cases and before it registers the function, so 1 means that
  // this tap called it exactly once.
  EXPECT_EQ(Eval("clicks"), "1");
}

}  // namespace
