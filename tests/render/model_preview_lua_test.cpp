// test-labels: threads
// End to end over content built by halcyra-bundle: a game scene with the object pool, the resident
// objects and the rig holder; "main" registers the preview rig's pool, loads a UI screen with texture
// widgets and models (an actor with a top point and skinned renderers, pets with property blocks) and
// drives every operation of Vesk.RenderTextureCreatorToLua over checkpoints, while the test injects
// clicks and drags and reads the rigs, the widgets and the preview cameras' frame-log records.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "assets/asset_manager.h"
#include "assets/game_object_pool.h"
#include "assets/wait_load_asset.h"
#include "assets/wait_load_level.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/render/frame_log.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/renderer.h"
#include "foundation/foundation_fixture.h"
#include "luabridge/lua_manager.h"
#include "luabridge/lua_object_pool.h"
#include "render/preview_rig_content.h"
#include "render/quality_renderer.h"
#include "render/render_camer_holder.h"
#include "render/render_texture_creator.h"
#include "render/renderer_material_property_block.h"
#include "support/built_assets.h"
#include "support/built_content.h"
#include "support/lua_eval.h"
#include "widgets/ui_scene_fixture.h"
#include "world/camera_flow.h"

namespace {

using engine::Color;
using engine::FrameLog;
using engine::Vector4;
using Vesk::RenderCamerHolder;
using Vesk::RenderTextureCreator;

// The object pool and the rig holder both have to be in this scene: RigPool asks the pool for the
// entry that belongs to the holder's render camera.
const char kGameScene[] = R"({"format": "halcyra-scene", "version": 1, "objects": [
  {"name": "GameManager", "components": [
    {"type": "Vesk.GameManager"}, {"type": "Vesk.ResourceManager"},
    {"type": "Vesk.LuaManager", "fields": {"luaBundlePrefix": "lua", "assetNamePrefix": ""}}]},
  {"name": "Managers", "components": [
    {"type": "Vesk.GameObjectPool",
     "fields": {"defaultPoolStrategy": {"cacheReleaseTime": 0, "cacheMinCount": -1, "poolReleaseTime": -1}}},
    {"type": "Vesk.ResidentObjectManager"}, {"type": "Vesk.RenderCamerHolder"}]}]})";

// A UI root seen by a UI camera (screen point (960 + x, 540 + y) lands on (x, y)); the texture
// widgets "First" at x -300 and "Second" at x 300 are clickable; "Late" starts inactive; "Zero" and
// "Never" are plain.
std::string Widget(const char* name, int x, bool active) {
  // The collider is as large as the widget, 200 x 200 around its centre, so First takes clicks at
  // x from -400 to -200 and Second from 200 to 400. Layer 5 is also the layer of the UI root and
  // its camera.
  return std::string(R"({"name": ")") + name + R"(", "layer": 5, "active": )" + (active ? "true" : "false") +
         R"(, "transform": {"position": [)" + std::to_string(x) + R"(, 0, 0]}, "components": [
    {"type": "UITexture", "fields": {"width": 200, "height": 200}},
    {"type": "engine.BoxCollider", "fields": {"size": [200, 200, 0]}}]})";
}
// The widgets are joined into one child list. Their names are what main looks up with G.Find, so a
// renamed widget must be renamed there too.
const std::string kScreen = R"({"format": "halcyra-template", "version": 1, "object": {
  "name": "Screen", "layer": 5, "components": [{"type": "UIRoot"}], "children": [
    {"name": "Camera", "layer": 5, "transform": {"position": [0, 0, -500]},
     "components": [{"type": "engine.Camera", "fields": {"orthographic": true, "orthographicSize": 1}},
                    {"type": "UICamera"}]},
    )" + Widget("First", -300, true) +
                            ",\n    " + Widget("Second", 300, true) + ",\n    " + Widget("Late", 0, false) +
                            ",\n    " + Widget("Zero", 600, true) + ",\n    " + Widget("Never", 900, false) +
                            "]}}";

// An actor 1.6 high with skinned renderers (one inactive) that cast and receive no shadows, and a
// property block with a quality renderer on its body.
const char kHero[] = R"({"format": "halcyra-template", "version": 1, "object": {"name": "Hero",
  "components": [{"type": "ActorObject", "fields": {"topPoint": {"$component": 1}}}],
  "children": [
    {"name": "Top", "transform": {"id": 1, "position": [0, 1.6, 0]}},
    {"name": "Body", "components": [
      {"type": "engine.SkinnedMeshRenderer", "fields": {"shadowCastingMode": 0, "receiveShadows": false}},
      {"type": "Vitrel.RendererMaterialPropertyBlock"}, {"type": "Vitrel.QualityRenderer"}]},
    {"name": "Cape", "active": false, "components": [
      {"type": "engine.SkinnedMeshRenderer", "fields": {"shadowCastingMode": 0, "receiveShadows": false}}]}]}})";

// A pet has no top point, unlike the hero. Its property block is what the preview lighting is
// written into and later cleaned from.
const char kPet[] = R"({"format": "halcyra-template", "version": 1, "object": {"name": "Pet",
  "components": [{"type": "engine.MeshRenderer"}, {"type": "Vitrel.RendererMaterialPropertyBlock"}]}})";

// checkpoint(n) sets stage to n and yields until go equals n, so the test and the script take
// turns and never work at the same time. load stores each handle in a global of the given name,
// which is how the test finds objects by name later. Loading finishes in any order, so the script
// waits until the globals are all there. errorOf strips the chunk and line prefix, which leaves a
// message that does not change when the script is edited. Late gets its models while inactive, to
// show that they are kept for its first activation.
const char kMain[] = R"lua(
local G, T, P = BrumelFramework.GameObjectToLua, Vesk.RenderTextureCreatorToLua, Vesk.GameObjectPoolToLua
local R = Vesk.ResourceManagerToLua
local function checkpoint(n) stage = n; while go ~= n do Yield(nil) end end
local function errorOf(f)
  local ok, err = pcall(f)
  return ok and 'no error' or (tostring(err):gsub('^[^:]*:%d+: ', ''))
end
local function load(path, name) R.LoadGameObject(path, function(h) _G[name] = h end, 1) end
seen, clicks = {}, ''
StartCoroutine(function()
  P.RegisterPoolByAssetBundleName('uimodel/modelcamera.prefab', 'ModelCamera', function(e) rig = e or 'ok' end)
  load('UI/Preview.prefab', 'screen')
  load('Models/Hero.prefab', 'hero')
  for _, name in ipairs({'pet', 'cat', 'dog', 'spare'}) do load('Models/Pet.prefab', name) end
  while not (rig and screen and hero and pet and cat and dog and spare) do Yield(nil) end
  first, second, late = G.Find(screen, 'First'), G.Find(screen, 'Second'), G.Find(screen, 'Late')
  zero, never = G.Find(screen, 'Zero'), G.Find(screen, 'Never')

  a = T.create(first, 'role', 128, 64, 2)
  T.SetRenderTextureParam(a, 1, 0, 16, 1, 1)
  T.SetCameraParam(a, 45, 100, 20, 10)
  b = T.create(second, 'pet', 64, 64, 0)
  T.SetCameraParam(b, 45, 100, 20, 10)
  l = T.create(late, 'pet', 32, 32, 0)
  T.SetCameraParam(l, 45, 100, 20, 10)
  seen.again = T.create(first, 'role', 128, 64, 2) ~= 0
  seen.none = T.create(0, 'role', 1, 1, 0)
  T.ShowModel(l, cat, 'cat', 0, 2)
  T.ShowModel(l, dog, 'dog', 0, 2)
  T.ShowModel(a, hero, 'hero', 1, 2)
  T.ShowModel(b, pet, 'pet', 0, 2)
  checkpoint(1)

  G.SetActive(late, 1)
  checkpoint(2)

  G.SetActive(first, 0)
  checkpoint(3)
  G.SetActive(first, 1)
  T.ChangeShowModel(a, 'nobody')
  checkpoint(4)
  T.ChangeShowModel(a, 'hero')
  T.ClickEvent(a, function() clicks = clicks .. 'A' end)
  T.ClickEvent(b, function() clicks = clicks .. 'B' end)
  checkpoint(5)

  T.SetModelCameraFlow(a, hero, 1, -3)
  seen.flowError = errorOf(function() T.SetModelCameraFlow(a, 999999, 1, -3) end)
  checkpoint(6)
  T.RemoveModelCameraFlow(a)
  T.ReSetLayer(a, 25)
  T.AddModel(a, 'Models/Hero.prefab', 'hero', 1, 2)
  z = T.create(zero, 'role', 0.5, 64, 0)
  T.SetCameraParam(z, 45, 100, 20, 10)
  T.ShowModel(z, spare, 'spare', 0, 2)
  checkpoint(7)

  T.DestoryModelCamera(b)
  T.DestoryModelCamera(b)
  G.Destroy(second)
  nv = T.create(never, 'role', 16, 16, 0)
  T.DestoryModelCamera(nv)
  seen.badCreator = errorOf(function() T.ShowModel(12345, pet, 'pet', 0, 2) end)
  seen.badOwner = errorOf(function() T.create(999999, 'role', 1, 1, 0) end)
  checkpoint(8)
end)
)lua";

// The path below bundles is the name used for loading: bundles/UI/Preview.prefab is what main
// loads as UI/Preview.prefab. A path changed here must change in the script as well. The preview
// rig is built along with the rest because main registers a pool for it.
class Content : public testing_support::BuiltContentEnvironment {
  void WriteSources() override {
    Source("scenes/Boot.scene", R"({"format": "halcyra-scene", "version": 1, "objects": []})");
    Source("bundles/Scenes/Game/Game.scene", kGameScene);
    Source("bundles/Lua/main.lua.bytes", kMain);
    Source("bundles/UI/Preview.prefab/preview.prefab", kScreen);
    Source("bundles/Models/Hero.prefab/hero.prefab", kHero);
    Source("bundles/Models/Pet.prefab/pet.prefab", kPet);
    Source(preview_testing::kRigSource, preview_testing::RigTemplate());
  }
};

// The initialiser registers the environment before main runs the tests. GoogleTest takes ownership
// of it, so there is no delete.
const auto* const kContent = ::testing::AddGlobalTestEnvironment(new Content);

class ModelPreviewLuaTest : public foundation_testing::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    // Pipeline, input, rig slots and click handlers are static and outlive a test, so they are
    // cleared before anything is loaded. The slot numbers checked below depend on starting from an
    // empty holder.
    engine::RenderPipeline::ResetState();
    engine::Input::Reset();
    RenderCamerHolder::ResetState();
    RenderTextureCreator::onClick.clear();
    // Anything left of an earlier asset manager is disposed before the manifest is read, and the
    // scene comes last because it is loaded through both. A failed ASSERT in SetUp keeps the test
    // body from running.
    ASSERT_TRUE(testing_support::FinishAssetWait(Halcyra::AssetManager::Dispose(), 0.02));
    ASSERT_TRUE(testing_support::LoadLocalManifestAndFileInfo(0.02));
    ASSERT_TRUE(testing_support::FinishAssetWait(
        Halcyra::AssetManager::LoadLevel("scenes/game", "Game", engine::LoadSceneMode::Single, false), 0.02));
  }
  void TearDown() override {
    engine::Input::Reset();
    // The engine is reset before the static state is cleared and the assets are released, so
    // objects are gone before what they use, and anything they still change on their way out is
    // wiped too.
    engine::Engine::Instance().Reset();
    RenderCamerHolder::ResetState();
    RenderTextureCreator::onClick.clear();
    testing_support::ReleaseAllAssets(0.02);
    BrumelFramework::LuaObjectPool::Clear();
    FoundationTest::TearDown();
    engine::RenderPipeline::ResetState();
  }

  // Gives the expression's value as text, or an empty string while the Lua manager is missing or
  // not open. Reach can therefore poll from the first frame on: an empty string matches no
  // checkpoint number.
  std::string Eval(const std::string& expression) {
    Vesk::LuaManager* lua = Vesk::LuaManager::Singleton();
    return lua && lua->isOpen() ? testing_support::EvalToString(*lua->lua(), expression) : "";
  }
  // Steps frames until main waits at the checkpoint, then one more frame whose log the test reads.
  void Reach(int checkpoint) {
    ASSERT_TRUE(
        testing_support::FramesUntil([&] { return Eval("stage") == std::to_string(checkpoint); }, 0.02))
        << "main did not reach checkpoint " << checkpoint << "; stage " << Eval("stage") << "; "
        << Logged(engine::LogType::Error).size() << " errors, " << Logged(engine::LogType::Exception).size()
        << " exceptions";
    // When the script stops at a checkpoint, the current frame may hold records from before its
    // last changes. One more frame, with the script waiting, logs the cameras in their final
    // state.
    Step();
  }
  // The number must be that of the checkpoint main is waiting at. go keeps its old value
  // afterwards, so a later checkpoint still blocks until it is released itself.
  void Release(int checkpoint) {
    Vesk::LuaManager::Singleton()->lua()->DoString("go = " + std::to_string(checkpoint));
  }
  std::vector<std::string> Logged(engine::LogType type) const { return console->messages(type); }

  // The named Lua global holds an integer handle, which is turned into the engine object through
  // the pool. The global must be set: std::stoi throws on text that is not a number.
  engine::GameObject* Object(const std::string& luaName) {
    return BrumelFramework::LuaObjectPool::singleton().GetGameObject(std::stoi(Eval(luaName)));
  }
  RenderTextureCreator* Creator(const std::string& widget) {
    return Object(widget)->GetComponent<RenderTextureCreator>();
  }
  // Reads the light's own flag, which is independent of its parents, so the answer is meaningful
  // for a hidden rig too.
  static bool LightOn(const RenderTextureCreator* creator) {
    return creator->rig()->Find("Light")->gameObject()->activeSelf();
  }
  // The block the creator's camera drew the renderer with in the last frame.
  static const engine::MaterialPropertyBlock* DrawnBlock(const RenderTextureCreator* creator,
                                                         const engine::Renderer* renderer) {
    // The result points into the log's record and is not a copy, so read it before stepping
    // another frame. Null means that this camera did not draw the renderer.
    for (const FrameLog::Draw* draw : FrameLog::DrawsOf(creator->renderCamera())) {
      if (draw->renderer.get() == renderer) return &draw->block;
    }
    return nullptr;
  }
  static int Id(const std::string& name) { return engine::Shader::PropertyToID(name); }
  static std::shared_ptr<Vesk::GameObjectPool::Pool> RigPool() {
    return Vesk::GameObjectPool::Singleton()->getPool(RenderCamerHolder::GetRenderCamera());
  }
};

TEST_F(ModelPreviewLuaTest, MainDrivesEveryPreviewOperation) {
  Reach(1);
  // Creating again on the same widget returns a valid handle, and an owner handle of 0 returns 0
  // without an error. An unknown owner handle does raise one, see seen.badOwner.
  EXPECT_EQ(Eval("tostring(seen.again) .. ' ' .. seen.none"), "true 0");
  RenderTextureCreator* a = Creator("first");
  RenderTextureCreator* b = Creator("second");
  RenderTextureCreator* l = Creator("late");
  engine::GameObject* hero = Object("hero");
  EXPECT_EQ(Object("first")->GetComponents<RenderTextureCreator>().size(), 1u) << "create found the creator";
  // Late has not been active yet, so its creator has just remembered the models: no rig, no slot,
  // and dog still without a parent.
  EXPECT_EQ(l->rig(), nullptr) << "nothing is made before the first enable";
  EXPECT_EQ(Object("dog")->transform()->parent(), nullptr);
  EXPECT_EQ(a->slot(), 21);
  EXPECT_EQ(b->slot(), 22);
  // The rigs stand ten units apart, one step per slot: (21 - 20) x 10 = 10 and (22 - 20) x 10 =
  // 20. Both previews use layer 20, so distance has to keep their models apart.
  EXPECT_EQ(a->rig()->localPosition().x, 10.0f);
  EXPECT_EQ(b->rig()->localPosition().x, 20.0f);
  // One rig at a time has its light on, at first the one that came first.
  EXPECT_TRUE(LightOn(a));
  EXPECT_FALSE(LightOn(b));
  // The model is hung under the rig's node that bears the type given to create, here role.
  EXPECT_EQ(hero->transform()->parent(), a->rig()->Find("role"));
  // 2 / 1.6 = 1.25, so actors of different height fill the preview alike.
  EXPECT_NEAR(a->rig()->Find("role")->localScale().x, 1.25f, 1e-6) << "base height 2 over a top point at 1.6";
  // The crop is centred: 0.1 is cut off on the left, 0.8 is shown and 0.1 is left over on the
  // right.
  EXPECT_EQ(a->uiTexture()->uvRect(), engine::Rect(0.1f, 0.0f, 0.8f, 1.0f)) << "the middle 80 %";
  EXPECT_EQ(a->uiTexture()->mainTexture(), a->renderCamera()->targetTexture());
  EXPECT_EQ(a->renderCamera()->targetTexture()->width(), 128);
  EXPECT_EQ(a->renderCamera()->targetTexture()->filterMode(), engine::FilterMode::Bilinear);
  EXPECT_EQ(a->renderCamera()->fieldOfView, 45.0f);
  // A mask with the single bit 20 draws that layer alone, which is why the hero's Body must be on
  // layer 20 as well.
  EXPECT_EQ(a->renderCamera()->cullingMask, 1 << 20);
  // Passing true includes inactive children, so Cape is checked too. The template turns shadows
  // off for both renderers; showing the model has turned them on.
  for (auto* skinned : hero->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
    EXPECT_TRUE(skinned->receiveShadows()) << skinned->gameObject()->name();
    EXPECT_EQ(skinned->shadowCastingMode(), engine::ShadowCastingMode::On);
  }
  EXPECT_EQ(hero->transform()->Find("Body")->gameObject()->layer(), 20);
  // The model is shown turned by half a circle. The drag further down starts from this angle.
  EXPECT_NEAR(hero->transform()->localEulerAngles().y, 180.0f, 1e-3);
  EXPECT_EQ(
      hero->transform()->Find("Body")->gameObject()->GetComponent<Vitrel::QualityRenderer>()->FixedQuality(),
      "High");

  // The previews are drawn with the rig's lighting: the default setting for "role", "pet" for b.
  auto* body = hero->transform()->Find("Body")->gameObject()->GetComponent<engine::Renderer>();
  const engine::MaterialPropertyBlock* heroBlock = DrawnBlock(a, body);
  ASSERT_NE(heroBlock, nullptr);
  EXPECT_EQ(heroBlock->GetColor(Id("glstate_lightmodel_ambient")), Color(0.1f, 0.2f, 0.3f, 1));
  // A directional light has its direction in this vector. It comes from a rotation, so the parts
  // are compared with a tolerance.
  const Vector4 sun = heroBlock->GetVector(Id("_WorldSpaceLightPos0"));
  EXPECT_NEAR(sun.x, -1.0f, 1e-5);
  EXPECT_NEAR(sun.z, 0.0f, 1e-5);
  EXPECT_EQ(heroBlock->GetColor(Id("_LightColor0")), Color(2, 1, 0.5f, 2));
  EXPECT_EQ(heroBlock->GetColor(Id("VTL_GAdditionLightColor2")), Color(0, 0.5f, 0, 0.5f));
  auto* petRenderer = Object("pet")->GetComponent<engine::Renderer>();
  const engine::MaterialPropertyBlock* petBlock = DrawnBlock(b, petRenderer);
  ASSERT_NE(petBlock, nullptr);
  // The pet setting has its own ambient colour and writes no main light at all, while the addition
  // light of slot 2 is the same in both previews.
  EXPECT_EQ(petBlock->GetColor(Id("glstate_lightmodel_ambient")), Color(0.4f, 0.5f, 0.6f, 1));
  EXPECT_FALSE(petBlock->HasColor(Id("_LightColor0")));
  EXPECT_EQ(petBlock->GetColor(Id("VTL_GAdditionLightColor2")), Color(0, 0.5f, 0, 0.5f));
  Release(1);

  Reach(2);
  // Activating the widget builds the rig and attaches the model that was given last. cat was
  // replaced before that and stays without a parent.
  ASSERT_NE(l->rig(), nullptr);
  EXPECT_EQ(Object("dog")->transform()->parent(), l->rig()->Find("pet")) << "the last model given";
  EXPECT_EQ(Object("cat")->transform()->parent(), nullptr);
  // Slots are handed out when a creator is first enabled: First and Second took 21 and 22 at once,
  // Late follows with 23.
  EXPECT_EQ(l->slot(), 23);
  EXPECT_FALSE(LightOn(l));
  Release(2);

  Reach(3);
  // Hiding the widget hides its rig but does not give it back; the same rig is active again at
  // checkpoint 4. The light goes to the next in line, b, and not to l.
  EXPECT_FALSE(a->rig()->gameObject()->activeSelf());
  EXPECT_TRUE(LightOn(b)) << "the light passes on when the first rig is disabled";
  EXPECT_FALSE(LightOn(l));
  Release(3);

  Reach(4);
  EXPECT_TRUE(a->rig()->gameObject()->activeSelf());
  EXPECT_TRUE(LightOn(b)) << "a rig on screen again goes last";
  // No model is called nobody, so the hero is hidden and nothing takes its place. The node keeps
  // its scale for the next change.
  EXPECT_FALSE(hero->activeSelf());
  EXPECT_NEAR(a->rig()->Find("role")->localScale().x, 1.25f, 1e-6);
  Release(4);

  Reach(5);
  EXPECT_TRUE(hero->activeSelf());
  // A swipe without further points is a plain click. There is one on each widget, and each adds a
  // B because the second ClickEvent replaced the handler for both creators.
  widgets_testing::Swipe({-300, 0}, {});
  widgets_testing::Swipe({300, 0}, {});
  EXPECT_EQ(Eval("clicks"), "BB") << "the function given last serves both";
  // The pointer moves 50 to the right and then rests on the same point, which adds nothing: 180 +
  // 50 x -0.3 = 165 degrees.
  widgets_testing::Swipe({-300, 0}, {{-250, 0}, {-250, 0}});
  EXPECT_NEAR(hero->transform()->localEulerAngles().y, 165.0f, 1e-3) << "180 turned by 50 x -0.3";
  Release(5);

  Reach(6);
  auto* follower = a->renderCamera()->gameObject()->GetComponent<CameraFlow>();
  // The follower sits on the camera's own object, and the last argument of SetModelCameraFlow ends
  // up in cameraposition_z.
  EXPECT_EQ(follower->character.get(), hero->transform());
  EXPECT_EQ(follower->cameraposition_z, -3.0f);
  // An unknown handle raises a Lua error that names the function, the argument and the handle. The
  // script catches it, so the coroutine goes on.
  EXPECT_EQ(Eval("seen.flowError"),
            "RenderTextureCreatorToLua::SetModelCameraFlow error!obj is null!obj handle=999999");
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_NE(a->renderCamera()->transform()->localPosition(), engine::Vector3::zero) << "following";
  // Cleared before main goes on, so the list compared at checkpoint 7 holds the errors of that
  // stretch and no older ones.
  console->Clear();
  Release(6);

  Reach(7);
  EXPECT_EQ(follower->character.get(), nullptr);
  // Removing the follower's target also puts the camera back to its starting place in the rig.
  EXPECT_EQ(a->renderCamera()->transform()->localPosition(), engine::Vector3::zero);
  EXPECT_EQ(hero->transform()->Find("Body")->gameObject()->layer(), 25);
  // The messages are compared whole and in order: the first belongs to AddModel, which just
  // reports an error, the second to the creator made with a width of 0.5, which gets no texture.
  EXPECT_EQ(Logged(engine::LogType::Error),
            (std::vector<std::string>{"接口已删除请及时修改加载模型的方法为UICombine插件加载",
                                      "Camera targetTexture is Null"}));
  RenderTextureCreator* z = Creator("zero");
  EXPECT_EQ(z->renderCamera()->targetTexture(), nullptr);
  // The creator without a texture still occupies a slot, 24.
  EXPECT_EQ(RenderCamerHolder::layers, (std::vector<int>{21, 22, 23, 24}));
  auto* petProperties = Object("pet")->GetComponent<Vitrel::RendererMaterialPropertyBlock>();
  // The block must hold colours now, or finding it empty at checkpoint 8 would prove nothing.
  EXPECT_FALSE(petProperties->colors().empty());
  // The rig is fetched before main goes on, because main then destroys the widget Second and b
  // must not be used after that.
  engine::GameObject* bRig = b->rig()->gameObject();
  Release(7);

  Reach(8);
  // Four slots less one leaves three, although b was released twice and its widget destroyed as
  // well. The creator on Never had no slot to give back.
  EXPECT_EQ(RenderCamerHolder::now_layer, 3) << "one release of b; none of the creator without a slot";
  // Slot 22 is taken out and the others keep their numbers, so previews on screen do not jump to
  // another place.
  EXPECT_EQ(RenderCamerHolder::layers, (std::vector<int>{21, 23, 24}));
  EXPECT_EQ(a->slot(), 21);
  EXPECT_TRUE(RigPool()->IsIdle(bRig));
  // A rig returned twice would be counted twice and could later be handed to two creators.
  EXPECT_EQ(RigPool()->IdleCount(), 1u) << "back in the pool once";
  EXPECT_TRUE(petProperties->colors().empty()) << "Release cleaned the blocks it wrote";
  // The pet hung under the rig of b, but it was loaded by main and survives the release of the
  // rig.
  EXPECT_FALSE(Object("pet")->destroyed()) << "the models stay with their owners";
  // The text says com for a missing component handle and obj for a missing object handle, so the
  // two failures can be told apart.
  EXPECT_EQ(Eval("seen.badCreator"),
            "RenderTextureCreatorToLua::ShowModel error!com is null!com handle=12345");
  EXPECT_EQ(Eval("seen.badOwner"), "RenderTextureCreatorToLua::create error!obj is null!obj handle=999999");
  EXPECT_TRUE(Logged(engine::LogType::Exception).empty());
}

}  // namespace
