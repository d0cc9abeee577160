// test-labels: threads
// End to end over content built by halcyra-bundle, on the manual clock: the game's "main" loads a UI
// screen with two effect panels' widget panels, a UI effect tool whose templates load as
// "effect/{0}.prefab", the panel manager, a scrolling message list and the sprite and curve animators,
// and scripts drive them through their facades; drags on the list are injected into its scroll view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "luabridge/built_game_fixture.h"
#include "luabridge/lua_object_pool.h"
#include "render/effect_control.h"
#include "support/built_assets.h"
#include "support/built_content.h"
#include "ui/ui_down_up_view.h"
#include "ui/ui_effect_clip.h"
#include "ui/ui_effect_panel.h"
#include "ui/ui_effect_tool.h"
#include "widgets/ui_label.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_scroll_view.h"
#include "widgets/ui_spring_panel.h"
#include "widgets/ui_sprite.h"

namespace {

// A label of the panel, drawn with a font; alternate fonts make one draw call each.
std::string Label(int depth, const char* font) {
  // The depth goes into both the name and the field, so a script that finds "Label4" by path gets
  // the label at depth 4.
  return R"({"name": "Label)" + std::to_string(depth) + R"(", "layer": 5, "components": [{"type": "UILabel",
    "fields": {"depth": )" +
         std::to_string(depth) + R"(, "text": "x", "font": {"$bundle": "ui/fonts", "$asset": ")" + font +
         R"("}}}]})";
}

// Screen > Camera (the UI camera, tagged "GuiCamera"), Manager (the panel manager), PanelA (depth 1,
// clipping 400 x 300, four draw calls, the Play entries' root FxRoot), PanelB (depth 2, the Ready
// entries' parent Slot), Halo (the Begin template), Tool, List (depth 3: the message list over its
// "Table"), Item (the list items' template), Flip, Loop, Fish, Flyer and the targets.
std::string ScreenTemplate() {
  // The numeric ids are the targets of the $component and $object references, so renumbering one
  // means changing its references too. The camera's cullingMask 32 is 1 << 5, the layer the UI
  // objects sit on. The root's scale of 0.5 is what the panel manager later reports as RootScale,
  // and the "bad" entry's path has only "{1}" where the others take "{0}", which makes it fail
  // when played.
  return R"({"format": "halcyra-template", "version": 1, "object": {
  "name": "Screen", "layer": 5, "transform": {"scale": [0.5, 0.5, 0.5]},
  "children": [
    {"name": "Camera", "layer": 5, "tag": "GuiCamera", "transform": {"position": [0, 0, -500]},
     "components": [{"id": 2, "type": "engine.Camera", "fields": {"orthographic": true, "orthographicSize": 1,
                     "cullingMask": 32}}, {"type": "UICamera"}]},
    {"name": "Manager", "components": [{"type": "Vesk.PanelManager", "fields": {"uiCamera": {"$component": 2},
      "cacheChsfonts": [{"$bundle": "ui/fonts", "$asset": "dyn.font"}], "fontCacheChs": "abc"}}]},
    {"name": "PanelA", "layer": 5, "components": [
       {"id": 11, "type": "UIPanel", "fields": {"depth": 1, "clipping": 3, "baseClipRegion": [0, 0, 400, 300]}},
       {"type": "UIScrollView", "fields": {"movement": 1, "dragEffect": 0}}],
     "children": [)" +
         Label(1, "dyn.font") + "," + Label(2, "plain.font") + "," + Label(3, "dyn.font") + "," +
         Label(4, "plain.font") + R"(, {"id": 12, "name": "FxRoot", "layer": 5}]},
    {"name": "PanelB", "layer": 5, "components": [{"id": 21, "type": "UIPanel", "fields": {"depth": 2}}],
     "children": [)" +
         Label(1, "plain.font") + R"(, {"name": "Slot", "layer": 5}]},
    {"id": 30, "name": "Halo", "active": false, "components": [
       {"type": "Halcyra.EffectControl", "fields": {"duration": 0.1, "fadeout": 0}}]},
    {"name": "Tool", "components": [{"type": "Vesk.UIEffectTool", "fields": {"effectObjs": [
       {"type": 2, "effectsign": "fire", "AssetName": "fire", "playtype": 1, "paneltype": 1,
        "panel": {"$component": 11}},
       {"type": 1, "effectsign": "glow", "AssetName": "glow", "playtype": 1, "root": {"$object": 12},
        "panel": {"$component": 11}},
       {"type": 1, "effectsign": "ring", "AssetName": "glow", "playtype": 0, "root": {"$object": 12}},
       {"type": 1, "effectsign": "idle", "AssetName": "glow", "playtype": 1, "root": {"$object": 12}},
       {"type": 0, "effectsign": "halo", "effect": {"$object": 30}, "root": {"$object": 12}, "playtype": 1},
       {"type": 2, "effectsign": "bad", "AssetName": "fire", "ResPath": "effect/{1}.prefab"}]}}]},
    {"name": "List", "layer": 5, "components": [
       {"type": "UIPanel", "fields": {"depth": 3, "clipping": 3, "baseClipRegion": [0, 0, 200, 100]}},
       {"type": "UIScrollView", "fields": {"movement": 1}}, {"type": "Vesk.UIDownUpView"}],
     "children": [{"name": "Table", "layer": 5, "components": [{"type": "UITable", "fields": {"columns": 1}}]}]},
    {"name": "Item", "layer": 5, "active": false,
     "components": [{"type": "UIWidget", "fields": {"width": 100, "height": 30}}]},
    {"name": "Flip", "components": [{"type": "UISprite"},
       {"type": "Vesk.SpriteAnimTool", "fields": {"isLoop": false}}]},
    {"name": "Loop", "components": [{"type": "UISprite"},
       {"type": "Vesk.SpriteAnimTool", "fields": {"anim_name": "idle"}}]},
    {"name": "Fish", "components": [{"type": "UISprite"}, {"type": "FishAnimation.FishAnim"}]},
    {"name": "Flyer", "transform": {"position": [100, 0, 0]}, "components": [{"type": "Vesk.CurverMove"}]},
    {"name": "Near", "transform": {"position": [-100, 0, 0]}},
    {"name": "Far", "transform": {"position": [300, 200, 0]}}
  ]}})";
}

// An effect template: a control running 0.1 s and a particle system drawn with the tinted material.
std::string Effect(const std::string& name) {
  // The inactive child "Glint" has a renderer with the same material, so the tests can tell
  // whether queue and tint changes reach renderers that are switched off.
  return R"({"format": "halcyra-template", "version": 1, "object": {"name": ")" + name + R"(",
  "components": [{"type": "Halcyra.EffectControl", "fields": {"duration": 0.1, "fadeout": 0}},
    {"type": "engine.ParticleSystem"},
    {"type": "engine.ParticleSystemRenderer", "fields": {"materials": [{"$bundle": "fx/materials", "$asset": "tint.mat"}]}}],
  "children": [{"name": "Glint", "active": false, "components": [{"type": "engine.MeshRenderer",
    "fields": {"materials": [{"$bundle": "fx/materials", "$asset": "tint.mat"}]}}]}]}})";
}

// The names are global because the tests' later Run and Eval calls use them. Order matters here:
// the scale and the camera-less manager are read before the screen loads, while no "GuiCamera"
// exists, and that manager is destroyed so the screen's own can take its place. The loading
// callback sets done last, once the other handles are in place.
const char kMain[] = R"lua(
G, P = BrumelFramework.GameObjectToLua, BrumelFramework.UIPanelToLua
T, E = Vesk.UIEffectToolToLua, Vesk.UIEffectPanelToLua
PM, PML = Vesk.PanelManager, Vesk.PanelManagerToLua
L, SA, CM = Vesk.UIDownUpViewToLua, Vesk.SpriteAnimToolToLua, Vesk.CurverMoveToLua
heard = {}
function hear(tag) return function() heard[tag] = (heard[tag] or 0) + 1 end end
scaleBefore = PM.GetScreenScale() .. tostring(PM.IsExisted)
local lonely = G.New()
local bare = G.GetGameObject(lonely):GetOrAddComponent('Vesk.PanelManager')
noCamera = tostring(bare.Parent) .. ' ' .. bare.ParentHandle .. ' ' .. tostring(bare.Root) .. ' ' .. bare.RootScale
G.Destroy(lonely)
Vesk.ResourceManagerToLua.LoadGameObject('UI/Screen', function(loaded)
  screen = loaded
  local function find(path) return G.Find(screen, path) end
  panelA, panelB, list = find('PanelA'), find('PanelB'), find('List')
  slot, fxRoot, item = find('PanelB/Slot'), find('PanelA/FxRoot'), find('Item')
  tool = G.GetComponent(find('Tool'), 29)
  view = G.GetComponent(list, 44)
  flip, loop = G.GetComponent(find('Flip'), 37), G.GetComponent(find('Loop'), 37)
  flyer, near, far = G.GetComponent(find('Flyer'), 46), find('Near'), find('Far')
  done = true
end, 1)
)lua";

// Writes the source files the content is built from. References name bundles in lower case, as
// "ui/fonts" for the folder UI/Fonts.
class Content : public testing_support::BuiltContentEnvironment {
  void WriteSources() override {
    Source("scenes/Boot.scene", R"({"format": "halcyra-scene", "version": 1, "objects": []})");
    Source("bundles/UI/Screen/Screen.prefab", ScreenTemplate());
    Source("bundles/UI/Fonts/dyn.font", R"({"name": "Dyn", "dynamic": true})");
    Source("bundles/UI/Fonts/plain.font", R"({"name": "Plain"})");
    Source("bundles/Fx/Materials/fx.shader",
           R"({"name": "Fx/Tinted", "properties": {"_TintColor": "color", "_Clip": "vector"}})");
    Source("bundles/Fx/Materials/tint.mat", R"({"shader": {"$bundle": "fx/materials", "$asset": "fx.shader"},
      "colors": {"_TintColor": [1, 0.5, 0.25, 0.5]}})");
    // The folder is itself called fire.prefab, so that the tool's pattern "effect/{0}.prefab" with
    // "fire" filled in names this bundle.
    Source("bundles/Effect/fire.prefab/fire.prefab", Effect("Fire"));
    Source("bundles/Effect/glow.prefab/glow.prefab", Effect("Glow"));
    Source("bundles/Lua/main.lua.bytes", kMain);
  }
};

// Registered during static initialisation, before the tests run, so the content is ready for the
// first of them. GoogleTest owns the environment and deletes it; this pointer is only for reading
// the output folder.
const auto* const kContent = static_cast<Content*>(::testing::AddGlobalTestEnvironment(new Content));

// Scripts name objects by number and the checks need C++ pointers, so the helpers turn a handle
// into its object or walk paths below the loaded screen. StartScreen must come first in a test, as
// the path helpers dereference screen.
class UIEffectsLuaTest : public luabridge_testing::BuiltGameTest {
 protected:
  std::filesystem::path ContentFolder() const override { return kContent->OutputFolder(); }
  void StartScreen() {
    StartGame();
    screen = Object(Eval("screen"));
    // A failed ASSERT leaves only this helper, not the test that called it. That is why each test
    // looks at HasFatalFailure right after StartScreen.
    ASSERT_NE(screen, nullptr);
    Frames(1);  // the screen's behaviours start
  }
  static engine::GameObject* Object(const std::string& handle) {
    // Eval gives the handle as text, and std::stoi throws if it isn't a number, for instance when
    // the Lua global is nil.
    return BrumelFramework::LuaObjectPool::singleton().GetGameObject(std::stoi(handle));
  }
  engine::Transform* Find(const std::string& path) const { return screen->transform()->Find(path); }
  widgets::UIPanel* Panel(const std::string& path) const {
    // The path must exist, since the found transform is dereferenced unchecked.
    return Find(path)->gameObject()->GetComponent<widgets::UIPanel>();
  }
  Vesk::UIEffectTool* Tool() const { return Find("Tool")->gameObject()->GetComponent<Vesk::UIEffectTool>(); }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(0.02);
  }
  // Steps frames until the expression reads "true".
  void Until(const std::string& expression) {
    // Loads finish after an unknown number of frames, so waiting on a condition replaces a fixed
    // count. A timeout reports the expression itself.
    ASSERT_TRUE(testing_support::FramesUntil([&] { return Eval(expression) == "true"; }, 0.02)) << expression;
  }
  // The materials of the renderers below the object, inactive ones included.
  static std::vector<std::shared_ptr<engine::Material>> Materials(const engine::Transform* object) {
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (engine::Renderer* renderer : object->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
      for (const auto& material : renderer->materials()) materials.push_back(material);
    }
    return materials;
  }
  static std::vector<float> TintAlphas(const engine::Transform* object) {
    std::vector<float> alphas;
    for (const auto& material : Materials(object)) alphas.push_back(material->GetColor("_TintColor").a);
    return alphas;
  }
  static unsigned Writes(const engine::Transform* object) {
    unsigned writes = 0;
    // Sums the write counters of all materials below the object, so one needless write to any of
    // them changes the result.
    for (const auto& material : Materials(object)) writes += material->writeCount();
    return writes;
  }
  std::size_t ErrorCount() const { return console->messages(engine::LogType::Error).size(); }

  engine::GameObject* screen = nullptr;
};

TEST_F(UIEffectsLuaTest, TheEffectToolPlaysStopsAndFinishesItsEntries) {
  StartScreen();
  if (HasFatalFailure()) return;
  Vesk::UIEffectTool* tool = Tool();
  // Covers a Ready entry (fire), Play entries (glow, ring, idle) and three refusals: no tool, no
  // parent for a Ready entry, and a path that can't be filled in. No frame passes inside the
  // script, so the second glow comes while the first is still loading.
  Run(R"(
    k0 = T.PlayEffect(tool, 'fire', slot, panelA, hear('fire0'), 0, 0)
    g1 = T.PlayEffect(tool, 'glow', 0, panelA, nil, 0, 0)
    g2 = T.PlayEffect(tool, 'glow', 0, panelA, nil, 0, 0)
    T.StopEffect(tool, 'idle')
    T.PlayEffect(tool, 'ring', 0, 0, nil, 0, 0)
    unknown = '[' .. T.PlayEffect(0, 'fire', slot, panelA, nil, 0, 0) .. ']'
    noParent = '[' .. T.PlayEffect(tool, 'fire', 0, panelA, nil, 0, 0) .. ']'
    badPath = '[' .. T.PlayEffect(tool, 'bad', slot, 0, nil, 0, 0) .. ']'
  )");
  // A Ready entry's key is its sign plus a running number, so each play has an instance of its
  // own. A Play entry's key is the bare sign.
  EXPECT_EQ(Eval("k0 .. ' ' .. g1 .. ' ' .. g2"), "fire0 glow glow") << "a play while loading gives its key";
  EXPECT_EQ(Eval("unknown .. noParent .. badPath"), "[][][]");
  Until(
      "G.Find(slot, 'fire0') ~= 0 and G.Find(fxRoot, 'glow') ~= 0 and G.Find(fxRoot, 'idle') ~= 0 and "
      "G.Find(fxRoot, 'ring') ~= 0");
  Frames(1);
  // Counted by hand because a lookup by name can't tell one instance from two.
  int glows = 0;
  for (int i = 0; i < Find("PanelA/FxRoot")->childCount(); ++i)
    glows += Find("PanelA/FxRoot")->GetChild(i)->gameObject()->name() == "glow";
  EXPECT_EQ(glows, 1) << "two plays while loading make one instance";
  // Dereferences the found object, so it may be used only after the wait above has seen the
  // instances appear.
  auto control = [this](const std::string& path) {
    return Find(path)->gameObject()->GetComponent<Halcyra::EffectControl>();
  };
  EXPECT_TRUE(control("PanelA/FxRoot/idle")->IsStopped())
      << "a stop of an unplayed Play entry loads it stopped";
  // The ring entry has playtype 0 and the glow entry 1, which is the difference between looping
  // and running once.
  EXPECT_TRUE(control("PanelA/FxRoot/ring")->IsLooping());
  EXPECT_FALSE(control("PanelA/FxRoot/glow")->IsLooping());

  // The fire template is loaded by now, so both plays have their instances at once. Stopping
  // "fire1" names one instance, while the bare sign "fire" matches none and must leave fire2
  // running. The listeners are set before the plays so that the first run is heard.
  Run(R"(
    k1 = T.PlayEffect(tool, 'fire', slot, panelA, nil, 0, 0)
    k2 = T.PlayEffect(tool, 'fire', slot, panelA, nil, 0, 0)
    T.StopEffect(tool, 'fire1')
    T.StopEffect(tool, 'fire')
    T.ListenEvent(tool, 'glow', hear('glow'))
    T.ListenEvent(tool, 'halo', hear('halo'))
    T.ShowBeginEffect(tool)
    T.PlayEffect(tool, 'glow', 0, 0, nil, 0, 0)
    T.PlayEffect(tool, 'halo', 0, 0, nil, 0, 0)
  )");
  EXPECT_EQ(Eval("k1 .. ' ' .. k2"), "fire1 fire2");
  EXPECT_TRUE(tool->ReadyInstance("fire1")->IsStopped());
  EXPECT_FALSE(tool->ReadyInstance("fire2")->IsStopped());
  // 15 frames of 0.02 s make 0.3 s, well past the effects' 0.1 s, so each run has ended and
  // reported once.
  Frames(15);
  EXPECT_EQ(Eval("tostring(heard.fire0) .. tostring(heard.glow) .. tostring(heard.halo)"), "111");
  Run("T.PlayEffect(tool, 'glow', 0, 0, nil, 0, 0) T.PlayEffect(tool, 'halo', 0, 0, nil, 0, 0)");
  Frames(15);
  // Only glow and halo were played again, so fire0 stays at 1. Both listeners fired a second time
  // without being set again.
  EXPECT_EQ(Eval("tostring(heard.fire0) .. tostring(heard.glow) .. tostring(heard.halo)"), "122")
      << "once per run";
  EXPECT_TRUE(tool->ReadyInstance("fire0")->IsStopped()) << "a finished instance stays recorded";

  // Halo comes from an inactive template, yet its instance was made active when shown. Hiding only
  // deactivates it, so the path still resolves below.
  ASSERT_NE(Find("PanelA/FxRoot/halo"), nullptr);
  EXPECT_TRUE(Find("PanelA/FxRoot/halo")->gameObject()->activeSelf());
  Run("T.UnShowBeginEffect(tool)");
  EXPECT_FALSE(Find("PanelA/FxRoot/halo")->gameObject()->activeSelf());
  // The instances are destroyed behind the tool's back, and the frame lets the destruction take
  // effect before the tool is asked again.
  Run("G.Destroy(G.Find(slot, 'fire2')) G.Destroy(G.Find(fxRoot, 'glow'))");
  Frames(1);
  Run("gone = '[' .. T.PlayEffect(tool, 'fire2', 0, 0, nil, 0, 0) .. ']' "
      "again = T.PlayEffect(tool, 'glow', 0, 0, nil, 0, 0)");
  // The two kinds recover differently: "fire2" named one instance that can't be made again, so its
  // key comes back empty, while glow's entry simply loads a new one.
  EXPECT_EQ(Eval("gone .. again"), "[]glow") << "a gone Ready instance answers as missing";
  EXPECT_EQ(tool->ReadyInstance("fire2"), nullptr);
  Until("G.Find(fxRoot, 'glow') ~= 0");
  // The other refused plays, and the key of the destroyed instance, must add no errors of their
  // own.
  EXPECT_EQ(ErrorCount(), 1u) << "the ResPath that takes no single argument";
}

TEST_F(UIEffectsLuaTest, EffectPanelsFollowTheirPanelsQueueAlphaAndClip) {
  StartScreen();
  if (HasFatalFailure()) return;
  Run("T.PlayEffect(tool, 'fire', slot, panelA, nil, 0, 0)");
  Until("G.Find(slot, 'fire0') ~= 0");
  Frames(1);
  Run("fx = G.Find(slot, 'fire0') eff = G.GetComponent(fx, 38)");
  const engine::Transform* fx = Find("PanelB/Slot/fire0");
  auto* effect = fx->gameObject()->GetComponent<UIEffectPanel>();
  widgets::UIPanel* panelA = Panel("PanelA");
  // The queues in the table below are worked out from these two values, a first queue of 3000 and
  // four draw calls, so they are checked first.
  ASSERT_EQ(panelA->startingRenderQueue(), 3000);
  ASSERT_EQ(panelA->drawCallCount(), 4);

  struct Case {
    int type, addQueue, offset, queue;
  };
  // Type 1 goes past the draw calls: 3000 + 4 + 1 = 3005. Type 0 gives 3000 and type 2 gives 2999.
  // With the flag off each is 2 lower, and the offset is added on top: 2999 - 2 + 10 = 3007. Type
  // 3 leaves the panel out, so it gives 0, or -2 with the flag off.
  const Case cases[] = {{1, 1, 0, 3005}, {0, 1, 0, 3000},  {2, 1, 0, 2999},  {1, 0, 0, 3003}, {0, 0, 0, 2998},
                        {2, 0, 0, 2997}, {1, 1, 10, 3015}, {2, 0, 10, 3007}, {3, 1, 0, 0},    {3, 0, 0, -2}};
  for (const Case& c : cases) {
    Run("E.SetLayerType(eff, " + std::to_string(c.type) + ") E.SetAddQueueFlag(eff, " +
        std::to_string(c.addQueue) + ") E.SetRenderQueueOffset(eff, " + std::to_string(c.offset) + ")");
    Frames(1);
    EXPECT_EQ(effect->renderQueue(), c.queue) << c.type << " " << c.addQueue << " " << c.offset;
    EXPECT_EQ(Eval("E.GetLayerType(eff) .. E.GetAddQueueFlag(eff) .. E.GetRenderQueueOffset(eff)"),
              std::to_string(c.type) + std::to_string(c.addQueue) + std::to_string(c.offset));
  }
  // The last case left the effect at -2.
  for (const auto& material : Materials(fx))
    EXPECT_EQ(material->renderQueue(), 2000) << "-2 reads as the shader's";
  // Back to the first case, since the checks below count on one queue above the panel's draw
  // calls.
  Run("E.SetLayerType(eff, 1) E.SetAddQueueFlag(eff, 1) E.SetRenderQueueOffset(eff, 0)");
  Frames(1);
  for (const auto& material : Materials(fx)) EXPECT_EQ(material->renderQueue(), 3005) << "inactive ones too";

  // Taken after the settings have had their frame, so the five idle frames that follow should add
  // nothing.
  const unsigned steady = Writes(fx);
  Frames(5);
  EXPECT_EQ(Writes(fx), steady) << "nothing changed, nothing written";

  Run("P.SetAlpha(G.GetComponent(panelA, 0), 0.4)");
  Frames(1);
  // The material's own alpha is 0.5, and 0.5 * 0.4 = 0.2.
  for (float alpha : TintAlphas(fx)) EXPECT_FLOAT_EQ(alpha, 0.2f);
  Run("P.SetAlpha(G.GetComponent(panelA, 0), 1)");
  Frames(1);
  // Returning to exactly 0.5 shows that each tint is worked out from the original alpha. Scaling
  // the current value would have left it at 0.2.
  for (float alpha : TintAlphas(fx)) EXPECT_FLOAT_EQ(alpha, 0.5f);
  // Only the alpha follows the panel; green keeps the material's value.
  EXPECT_FLOAT_EQ(fx->gameObject()->GetComponent<engine::Renderer>()->material()->GetColor("_TintColor").g,
                  0.5f);

  // A depth change and a draw-call change, followed in the frame they happen.
  Run("P.SetDepth(G.GetComponent(panelA, 0), 5)");
  Frames(1);
  // The deeper panel gets another first queue, so the expectation is taken from its current value
  // plus four draw calls plus 1.
  EXPECT_NE(panelA->startingRenderQueue(), 3000);
  EXPECT_EQ(effect->renderQueue(), panelA->startingRenderQueue() + 5);
  // Hiding the last label leaves the fonts dyn, plain, dyn and so three draw calls. The effect
  // moves down to the first queue + 3 + 1.
  Run("G.SetActive(G.Find(panelA, 'Label4'), 0)");
  Frames(1);
  EXPECT_EQ(panelA->drawCallCount(), 3);
  EXPECT_EQ(effect->renderQueue(), panelA->startingRenderQueue() + 4);

  // A root panel's alpha reaches the effect's panel and its tints in one refresh.
  Run("T.PlayEffect(tool, 'fire', slot, panelB, nil, 0, list)");
  Until("G.Find(slot, 'fire1') ~= 0");
  Frames(1);
  // The play above named list as the root panel, so its alpha has to pass through PanelB to the
  // tint, 0.5 * 0.3 = 0.15, with just one frame allowed for both steps.
  Run("P.SetAlpha(G.GetComponent(list, 0), 0.3)");
  Frames(1);
  EXPECT_FLOAT_EQ(Panel("PanelB")->alpha(), 0.3f);
  for (float alpha : TintAlphas(Find("PanelB/Slot/fire1"))) EXPECT_FLOAT_EQ(alpha, 0.15f);
  Run("P.SetAlpha(G.GetComponent(list, 0), 1)");

  // SetPanelObj moves the registration; GetPanelObj names the panel's object.
  Run("E.SetPanelObj(eff, panelB) panelName = G.GetName(E.GetPanelObj(eff))");
  Frames(1);
  EXPECT_EQ(Eval("panelName"), "PanelB");
  EXPECT_EQ(effect->m_Panel.get(), Panel("PanelB"));
  // fire0 was the only effect on PanelA in this test, so moving it must leave the list there
  // empty.
  EXPECT_EQ(panelA->container().size(), 0u);
  EXPECT_EQ(effect->renderQueue(),
            Panel("PanelB")->startingRenderQueue() + Panel("PanelB")->drawCallCount() + 1);

  // The panel's own methods, then an effect panel destroyed while listed.
  Run(R"(
    up = G.GetGameObject(panelB):GetOrAddComponent('UIPanel')
    ep = G.GetGameObject(fx):GetOrAddComponent('UIEffectPanel')
    up:addUISort(ep)
    removed = tostring(up:removeUISort(ep)) .. tostring(up:removeUISort(ep))
    up:addUISort(ep)
    up:updateUISort()
  )");
  // The effect was already listed when addUISort was called. Had that made a duplicate, the second
  // removal would have found it and answered true as well.
  EXPECT_EQ(Eval("removed"), "truefalse");
  EXPECT_EQ(Panel("PanelB")->container().size(), 2u) << "fire0 once, and fire1";
  Run("G.Destroy(fx)");
  // The panel still lists the effect when it is destroyed, so refreshing in these frames must cope
  // with the entry going away.
  Frames(2);
  EXPECT_EQ(Panel("PanelB")->container().size(), 1u);
  // eff now names a destroyed component, and each getter has to answer 0 instead of reaching for
  // it.
  EXPECT_EQ(Eval("E.GetLayerType(eff) .. E.GetRenderQueueOffset(eff) .. E.GetAddQueueFlag(eff) .. "
                 "E.GetPanelObj(eff)"),
            "0000");
  // The same answer is expected for the null handle and for an arbitrary number.
  EXPECT_EQ(Eval("E.GetLayerType(0) .. E.GetAddQueueFlag(12345)"), "00");

  // A clipped effect: "_Clip" holds the clip region's corners in the UI camera's clip space, which a
  // scroll leaves in place and a moved clip offset moves.
  Run("T.PlayEffect(tool, 'fire', slot, panelA, nil, 1, 0)");
  Until("G.Find(slot, 'fire2') ~= 0");
  Frames(1);
  const engine::Transform* clipped = Find("PanelB/Slot/fire2");
  // This play differs from the earlier ones in passing 1 as the next to last argument, and that is
  // what adds the clip component.
  ASSERT_NE(clipped->gameObject()->GetComponent<Vesk::UIEffectClip>(), nullptr);
  const engine::Camera* camera = Find("Camera")->gameObject()->GetComponent<engine::Camera>();
  // Worked out afresh on each call from the panel's present corners, lower left and upper right.
  // Viewport coordinates run from 0 to 1, so v * 2 - 1 maps them to clip space from -1 to 1.
  auto expected = [&] {
    const auto corners = panelA->worldCorners();
    const engine::Vector3 low = camera->WorldToViewportPoint(corners[0]);
    const engine::Vector3 high = camera->WorldToViewportPoint(corners[2]);
    return engine::Vector4(low.x * 2 - 1, low.y * 2 - 1, high.x * 2 - 1, high.y * 2 - 1);
  };
  auto clip = [&] { return Materials(clipped).front()->GetVector("_Clip"); };
  // Copied before the scroll, as the material's value is compared with it twice below.
  const engine::Vector4 before = clip();
  EXPECT_NEAR(before.x, expected().x, 1e-4);
  EXPECT_NEAR(before.w, expected().w, 1e-4);
  // The lower corner comes first, so x must be less than z for the region to have any width.
  EXPECT_LT(before.x, before.z);
  // Scrolling moves the panel up by 50 and its clip offset down by the same amount, so the two
  // cancel out.
  panelA->gameObject()->GetComponent<widgets::UIScrollView>()->MoveRelative({0, 50, 0});
  Frames(1);
  EXPECT_NEAR(clip().y, before.y, 1e-4) << "a scroll keeps the clip region in place";
  Run("P.SetClipOffset(G.GetComponent(panelA, 0), Vector2.New(0, 100))");
  Frames(1);
  EXPECT_NEAR(clip().y, expected().y, 1e-4);
  // Setting the offset alone doesn't move the panel, so nothing cancels it and the region's lower
  // edge rises.
  EXPECT_GT(clip().y, before.y);
}

TEST_F(UIEffectsLuaTest, ThePanelManagerFindsTheUiCameraScalesItAndWarmsFonts) {
  StartScreen();
  if (HasFatalFailure()) return;
  // Read by the main script before any manager existed: the scale is 1 by default, and asking
  // whether a manager exists doesn't create one.
  EXPECT_EQ(Eval("scaleBefore"), "1false");
  // Without a camera the objects are nil and the numbers 0, the root scale included.
  EXPECT_EQ(Eval("noCamera"), "nil 0 nil 0");
  Run(R"(
    m = PM.Singleton()
    m:SetScreenScale(2)
    h1, h2 = m.ParentHandle, m.ParentHandle
    shown = PM.GetScreenScale() .. ' ' .. G.GetName(h1) .. ' ' .. tostring(h1 == h2) .. ' ' .. m.RootScale ..
      ' ' .. tostring(m.Root ~= nil)
    G.DestroyObjHandle(h1)
    h3 = m.ParentHandle
    released = G.GetName(h3)
  )");
  // Reading the handle twice gives the same number rather than a new one each time. The 0.5 is the
  // scale of Screen, the camera's parent.
  EXPECT_EQ(Eval("shown"), "2 Camera true 0.5 true");
  EXPECT_EQ(Eval("released"), "Camera") << "a released handle is taken again";
  // The template starts the camera at a size of 1, so the new scale has reached the camera itself.
  EXPECT_EQ(Find("Camera")->gameObject()->GetComponent<engine::Camera>()->orthographicSize, 2.0f);

  const auto* dynLabel = Find("PanelA/Label1")->gameObject()->GetComponent<widgets::UILabel>();
  const auto* plainLabel = Find("PanelA/Label2")->gameObject()->GetComponent<widgets::UILabel>();
  EXPECT_EQ(dynLabel->font()->requestedCharacters(), std::vector<std::string>{"abc"}) << "warmed at start";
  // The third call passes the effect tool, which isn't a label, and must be ignored without a
  // script error.
  Run("PML.CacheFontCharactersFromLabel(G.GetComponent(G.Find(panelA, 'Label1'), 2))"
      "PML.CacheFontCharactersFromLabel(G.GetComponent(G.Find(panelA, 'Label2'), 2))"
      "PML.CacheFontCharactersFromLabel(tool)");
  // Each warming is listed as a request of its own, so the second "abc" comes from the Label1
  // call.
  EXPECT_EQ(dynLabel->font()->requestedCharacters(), (std::vector<std::string>{"abc", "abc"}));
  EXPECT_TRUE(plainLabel->font()->requestedCharacters().empty()) << "not a dynamic font";

  // Another manager, without a UI camera or characters: the tagged camera, and no warming.
  Run("G.Destroy(G.Find(screen, 'Manager'))");
  Frames(1);
  Run(R"(
    after = PM.GetScreenScale() .. tostring(PM.IsExisted)
    second = G.GetGameObject(G.New()):GetOrAddComponent('Vesk.PanelManager')
    fallback = G.GetName(second.ParentHandle)
    PML.CacheFontCharactersFromLabel(G.GetComponent(G.Find(panelA, 'Label1'), 2))
  )");
  // Destroying the manager puts the static scale back from 2 to its default, so the next manager
  // doesn't inherit it.
  EXPECT_EQ(Eval("after"), "1false");
  EXPECT_EQ(Eval("fallback"), "Camera");
  // Label1's font is dynamic and would qualify; only the new manager's lack of characters stops a
  // third request.
  EXPECT_EQ(dynLabel->font()->requestedCharacters().size(), 2u) << "an empty fontCacheChs warms nothing";

  // A restart cleans the handle pool: the manager takes a fresh handle.
  BrumelFramework::LuaObjectPool::Clear();
  // The Lua object survives the clearing but the handle number it gave before does not, so the
  // manager has to notice and register its camera again.
  EXPECT_EQ(Object(Eval("second.ParentHandle"))->name(), "Camera");
}

TEST_F(UIEffectsLuaTest, TheMessageListSpringsToTheBottomUnlessDraggedAway) {
  StartScreen();
  if (HasFatalFailure()) return;
  engine::GameObject* list = Find("List")->gameObject();
  auto* scroll = list->GetComponent<widgets::UIScrollView>();
  Run(R"(
    function add(n)
      for _ = 1, n do
        local it = G.InstantiateByParent(item, G.Find(list, 'Table'))
        G.SetActive(it, 1)
        L.AddItem(view, it)
        last = it
      end
    end
    add(2)
  )");
  // The items are added within one script call, and the table places them in the frame after it.
  Frames(1);
  const engine::Transform* table = Find("List/Table");
  ASSERT_EQ(table->childCount(), 2);
  EXPECT_GT(table->GetChild(0)->localPosition().y, -100.0f) << "both laid out in one pass";
  // The items are 30 high in a single column, so the first lies 30 above the second.
  EXPECT_NEAR(table->GetChild(0)->localPosition().y - table->GetChild(1)->localPosition().y, 30.0f, 0.01);
  // The panel's 200 x 100 region is centred, with its left edge at -100 and its top at 50. The
  // table starts at that top, 5 in from the left.
  EXPECT_EQ(table->localPosition().x, -95.0f);
  EXPECT_EQ(table->localPosition().y, 50.0f);
  // The list may have no spring yet, or a disabled one left from an earlier move; both count as
  // being at rest.
  auto still = [&] {
    const auto* spring = list->GetComponent<widgets::SpringPanel>();
    return !spring || !spring->enabled();
  };
  auto settle = [&] { ASSERT_TRUE(testing_support::FramesUntil(still, 0.02)); };
  Frames(5);
  // Two items take 60 of the panel's 100.
  EXPECT_EQ(list->transform()->localPosition().y, 0.0f) << "no spring while the content is short";

  Run("add(2)");
  settle();
  // Four items are 120 high, 20 more than the panel, so the list rises by 20 and the clip offset
  // falls by 20 to keep the window in place.
  EXPECT_NEAR(list->transform()->localPosition().y, 20.0f, 0.01) << "content bottom on the panel's bottom";
  EXPECT_NEAR(Panel("List")->clipOffset().y, -20.0f, 0.01);

  // Frames run both while the finger is down and after it is lifted, because the list decides on
  // the release whether to spring back.
  auto drag = [&](float dy) {
    scroll->Press(true);
    scroll->Drag({0, dy});
    Frames(2);
    scroll->Press(false);
    Frames(1);
  };
  // The list goes from 20 to 0.
  drag(-20);  // ends 20 above the bottom
  Run("add(1)");
  Frames(10);
  // With the fifth item the bottom would be at 150 - 100 = 50, so staying at 0 shows that the new
  // item didn't pull the reader down.
  EXPECT_NEAR(list->transform()->localPosition().y, 0.0f, 0.01) << "dragged away: no jump";
  drag(40);  // the content is 150 high now: 10 above its bottom
  // The drag took the list from 0 to 40, only 10 short of 50. That is near enough for the spring
  // to be running already, without a new item being added.
  EXPECT_FALSE(still());
  settle();
  EXPECT_NEAR(list->transform()->localPosition().y, 50.0f, 0.01) << "springs at once";

  // Clear keeps the shown items; a destroyed item counts nothing.
  Run("L.Clear(view) G.Destroy(last) L.SetMaxNum(view, 3) L.Clear(0)");
  // The frame lets the destroyed item go before the new one is added and measured.
  Frames(1);
  Run("add(1)");
  Frames(1);
  // Four shown items remain and one is added. The maximum of 3 removes none of them, since those
  // from before Clear no longer count towards it.
  EXPECT_EQ(table->childCount(), 5);
  settle();
  EXPECT_NEAR(list->transform()->localPosition().y, 50.0f, 0.01) << "four plus the new one, 150 high";
  // Only the item added since Clear is counted, though five are on show.
  EXPECT_EQ(list->GetComponent<Vesk::UIDownUpView>()->itemCount(), 1u);
}

TEST_F(UIEffectsLuaTest, AnimatorsFlipSpritesAndFlyToTheirTargets) {
  StartScreen();
  if (HasFatalFailure()) return;
  // The second call passes a null handle, which must be ignored.
  Run("SA.SetSpriteNameAndNum(flip, 'run', 3) SA.SetSpriteNameAndNum(0, 'x', 1)");
  auto* flipSprite = Find("Flip")->gameObject()->GetComponent<widgets::UISprite>();
  const auto* loopSprite = Find("Loop")->gameObject()->GetComponent<widgets::UISprite>();
  const auto* fishSprite = Find("Fish")->gameObject()->GetComponent<widgets::UISprite>();
  // The animator destroys its object after the last picture, which would leave the plain pointer
  // dangling. The reference tests false from then on, so later reads go through it.
  const engine::Ref<widgets::UISprite> flipRef(flipSprite);
  std::vector<std::string> flips, loops, fish;
  // Keeps a name only when it is set and differs from the last one noted, so the lists hold the
  // order of pictures, however many frames each is shown.
  auto note = [](std::vector<std::string>& names, const std::string& name) {
    if (!name.empty() && (names.empty() || names.back() != name)) names.push_back(name);
  };
  // Read in the late-update phase, before the frame's destroys.
  engine::Engine::Instance().AddPhaseHook(engine::FramePhase::LateUpdate, [&] {
    // The object disappears during the 60 frames, so the reference is tested on each call.
    if (flipRef) note(flips, flipRef->spriteName());
  });
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    note(loops, loopSprite->spriteName());
    note(fish, fishSprite->spriteName());
  }
  // The names are the given prefix plus a number counting from 1 to 3, shown once because isLoop
  // is false.
  EXPECT_EQ(flips, (std::vector<std::string>{"run1", "run2", "run3"}));
  EXPECT_FALSE(flipRef) << "destroyed after the third frame";
  EXPECT_EQ(loops, std::vector<std::string>{"idle1"}) << "pic_num 0 shows frame 1 every time";
  // Asserted first, because the next check reads four entries.
  ASSERT_GE(fish.size(), 4u);
  // The fish starts at 1, then counts down from 3 and comes round to 1 again.
  EXPECT_EQ(std::vector<std::string>(fish.begin(), fish.begin() + 4),
            (std::vector<std::string>{"1-1", "1-3", "1-2", "1-1"}));

  // A straight flight to the left, an arc away from the origin, and a flight that lands at once.
  engine::Transform* flyer = Find("Flyer");
  Run("CM.SetRandX(flyer, 0, 0) CM.SetRandY(flyer, 0, 0) CM.SetTime(flyer, 0.5)"
      "CM.SetPos(flyer, near, function() landed = (landed or 0) + 1 end)");
  float highest = 0.0f;
  // Up to 30 frames, or 0.6 s, for a flight set to 0.5 s.
  for (int i = 0; i < 30 && Eval("landed") != "1"; ++i) {
    Frames(1);
    // Sampled on each frame, because an arc would be back near zero by the time of landing.
    highest = std::max(highest, std::abs(flyer->localPosition().y));
  }
  EXPECT_EQ(Eval("landed"), "1");
  EXPECT_LT(highest, 1e-3f) << "straight";
  // Landing counts as being within 10 units of the target, so no exact position is expected.
  EXPECT_LE(engine::Vector3::Distance(flyer->localPosition(), Find("Near")->localPosition()), 10.0f);

  // Equal bounds of 50 take the chance out of the arc. The callback adds to the count left by the
  // first flight.
  Run("CM.SetRandY(flyer, 50, 50) CM.SetPos(flyer, far, function() landed = landed + 1 end)");
  Frames(1);
  EXPECT_EQ(Eval("landed"), "1") << "not at the first frame, though the target lies farther from the origin";
  // Starts at 1 for the frame already stepped above.
  int frames = 1;
  for (; frames < 40 && Eval("landed") != "2"; ++frames) Frames(1);
  EXPECT_EQ(Eval("landed"), "2");
  // Arriving in fewer than five frames would mean that the 0.5 s set earlier no longer applied.
  EXPECT_GE(frames, 5);
  EXPECT_LE(engine::Vector3::Distance(flyer->localPosition(), Find("Far")->localPosition()), 10.0f);

  // A time of 0 leaves no flight to divide into steps. The second SetPos has neither a flyer nor a
  // callback and must do nothing.
  Run("CM.SetTime(flyer, 0) CM.SetPos(flyer, near, function() landed = landed + 1 end) CM.SetPos(0, near, "
      "nil)");
  Frames(1);
  EXPECT_EQ(Eval("landed"), "3") << "journeyTime 0 lands at once";
  // Much tighter than the 10 units allowed above: an instant landing puts the flyer on the target
  // itself.
  EXPECT_LT(engine::Vector3::Distance(flyer->localPosition(), Find("Near")->localPosition()), 1e-3f);
}

}  // namespace
