// test-labels: threads
// The UI helper components and pointer blockers on scenes built by halcyra-bundle: an overlay canvas
// ("Overlay") and camera, world and overlay canvases seen by one UI camera ("Modes"), driven with
// injected pointer input on the manual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "assets/asset_manager.h"
#include "assets/wait_load_asset.h"
#include "engine/anim/anim_testing.h"
#include "engine/assets/render_texture.h"
#include "engine/audio/audio_log.h"
#include "engine/canvas/canvas_events.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "engine/scene/scene_manager.h"
#include "foundation/scheduler.h"
#include "render/camera_env_lighting.h"
#include "support/built_assets.h"
#include "support/built_content.h"
#include "support/wav_bytes.h"
#include "ui/accordion.h"
#include "ui/button_helpers.h"
#include "ui/toggle_helpers.h"
#include "ui/ui_3d_display.h"
#include "ui/window_animators.h"
#include "widgets/ui_event_listener.h"

namespace Halcyra {
namespace {

// The overlay canvas is the screen (1920 × 1080), centred at (960, 540). Its children, by screen area:
// "Button" x 460..660, y 490..590 (grey transition with defaults, a click sound, flips "Panel1") under
// "Block" x 510..610; "Quiet" x 510..610, y 790..890 (a button whose click sound has an empty id);
// "Button2" x 1260..1460, y 490..590 (flips "Panel2") under "Polygon", whose triangle has its corners
// at the lower corners and the upper middle of that area; "Toggle" x 910..1010, y 790..890 with every
// toggle helper; "Display" x 832..1088, y 412..668; "Radial" with four children; "List", an accordion's
// scroll content (400 high) holding "Header" (100), "Element" (50, a tweening toggle whose content is
// "Body", two lines of 20) and "Footer" (250); "Window" with an animator and its two animators. The
// objects the helpers switch come first: roots wake in file order, and a root woken later would take
// its own saved active state back.
const char kOverlay[] = R"({"format": "halcyra-scene", "version": 1, "objects": [
  {"id": 90, "name": "Panel1"}, {"id": 91, "name": "Panel2"}, {"id": 92, "name": "OnObject"},
  {"id": 93, "name": "OffObject"}, {"id": 94, "name": "Flipped"},
  {"name": "Canvas", "layer": 5, "components": [{"type": "engine.RectTransform"}, {"type": "engine.Canvas"}], "children": [
    {"name": "Button", "transform": {"position": [-400, 0, 0]}, "components": [
      {"type": "engine.RectTransform", "fields": {"sizeDelta": [200, 100]}}, {"type": "engine.Image"},
      {"type": "Halcyra.ButtonEx"}, {"id": 11, "type": "Halcyra.UIGrayscale", "fields": {"grayscale": 255}},
      {"type": "Halcyra.ButtonTransition", "fields": {"gryascale": {"$component": 11}}},
      {"type": "Halcyra.ClickSound", "fields": {"audioAsset": {"bundleName": "sounds/hit.asset", "assetName": "Hit.asset"}}},
      {"type": "Halcyra.ButtonActivator", "fields": {"objects": [{"$object": 90}]}}]},
    {"name": "Block", "transform": {"position": [-400, 0, 0]}, "components": [
      {"type": "engine.RectTransform", "fields": {"sizeDelta": [100, 100]}}, {"type": "Halcyra.UIBlock"}]},
    {"name": "Quiet", "transform": {"position": [-400, 300, 0]}, "components": [
      {"type": "engine.RectTransform", "fields": {"sizeDelta": [100, 100]}}, {"type": "engine.Image"},
      {"type": "engine.Button"}, {"type": "Halcyra.ClickSound", "fields": {"audioAsset": {"bundleName": "", "assetName": ""}}}]},
    {"name": "Button2", "transform": {"position": [400, 0, 0]}, "components": [
      {"type": "engine.RectTransform", "fields": {"sizeDelta": [200, 100]}}, {"type": "engine.Image"},
      {"type": "engine.Button"}, {"type": "Halcyra.ButtonActivator", "fields": {"objects": [{"$object": 91}]}}]},
    {"name": "Polygon", "transform": {"position": [400, 0, 0]}, "components": [
      {"type": "engine.RectTransform", "fields": {"sizeDelta": [200, 100]}}, {"type": "Halcyra.UIBlockPolygon"},
      {"type": "engine.PolygonCollider2D", "fields": {"points": [[-100, -50], [0, 50], [100, -50]]}}]},
    {"name": "Toggle", "transform": {"position": [0, 300, 0]}, "components": [
      {"type": "engine.RectTransform", "fields": {"sizeDelta": [100, 100]}}, {"id": 40, "type": "engine.Image"},
      {"type": "engine.Toggle", "fields": {"targetGraphic": {"$component": 40}}},
      {"type": "Halcyra.ToggleColor", "fields": {"graphic": {"$component": 40}, "toggledColor": [1, 0, 0, 1]}},
      {"type": "Halcyra.ToggleActivator", "fields": {"actives": [{"$object": 92}], "deactives": [{"$object": 93}]}},
      {"type": "Halcyra.ButtonActivator", "fields": {"objects": [{"$object": 94}]}},
      {"type": "Halcyra.ToggleAnimator", "fields": {"animator": {"$component": 82}, "stateName": "On"}}]},
    {"name": "Display", "components": [
      {"type": "engine.RectTransform", "fields": {"sizeDelta": [256, 256]}}, {"type": "engine.RawImage"},
      {"type": "Halcyra.UI3DDisplay", "fields": {"resolutionX": 256, "resolutionY": 128, "displayLayer": 12,
        "ambientIntensity": 0.5, "ambientLight": [0.1, 0.2, 0.3, 1], "fog": true}}]},
    {"name": "Radial", "transform": {"position": [0, -300, 0]}, "components": [
      {"type": "engine.RectTransform"},
      {"type": "Halcyra.RadialLayout", "fields": {"distance": 100, "minAngle": 0, "maxAngle": 360, "startAngle": 0}}],
     "children": [{"name": "A", "components": [{"type": "engine.RectTransform"}]},
                  {"name": "B", "components": [{"type": "engine.RectTransform"}]},
                  {"name": "C", "components": [{"type": "engine.RectTransform"}]},
                  {"name": "D", "components": [{"type": "engine.RectTransform"}]}]},
    {"name": "Accordion", "transform": {"position": [600, 400, 0]}, "components": [
      {"type": "engine.RectTransform"},
      {"type": "Halcyra.Accordion", "fields": {"transitionType": 1, "transitionDuration": 2}},
      {"type": "engine.ScrollRect", "fields": {"content": {"$component": 70}}}], "children": [
      {"name": "List", "components": [{"id": 70, "type": "engine.RectTransform", "fields": {"sizeDelta": [100, 400]}}], "children": [
        {"name": "Header", "components": [{"type": "engine.RectTransform", "fields": {"sizeDelta": [100, 100]}}]},
        {"name": "Element", "components": [{"type": "engine.RectTransform", "fields": {"sizeDelta": [100, 50]}},
          {"type": "Halcyra.AccordionElement", "fields": {"content": {"$component": 72}}}], "children": [
          {"name": "Body", "active": false, "components": [{"type": "engine.RectTransform"},
            {"id": 72, "type": "engine.LayoutElement"},
            {"type": "engine.Text", "fields": {"text": "one\ntwo", "fontSize": 20, "raycastTarget": false}}]}]},
        {"name": "Footer", "components": [{"type": "engine.RectTransform", "fields": {"sizeDelta": [100, 250]}}]}]}]},
    {"name": "Window", "components": [{"id": 82, "type": "engine.Animator"},
      {"type": "BrumelFramework.OpenWindowAnimator", "fields": {"animator": {"$component": 82}, "stateName": "Open"}},
      {"type": "BrumelFramework.UIEventFuncsAnimator", "fields": {"animator": {"$component": 82}, "stateName": "Show"}}]}]},
  {"name": "Model", "children": [{"name": "Part"}]},
  {"name": "ModelCamera", "active": false, "components": [{"type": "engine.Camera"}]}]})";

// A game camera and a UI camera, both orthographic at z -10 (108 pixels a unit, the screen's centre at
// the origin); a target at (2, 1, 0). A camera canvas at z 0 and a world canvas at z 5, both scaled so
// a unit of theirs is a pixel, each with a follower; an overlay canvas with one too. The camera canvas
// also holds "CamButton" (x 1260..1460, y 490..590 on screen, flips "CamPanel") under "CamPolygon".
const char kModes[] = R"({"format": "halcyra-scene", "version": 1, "objects": [
  {"name": "GameCamera", "transform": {"position": [0, 0, -10]}, "components": [
    {"id": 61, "type": "engine.Camera", "fields": {"orthographic": true, "orthographicSize": 5}}]},
  {"name": "UICamera", "transform": {"position": [0, 0, -10]}, "components": [
    {"id": 62, "type": "engine.Camera", "fields": {"orthographic": true, "orthographicSize": 5, "cullingMask": 32}}]},
  {"name": "Target", "transform": {"id": 71, "position": [2, 1, 0]}},
  {"name": "CameraCanvas", "transform": {"scale": [0.009259259, 0.009259259, 0.009259259]}, "components": [
    {"type": "engine.RectTransform", "fields": {"sizeDelta": [1920, 1080]}},
    {"id": 2, "type": "engine.Canvas", "fields": {"renderMode": 1, "worldCamera": {"$component": 62}}}], "children": [
    {"name": "FollowCamera", "components": [{"type": "engine.RectTransform"}, {"type": "Halcyra.UIFollowTarget",
      "fields": {"target": {"$component": 71}, "gameCamera": {"$component": 61}, "canvas": {"$component": 2}}}]},
    {"name": "CamButton", "transform": {"position": [400, 0, 0]}, "components": [
      {"type": "engine.RectTransform", "fields": {"sizeDelta": [200, 100]}}, {"type": "engine.Image"},
      {"type": "engine.Button"}, {"type": "Halcyra.ButtonActivator", "fields": {"objects": [{"$object": 95}]}}]},
    {"name": "CamPolygon", "transform": {"position": [400, 0, 0]}, "components": [
      {"type": "engine.RectTransform", "fields": {"sizeDelta": [200, 100]}}, {"type": "Halcyra.UIBlockPolygon"},
      {"type": "engine.PolygonCollider2D", "fields": {"points": [[-100, -50], [0, 50], [100, -50]]}}]}]},
  {"name": "WorldCanvas", "transform": {"position": [0, 0, 5], "scale": [0.009259259, 0.009259259, 0.009259259]}, "components": [
    {"type": "engine.RectTransform", "fields": {"sizeDelta": [1920, 1080]}},
    {"id": 3, "type": "engine.Canvas", "fields": {"renderMode": 2, "worldCamera": {"$component": 62}}}], "children": [
    {"name": "FollowWorld", "components": [{"type": "engine.RectTransform"}, {"type": "Halcyra.UIFollowTarget",
      "fields": {"target": {"$component": 71}, "gameCamera": {"$component": 61}, "canvas": {"$component": 3}}}]}]},
  {"name": "Overlay", "components": [{"type": "engine.RectTransform"}, {"id": 4, "type": "engine.Canvas"}], "children": [
    {"name": "FollowOverlay", "components": [{"type": "engine.RectTransform"}, {"type": "Halcyra.UIFollowTarget",
      "fields": {"target": {"$component": 71}, "gameCamera": {"$component": 61}, "canvas": {"$component": 4}}}]}]},
  {"id": 95, "name": "CamPanel"}]})";

// The two scenes, and the audio item "Sounds/Hit.asset" over a short clip for the click sound.
class HelpersContent : public testing_support::BuiltContentEnvironment {
  // Each folder under bundles becomes a bundle whose name is the folder's path in lower case: the
  // scene's click sound asks for "sounds/hit.asset" and the audio item for "clips", while asset
  // names keep their case. Renaming a source here means changing those references too.
  void WriteSources() override {
    std::vector<int16_t> pcm(800, 1000);
    Source("bundles/Clips/hit.wav", testing_support::Wav16(1, 8000, pcm));
    Source("bundles/Sounds/Hit.asset/Hit.asset", R"({"type": "Halcyra.AudioItem", "fields": {"playMode": 0,
      "subItems": [{"audioClip": {"$bundle": "clips", "$asset": "hit.wav"}}]}})");
    Source("scenes/Boot.scene", R"({"format": "halcyra-scene", "version": 1, "objects": []})");
    // The tests load a scene by its file name without folder and extension, so this one is
    // "Overlay".
    Source("scenes/Overlay.scene", kOverlay);
    Source("scenes/Modes.scene", kModes);
  }
};

// Registered while the program's static objects are initialised, so the sources are in place
// before the first test. GoogleTest owns the environment and deletes it; nothing here may. The
// call returns the base type, hence the cast back, which gives SetUp access to OutputFolder.
HelpersContent* const kContent =
    static_cast<HelpersContent*>(::testing::AddGlobalTestEnvironment(new HelpersContent));

// A root of a loaded scene by name, also an inactive one; else the active object at the path.
engine::GameObject* Find(const std::string& path) {
  // Roots are compared by their plain name, and the first match in scene order wins. That is how
  // "Panel1" is still found after a click has switched it off, and "ModelCamera", which starts
  // inactive. A path such as "Canvas/Button" equals no root's name here and falls through to the
  // engine's own search.
  for (engine::Scene* scene : engine::Engine::Instance().scenes()) {
    for (engine::GameObject* root : scene->GetRootGameObjects()) {
      if (root->name() == path) return root;
    }
  }
  return engine::GameObject::Find(path);
}

// Null means either that the object was not found or that it lacks the component. Callers that
// dereference the result after a failed load would crash, which is why some tests assert on it
// first.
template <class T>
T* Get(const std::string& path) {
  engine::GameObject* object = Find(path);
  return object ? object->GetComponent<T>() : nullptr;
}

// Every test starts from a reset engine and loads its own scene, so panels, toggles and sound
// counts never carry over from one test to the next.
class UIHelpersTest : public ::testing::Test {
 protected:
  // Many expected values depend on this length: half of a 0.1 s fade, a scroll step of 2.5 x 0.05
  // = 0.125, a turn of 30 x 10 x 0.05 = 15 degrees. Changing it means working those out again.
  static constexpr double kFrame = 0.05;

  // The engine is reset before anything is set up on it. A failed assertion in here ends the setup
  // and GoogleTest skips the test's body, but TearDown still runs.
  void SetUp() override {
    engine::Engine::Instance().Reset();
    engine::Console::Instance().AddSink(console);
    engine::Input::Reset();
    engine::CanvasEvents::Reset();
    engine::AudioLog::Clear();
    Scheduler::CreateSchedulerObject();
    // Assets and manifest data are static state that outlives a test, so the old state is disposed
    // of, and waited for, before the manifest is loaded. In the other order the disposal would hit
    // the fresh manifest.
    ASSERT_TRUE(testing_support::FinishAssetWait(AssetManager::Dispose(), kFrame));
    ASSERT_TRUE(testing_support::LoadLocalManifestAndFileInfo(kFrame));
    // Has to be set before a test calls Load, as the scenes come from the folder the environment
    // built.
    engine::SceneManager::Instance().SetContentFolder(kContent->OutputFolder());
  }
  // Scenes go first, then the assets they used, then the engine. The sink is removed last, so
  // messages logged during the teardown still reach it.
  void TearDown() override {
    engine::SceneManager::Instance().Reset();
    testing_support::ReleaseAllAssets(kFrame);
    engine::Input::Reset();
    engine::Engine::Instance().Reset();
    engine::Console::Instance().RemoveSink(console);
  }
  // An assertion that fails in this helper only returns from the helper; the test itself goes on
  // and its lookups give null. The step is part of loading: the scene arrives at the end of that
  // frame, and its behaviours start in the frame after it, which is the test's first own step.
  void Load(const std::string& scene) {
    ASSERT_TRUE(engine::SceneManager::Instance().LoadScene(scene, engine::LoadSceneMode::Additive));
    Step();
  }
  static void Step() { engine::Engine::Instance().Step(kFrame); }
  static void StepFor(double seconds) {
    // The small tolerance keeps rounding in the summed frame times from adding a frame: 0.2 s is
    // exactly 4 steps and 2 s is 40. A time that is no multiple of the frame is rounded up, so
    // 0.12 s would take 3 steps.
    for (double spent = 0; spent < seconds - 1e-9; spent += kFrame) Step();
  }
  // The position is set before the step, so the frame that runs already sees the pointer there.
  static void Move(float x, float y) {
    engine::Input::SetMousePosition(engine::Vector3(x, y, 0));
    Step();
  }
  // Moves and presses within one frame. The button stays down until Release, so a Move in between
  // is a drag.
  static void Press(float x, float y) {
    engine::Input::SetMousePosition(engine::Vector3(x, y, 0));
    engine::Input::PressMouseButton(0);
    Step();
  }
  // Releases wherever the pointer was last put.
  static void Release() {
    engine::Input::ReleaseMouseButton(0);
    Step();
  }
  // Takes two frames, one for the press and one for the release. Tests that check a fade right
  // after a click rely on the click taking effect in the second of them.
  static void Click(float x, float y) {
    Press(x, y);
    Release();
  }
  static std::size_t Plays() {
    std::size_t plays = 0;
    // Each comparison adds 1 or 0, so other kinds of log entry are not counted. The log is cleared
    // in SetUp, which makes this the number of plays since the test began.
    for (const auto& entry : engine::AudioLog::Entries()) plays += entry.kind == engine::AudioLog::Kind::Play;
    return plays;
  }

  // Shared because the console is handed it too. It is the same object in SetUp and TearDown,
  // which is what lets it be removed again.
  std::shared_ptr<engine::CaptureSink> console = std::make_shared<engine::CaptureSink>();
};

TEST_F(UIHelpersTest, ButtonTransitionGreysTheButtonByItsState) {
  Load("Overlay");
  auto* button = Get<ButtonEx>("Canvas/Button");
  auto* grey = Get<UIGrayscale>("Canvas/Button");
  ASSERT_NE(button, nullptr);
  using State = engine::Selectable::SelectionState;
  struct Row {
    const char* what;
    std::function<void()> act;
    State state;
    int grey;
  };
  // The rows form one sequence, each starting from the state the row before left. The pointer is
  // at x 480, on the button but left of the block that begins at 510. The last two rows run no
  // frame, so both the state and the grey value have to change within the setter; and as the
  // pointer has already left, enabling the button again gives Normal, not Highlighted.
  const std::vector<Row> rows = {
      {"pointer over the button", [] { Move(480, 540); }, State::Highlighted, 255},
      {"pressed", [] { Press(480, 540); }, State::Pressed, 255},
      {"released over it", [] { Release(); }, State::Highlighted, 255},
      {"pointer gone", [] { Move(10, 10); }, State::Normal, 255},
      {"not interactable", [button] { button->set_interactable(false); }, State::Disabled, 0},
      {"interactable again", [button] { button->set_interactable(true); }, State::Normal, 255},
  };
  for (const Row& row : rows) {
    row.act();
    EXPECT_EQ(button->currentSelectionState(), row.state) << row.what;
    EXPECT_EQ(grey->GrayScale(), row.grey) << row.what;
  }
}

TEST_F(UIHelpersTest, ClicksSoundPassBlockersOrAreTakenByThem) {
  Load("Overlay");
  engine::GameObject* panel1 = Find("Panel1");
  engine::GameObject* panel2 = Find("Panel2");
  // The activator flips its panel, so the panel's state tells whether a click arrived: off after
  // the first, unchanged by the blocked one, on again after the third. A blocked click that got
  // through would show as a panel that is on.
  Click(480, 540);
  EXPECT_FALSE(panel1->activeSelf()) << "a click beside the block reaches the button";
  Click(560, 540);
  EXPECT_FALSE(panel1->activeSelf()) << "the block takes the click";
  Click(480, 540);
  EXPECT_TRUE(panel1->activeSelf());
  // The sound may need some frames to load, so the test waits for two plays instead of a fixed
  // time. The 0.2 s that follow give a wrong third play, from the blocked click, the chance to
  // show up.
  ASSERT_TRUE(testing_support::FramesUntil([] { return Plays() >= 2; }, kFrame));
  StepFor(0.2);
  EXPECT_EQ(Plays(), 2u) << "one sound per click that reached the button";

  // This is the middle of "Quiet". Nothing is expected to happen, so a fixed time has to pass
  // before the count means anything.
  Click(560, 840);
  StepFor(0.3);
  EXPECT_EQ(Plays(), 2u) << "an empty id plays nothing";

  // At a height y the triangle reaches 590 - y pixels to each side of x 1360. At y 580 that is
  // 1350 to 1370, so x 1450 is outside it although inside the blocker's rectangle.
  Click(1450, 580);
  EXPECT_FALSE(panel2->activeSelf()) << "outside the polygon the click reaches the button";
  // At y 530 the triangle spans 1300 to 1420, so this point is inside. The panel is already off,
  // and a click passing through would switch it on.
  Click(1360, 530);
  EXPECT_FALSE(panel2->activeSelf()) << "inside it the polygon takes it";
}

TEST_F(UIHelpersTest, ToggleHelpersFollowTheToggle) {
  Load("Overlay");
  auto* toggle = Get<engine::Toggle>("Canvas/Toggle");
  auto* image = Get<engine::Image>("Canvas/Toggle");
  auto* animator = Get<engine::Animator>("Canvas/Window");
  // The toggle's animator helper and the window's two share this animator, so the controller
  // declares a bool for each of their state names, "On", "Open" and "Show".
  animator->set_runtimeAnimatorController(anim_testing::MakeController(
      R"("parameters": [{"name": "On", "type": "bool"}, {"name": "Open", "type": "bool"}, {"name": "Show", "type": "bool"}])"));
  // No click has happened yet: the activator applies the toggle's initial off state by itself,
  // switching its "actives" off and leaving its "deactives" on.
  EXPECT_FALSE(Find("OnObject")->activeSelf()) << "applied when created";
  EXPECT_TRUE(Find("OffObject")->activeSelf());

  Press(960, 840);
  Release();  // the click: on
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(Find("OnObject")->activeSelf());
  EXPECT_FALSE(Find("OffObject")->activeSelf());
  EXPECT_FALSE(Find("Flipped")->activeSelf()) << "the activator flips on the toggle's way on";
  EXPECT_TRUE(animator->GetBool("On"));
  // The fade goes from white to red, so only green and blue move, from 1 to 0. The frame of the
  // release already counts 0.05 s of it, and the next step completes it.
  EXPECT_EQ(image->color(), engine::Color(1, 0.5f, 0.5f, 1)) << "half of the 0.1 s fade";
  Step();
  EXPECT_EQ(image->color(), engine::Color::red);

  Click(960, 840);  // off
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(Find("OnObject")->activeSelf());
  EXPECT_TRUE(Find("OffObject")->activeSelf());
  // The object was switched off on the way on, so it would be active again had the activator
  // flipped it a second time.
  EXPECT_FALSE(Find("Flipped")->activeSelf()) << "not on the way off";
  EXPECT_FALSE(animator->GetBool("On"));
  // The click's release frame runs the first half of the fade back, this step the second half.
  Step();
  EXPECT_EQ(image->color(), engine::Color::white);

  // Sprites: the toggle's own image and its target graphic's.
  auto texture = std::make_shared<engine::Texture2D>(8, 8);
  auto first = engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 4), {0.5f, 0.5f});
  auto second = engine::Sprite::Create(texture, engine::Rect(4, 4, 4, 4), {0.5f, 0.5f});
  engine::GameObject* holder = toggle->gameObject();
  image->set_sprite(first);
  // The helper's fields are assigned while the object is inactive, so both are set by the time the
  // object, and with it the helper, becomes active.
  holder->SetActive(false);
  auto* sprite = holder->AddComponent<ToggleSprite>();
  sprite->image = image;
  sprite->toggledSprite = second;
  holder->SetActive(true);
  // No step follows: the sprite is swapped within the setter. Switching off restores the sprite
  // the image had before, which the test never names to the helper.
  toggle->set_isOn(true);
  EXPECT_EQ(image->sprite(), second);
  toggle->set_isOn(false);
  EXPECT_EQ(image->sprite(), first);
  // Removed at once, before the second helper is added, as otherwise both would drive the same
  // image and the check below could not tell which one worked.
  engine::Object::DestroyImmediate(sprite);
  holder->SetActive(false);
  // This helper is given no image. It has to reach the one it changes through the toggle's
  // targetGraphic, which the scene sets to the same Image.
  holder->AddComponent<UIToggleSprite>()->toggledSprite = second;
  holder->SetActive(true);
  toggle->set_isOn(true);
  EXPECT_EQ(image->sprite(), second) << "through the target graphic";
}

TEST_F(UIHelpersTest, WindowAnimatorsOpenAndAlternate) {
  ASSERT_TRUE(engine::SceneManager::Instance().LoadScene("Overlay", engine::LoadSceneMode::Additive));
  Step();
  auto* animator = Get<engine::Animator>("Canvas/Window");
  // The scene loads at the end of the frame: its behaviours start in the next one.
  animator->set_runtimeAnimatorController(anim_testing::MakeController(
      R"("parameters": [{"name": "On", "type": "bool"}, {"name": "Open", "type": "bool"}, {"name": "Show", "type": "bool"}])"));
  // The opening animator sets its bool in this frame, so the controller that declares the
  // parameter must be assigned before it.
  Step();
  EXPECT_TRUE(animator->GetBool("Open"));
  // Of the listener's events the helper uses the click; drag and press must stay without
  // subscribers.
  UIEventListener* listener = UIEventListener::Get(Find("Canvas/Window"));
  EXPECT_TRUE(listener->onDrag.Empty());
  EXPECT_TRUE(listener->onPress.Empty());
  std::vector<bool> shown;
  // Three clicks tell alternating from merely switching on: the bool starts false and goes true,
  // false, true. It changes within OnClick, with no frame between.
  for (int i = 0; i < 3; ++i) {
    listener->OnClick();
    shown.push_back(animator->GetBool("Show"));
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true}));
}

TEST_F(UIHelpersTest, TheRadialLayoutPlacesFourChildrenOnItsCircle) {
  Load("Overlay");
  // The full circle is divided by the number of children, 360 / 4 = 90 degrees, giving child i the
  // position 100 x (cos 90i, sin 90i). Dividing by the 3 gaps between them would put the last
  // child on top of the first, at 360 degrees. The tolerance below absorbs cosines that are not
  // exactly 0.
  const std::vector<engine::Vector2> expected = {{100, 0}, {0, 100}, {-100, 0}, {0, -100}};
  for (int i = 0; i < 4; ++i) {
    engine::Transform* child = Find("Canvas/Radial")->transform()->GetChild(i);
    EXPECT_NEAR(child->localPosition().x, expected[i].x, 1e-3) << i;
    EXPECT_NEAR(child->localPosition().y, expected[i].y, 1e-3) << i;
    EXPECT_EQ(child->GetComponent<engine::RectTransform>()->pivot(), engine::Vector2(0.5f, 0.5f));
  }
}

TEST_F(UIHelpersTest, AnAccordionOpensFromZeroScrollsIntoViewAndClosesBeforeDeactivating) {
  Load("Overlay");
  auto* element = Get<AccordionElement>("Canvas/Accordion/List/Element");
  ASSERT_NE(element, nullptr);
  auto* body = element->transform()->Find("Body")->GetComponent<engine::LayoutElement>();
  auto* scroll = Get<engine::ScrollRect>("Canvas/Accordion");
  EXPECT_EQ(element->m_Transition, engine::Selectable::Transition::None);
  EXPECT_EQ(element->toggleTransition, engine::Toggle::ToggleTransition::None);

  // The content is activated and measured within the setter, before any frame: two lines of 20
  // make 40. The tween then needs that height as its end value.
  element->set_isOn(true);
  EXPECT_TRUE(body->gameObject()->activeSelf());
  EXPECT_EQ(element->GetContentHeight(), 40.0f);
  Step();
  EXPECT_EQ(body->preferredHeight(), 0.0f) << "a 2 s tween holds the start until 1 s remains";
  // The list starts at the top, position 1, and moves 0.125 a frame, so the target 0.75 is reached
  // in exactly two steps. The 100 is the height of "Header", which lies above the element.
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.875f) << "towards 1 - 100 / 400 at 2.5 a second";
  Step();
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.75f);
  StepFor(1.5);
  // 32 frames have run since the toggle, but the height belongs to 31 of them, 1.55 s, leaving
  // 0.45 s. The lerp runs from the full height at 0 s remaining to nothing at 1 s, so 40 x (1 -
  // 0.45) = 22.
  EXPECT_NEAR(body->preferredHeight(), 22, 1e-3) << "0.45 s remained: lerp(40, 0, 0.45)";
  StepFor(0.5);
  EXPECT_EQ(body->preferredHeight(), 40.0f);
  // A remaining time of -1 means that no tween is running; the last part of this test relies on
  // that too.
  EXPECT_EQ(element->remainingTime(), -1.0f);

  // Closing keeps the content active until its height has reached 0, since an inactive body could
  // not be seen shrinking. The two waits, 1.9 s and 0.2 s, stand on either side of the 2 s the
  // tween takes.
  element->set_isOn(false);
  StepFor(1.9);
  EXPECT_TRUE(body->gameObject()->activeSelf()) << "still closing";
  EXPECT_GT(body->preferredHeight(), 0.0f);
  StepFor(0.2);
  EXPECT_FALSE(body->gameObject()->activeSelf());
  EXPECT_EQ(body->preferredHeight(), 0.0f);

  // With a content height of 0 the target 1 - 100 / 400 would become a division by zero, so the
  // scroll position must be left as it is.
  Find("Canvas/Accordion/List")->GetComponent<engine::RectTransform>()->set_sizeDelta({100, 0});
  scroll->set_verticalNormalizedPosition(1);
  element->set_isOn(true);
  Step();
  EXPECT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "no height to scroll in";
  // Lets the opening and then the closing run out, so that the remaining time is back at -1 before
  // Refresh is tried. Otherwise the check after its first frame would see the old tween.
  StepFor(2);
  element->set_isOn(false);
  StepFor(2.1);

  element->m_IsOn = true;  // behind the toggle's back: Refresh catches up after two delays
  element->Refresh();
  Step();
  // After one frame the element has not reacted yet; the second frame starts the opening tween and
  // activates the content.
  EXPECT_EQ(element->remainingTime(), -1.0f);
  Step();
  EXPECT_GE(element->remainingTime(), 0.0f);
  EXPECT_TRUE(body->gameObject()->activeSelf());
}

TEST_F(UIHelpersTest, A3DDisplayShowsTheObjectOnItsLayerWithItsLightingAndTurnsItByDragging) {
  Load("Overlay");
  auto* display = Get<UI3DDisplay>("Canvas/Display");
  auto* image = Get<engine::RawImage>("Canvas/Display");
  // Looked up before anything is displayed: Display moves the model and the camera below itself,
  // after which they are no longer roots of the scene.
  engine::GameObject* model = Find("Model");
  auto* camera = Find("ModelCamera")->GetComponent<engine::Camera>();
  EXPECT_FALSE(image->enabled()) << "hidden until something is shown";
  // Taken before the first Display, to compare with the count after the display is destroyed.
  const int temporaries = engine::RenderTexture::temporaryCount();

  display->Display(nullptr, camera);
  // Layers are the bits of a 32-bit culling mask, so 31 is the highest usable one. Both this call
  // and the one with a null object have to fail before a texture is created.
  display->displayLayer = 32;
  display->Display(model, camera);
  EXPECT_TRUE(console->Contains("UI3DDisplay::Display error!displayObject or displayCamera is null"));
  EXPECT_TRUE(console->Contains("UI3DDisplay::Display error!displayLayer out of range:32"));
  EXPECT_EQ(display->renderTexture(), nullptr);
  display->displayLayer = 12;

  display->Display(model, camera);
  const auto& texture = display->renderTexture();
  ASSERT_NE(texture, nullptr);
  // The size comes from the resolution fields, 256 x 128, not from the 256 x 256 rectangle on
  // screen.
  EXPECT_EQ(texture->width(), 256);
  EXPECT_EQ(texture->height(), 128);
  EXPECT_EQ(texture->depth(), 16);
  EXPECT_EQ(texture->format(), engine::RenderTextureFormat::ARGB32);
  EXPECT_EQ(camera->targetTexture(), texture);
  EXPECT_EQ(image->texture(), texture);
  EXPECT_TRUE(image->enabled());
  // The mask is replaced, not extended, so the camera renders the displayed object's layer and
  // nothing else of the scene.
  EXPECT_EQ(camera->cullingMask, 1 << 12);
  // The camera's object is inactive in the scene, so Display has to activate it.
  EXPECT_TRUE(camera->enabled() && camera->gameObject()->activeSelf());
  EXPECT_EQ(model->layer(), 12);
  // The layer has to reach the children as well, or the camera's mask would leave them out.
  EXPECT_EQ(model->transform()->GetChild(0)->gameObject()->layer(), 12);
  EXPECT_EQ(model->transform()->parent(), display->transform());
  EXPECT_EQ(camera->transform()->parent(), display->transform());
  // The scene gives this camera no such component: Display adds it and passes on its own ambient
  // and fog fields.
  auto* lighting = camera->GetComponent<CameraEnvLighting>();
  ASSERT_NE(lighting, nullptr);
  EXPECT_EQ(lighting->AmbientIntensity(), 0.5f);
  EXPECT_EQ(lighting->AmbientLight(), engine::Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_TRUE(lighting->Fog());

  // The press is at the centre of the display and the drag ends inside it. Euler angles are
  // reported from 0 to 360, so -15 degrees reads as 345.
  Press(960, 540);
  Move(990, 540);  // 30 pixels in a 0.05 s frame at speed 10: -15 degrees about world up
  Release();
  EXPECT_NEAR(model->transform()->eulerAngles().y, 345, 1e-3);

  // Takes the model and the camera along, being children of the display by now. None of the
  // pointers obtained above may be used after this.
  engine::Object::DestroyImmediate(display->gameObject());
  EXPECT_EQ(engine::RenderTexture::temporaryCount(), temporaries) << "the texture goes back";
}

TEST_F(UIHelpersTest, FollowersPlaceThemselvesOverTheTargetInEachRenderMode) {
  Load("Modes");
  // Loading ends with the frame that brings the scene in; the followers need one more to place
  // themselves.
  Step();
  struct Case {
    const char* follower;
    engine::Vector3 expected;
  };
  // On the camera and world canvases the follower takes the target's x and y at its canvas's own
  // depth, 0 or 5. On the overlay canvas positions are pixels: 960 + 2 x 108 = 1176 and 540 + 1 x
  // 108 = 648.
  for (const Case& c :
       {Case{"CameraCanvas/FollowCamera", {2, 1, 0}}, Case{"WorldCanvas/FollowWorld", {2, 1, 5}},
        Case{"Overlay/FollowOverlay", {1176, 648, 0}}}) {
    const engine::Vector3 at = Find(c.follower)->transform()->position();
    EXPECT_NEAR(at.x, c.expected.x, 1e-3) << c.follower;
    EXPECT_NEAR(at.y, c.expected.y, 1e-3) << c.follower;
    EXPECT_NEAR(at.z, c.expected.z, 1e-3) << c.follower;
  }

  // Through the UI camera: a polygon blocker seen by it.
  engine::GameObject* panel = Find("CamPanel");
  // The canvas's scale makes one of its units a pixel, so the button and the triangle cover the
  // same screen area as "Button2" and "Polygon" in the overlay scene, and the same two points lie
  // outside and inside. Here the blocker has to convert the pointer through the UI camera first.
  Click(1450, 580);
  EXPECT_FALSE(panel->activeSelf()) << "outside the polygon the click reaches the button";
  Click(1360, 530);
  EXPECT_FALSE(panel->activeSelf()) << "inside it the polygon takes it";
}

}  // namespace
}  // namespace Halcyra
