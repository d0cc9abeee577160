// test-labels: threads
// End to end over content built by halcyra-bundle: a game scene with the render-quality profiles (three
// levels with scene, character and bloom sub-settings, suns of different culling masks, addition
// lights, cubemaps loaded through the resource manager), a main camera and, from a template, renderers
// on layers 0, 8 and 9 with property blocks and quality renderers. "main" switches the level over
// frames, lights a single block, replaces the names, captures a camera and drives every material
// property function; the test checks globals, lights, bloom and the frame log at each checkpoint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/asset_manager.h"
#include "assets/wait_load_asset.h"
#include "assets/wait_load_level.h"
#include "base/host_config.h"
#include "client/shader_holder.h"
#include "engine/assets/cubemap.h"
#include "engine/assets/shader.h"
#include "engine/assets/texture2d.h"
#include "engine/render/frame_log.h"
#include "engine/render/light.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_settings.h"
#include "engine/scene/find_game_object.h"
#include "foundation/foundation_fixture.h"
#include "luabridge/lua_manager.h"
#include "luabridge/lua_object_pool.h"
#include "render/camera_rt_capture.h"
#include "render/material_property.h"
#include "render/post_effect_bloom.h"
#include "render/quality.h"
#include "render/quality_renderer.h"
#include "render/top_light_projector.h"
#include "support/built_assets.h"
#include "support/built_content.h"
#include "support/lua_eval.h"

namespace {

using engine::Color;
using engine::FrameLog;
using engine::Shader;

// Writes a game scene, a world template and a Lua script as bundle sources, then runs them and
// follows the script through ten checkpoints. Script and test take turns: the script sets "stage"
// and yields until "go" holds the same number, Reach steps frames up to that stage, the
// expectations read engine state, and Release sets "go". What only the script can observe is kept
// in its "seen" table and read back through Eval. Each checkpoint builds on the state left by the
// ones before, so their order matters. Ref supplies the JSON object by which scene, world and
// materials point at an asset in a bundle.
std::string Ref(const char* bundle, const char* asset) {
  return std::string(R"({"$bundle": ")") + bundle + R"(", "$asset": ")" + asset + R"("})";
}

// The setting values pair with the keys by position, and the $component numbers refer to the ids
// of the child lights. The differences between levels are what the test looks for: Low has no
// character, High has no bloom, and High's first addition light is null. Culling masks are layer
// bits: 256 is layer 8, 257 is layers 8 and 0, and 512 is layer 9.
const std::string kGameScene = R"({"format": "halcyra-scene", "version": 1, "objects": [
  {"name": "GameManager", "components": [
    {"type": "Vesk.GameManager"}, {"type": "Vesk.ResourceManager"},
    {"type": "Vesk.LuaManager", "fields": {"luaBundlePrefix": "lua", "assetNamePrefix": ""}}]},
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 2, -10]},
   "components": [{"type": "engine.Camera"}]},
  {"name": "Quality", "components": [{"type": "Vitrel.Quality", "fields": {
     "qualitySettingKeys": ["Low", "Middle", "High"],
     "qualitySettingValues": [
       {"scene": )" + Ref("quality/profiles", "low_scene.asset") +
                               R"(, "bloom": )" + Ref("quality/profiles", "low_bloom.asset") + R"(,
        "sun": {"$component": 11}, "additionLights": [{"$component": 14}], "ambientLight": [0.2, 0.2, 0.2, 1]},
       {"scene": )" + Ref("quality/profiles", "middle_scene.asset") +
                               R"(, "character": )" + Ref("quality/profiles", "hero.asset") + R"(,
        "bloom": )" + Ref("quality/profiles", "middle_bloom.asset") +
                               R"(,
        "sun": {"$component": 12}, "characterSun": {"$component": 13},
        "additionLights": [{"$component": 14}, {"$component": 15}], "ambientLight": [0.5, 0.5, 0.5, 1]},
       {"scene": )" + Ref("quality/profiles", "high_scene.asset") +
                               R"(, "character": )" + Ref("quality/profiles", "hero.asset") + R"(,
        "sun": {"$component": 12}, "characterSun": {"$component": 13},
        "additionLights": [null, {"$component": 15}], "ambientLight": [1, 1, 0.9, 1]}]}}],
   "children": [
     {"name": "Sun Low", "components": [{"id": 11, "type": "engine.Light", "fields": {"type": 1, "cullingMask": 256}}]},
     {"name": "Sun High", "components": [{"id": 12, "type": "engine.Light",
        "fields": {"type": 1, "cullingMask": 257, "color": [1, 0.5, 0.25, 1], "intensity": 2}}]},
     {"name": "Hero Sun", "components": [{"id": 13, "type": "engine.Light", "fields": {"type": 1, "cullingMask": 512}}]},
     {"name": "Rim", "components": [{"id": 14, "type": "Vitrel.AdditionLight", "fields": {"layer": 0}}]},
     {"name": "Fill", "components": [{"id": 15, "type": "Vitrel.AdditionLight", "fields": {"layer": 1}}]}]}]})";

// All three renderers start from the same stone.mat, so a change meant for one of them would show
// on the others if it reached the shared material. Only Hero has a material config that follows
// the level. The camera on Capture is disabled, and its downsample of 4 gives the 480 wide texture
// expected later.
const std::string kWorld =
    R"({"format": "halcyra-template", "version": 1, "object": {"name": "World", "children": [
  {"name": "Ground", "layer": 8, "components": [
    {"type": "engine.MeshRenderer", "fields": {"materials": [)" +
    Ref("materials/stone", "stone.mat") + R"(]}},
    {"type": "Vitrel.RendererMaterialPropertyBlock"}]},
  {"name": "Hero", "layer": 9, "components": [
    {"type": "engine.MeshRenderer", "fields": {"materials": [)" +
    Ref("materials/stone", "stone.mat") + R"(]}},
    {"type": "Vitrel.RendererMaterialPropertyBlock"},
    {"type": "Vitrel.QualityRenderer", "fields": {"materialConfig": )" +
    Ref("quality/profiles", "hero_materials.asset") + R"(}}]},
  {"name": "Prop", "components": [
    {"type": "engine.MeshRenderer", "fields": {"materials": [)" +
    Ref("materials/stone", "stone.mat") + R"(]}},
    {"type": "Vitrel.RendererMaterialPropertyBlock"}, {"type": "BrumelFramework.MaterialProperty"}]},
  {"name": "Capture", "components": [
    {"type": "engine.Camera", "enabled": false}, {"type": "Vesk.CameraRTCapture", "fields": {"downsample": 4}}]}]}})";

// errorOf strips the "file:line: " prefix so that messages compare exactly. Each entry of "calls"
// runs with handle 0 and with 9999999 before it runs with the real one; neither may raise an
// error. The order of entries counts: _Glow is set to 0.25 by name and then to 0.75 by id, and the
// last entry can find the mask only because SetMainTexture ran before it. That entry also writes
// seen.mainTexture for the two empty handles, and the call with the real handle then overwrites
// it.
const char kMain[] = R"lua(
local Q, G, Ids = Vitrel.Quality, BrumelFramework.GameObjectToLua, Vitrel.ShaderPropertyIds
local MP, Cap, R = BrumelFramework.MaterialPropertyToLua, Vesk.CameraRTCaptureToLua, Vesk.ResourceManagerToLua
local function frames(n) for _ = 1, n do Yield(nil) end end
local function checkpoint(n) stage = n; while go ~= n do Yield(nil) end end
local function errorOf(f)
  local ok, err = pcall(f)
  return ok and 'no error' or (tostring(err):gsub('^[^:]*:%d+: ', ''))
end
seen = {}
StartCoroutine(function()
  -- The profiles start after main: their bloom takes its shader from the shader bundle before the
  -- world's load opens that bundle in the background.
  Yield(nil)
  R.LoadGameObject('Models/World.prefab', function(h) world = h end, 1)
  while not world do Yield(nil) end
  local names = Q.QualityNames
  seen.names = table.concat({names[1], names[2], names[3]}, ' ') .. ' n=' .. names.n
  seen.default, seen.current = Q.DefaultQuality, Q.CurrentQuality
  seen.active = type(Q.GetActiveQualitySetting())
  checkpoint(1)
  Q.CurrentQuality = 'High'
  checkpoint(2)
  Q.CurrentQuality = 'High'
  checkpoint(3)
  Q.CurrentQuality = 'Low'
  checkpoint(4)

  local prop = G.Find(world, 'Prop')
  local block = G.GetGameObject(prop):GetOrAddComponent('Vitrel.RendererMaterialPropertyBlock')
  Q.ActivityRendererQuality('High', block)
  checkpoint(5)
  Q.DeactivityRendererQuality(block)
  Q.ActivityRendererQuality('Ultra', block)
  checkpoint(6)

  Q.QualityNames = {'Fast', 'Fancy'}
  seen.replaced = Q.DefaultQuality
  Q.QualityNames = {'Only'}
  seen.tooFew = errorOf(function() return Q.DefaultQuality end)
  Q.QualityNames = {'Low', 'Middle', 'High'}

  local capture = G.GetComponent(G.Find(world, 'Capture'), 59)
  local first = Cap.Capture(capture)
  seen.captured = type(first)
  checkpoint(7)
  seen.sameTexture = Cap.Capture(capture) == first
  seen.captureNothing = tostring(Cap.Capture(0)) .. ' ' .. tostring(Cap.Capture(G.GetComponent(prop, 31)))

  local mp = G.GetComponent(prop, 26)
  seen.com = tostring(MP.GetCom(mp) ~= nil) .. ' ' .. tostring(MP.GetCom(0)) .. ' ' .. tostring(MP.GetCom(G.GetComponent(prop, 31)))
  local mask = R.LoadObjectSyncByAssetBundleName('textures/mask', 'mask.png')
  local spare = R.LoadObjectSyncByAssetBundleName('materials/spare', 'spare.mat')
  local glow, tint, wind, steps = Ids.Get('_Glow'), Ids.Get('_TintColor'), Ids.Get('_Wind'), Ids.Get('_Steps')
  local calls = {
    function(h) MP.SetFloat(h, '_Glow', 0.25) end,
    function(h) MP.SetColor(h, '_Rim', 1, 0, 0, 1) end,
    function(h) MP.SetVector(h, '_Flow', 0, 1, 0, 0) end,
    function(h) MP.SetFloatById(h, glow, 0.75) end,
    function(h) MP.SetColorById(h, tint, 0, 1, 0, 1) end,
    function(h) MP.SetVectorById(h, wind, 1, 0, 0, 1) end,
    function(h) MP.SetIntById(h, steps, 3) end,
    function(h) MP.SetTextureById(h, Ids.Get('_Mask'), mask) end,
    function(h) MP.SetMainTexture(h, mask) end,
    function(h) MP.SetShader(h, 'Game/Nowhere') end,
    function(h) seen.mainTexture = MP.GetMainTexture(h) == mask end,
  }
  local nothing = {}
  for i, call in ipairs(calls) do
    nothing[#nothing + 1] = errorOf(function() call(0) end) .. '/' .. errorOf(function() call(9999999) end)
    call(mp)
  end
  seen.nothing = table.concat(nothing, ' ')
  seen.nilTexture = tostring(MP.GetMainTexture(0))
  checkpoint(8)
  MP.SetMaterial(mp, spare)
  MP.SetFloat(mp, '_Glow', 0.5)
  MP.SetShader(mp, 'Game/Glow')
  checkpoint(9)
  MP.RefreshMaterial(mp)
  MP.SetFloat(mp, '_Glow', 0.125)
  MP.SetMaterial(0, spare)
  MP.RefreshMaterial(0)
  checkpoint(10)
end)
)lua";

class Content : public testing_support::BuiltContentEnvironment {
  // The folder below "bundles", in lower case, is the bundle name that Ref and the script use:
  // bundles/Materials/Stone/stone.mat is asset stone.mat of bundle "materials/stone". Moving a
  // source therefore means changing its references too.
  void WriteSources() override {
    Source("scenes/Boot.scene", R"({"format": "halcyra-scene", "version": 1, "objects": []})");
    Source("bundles/Scenes/Game/Game.scene", kGameScene);
    Source("bundles/Lua/main.lua.bytes", kMain);
    Source("bundles/Models/World.prefab/world.prefab", kWorld);
    Source("bundles/Shaders/lit.shader", R"({"name": "Game/Lit", "properties": {"_Glow": "float"}})");
    Source("bundles/Shaders/glow.shader", R"({"name": "Game/Glow"})");
    Source("bundles/Shaders/bloom.shader", R"({"name": "Vitrel/PostEffectBloom"})");
    // Lists the two shaders that are asked for by name, the bloom's and Game/Glow. Game/Lit is
    // reached through material references, and Game/Nowhere is left out so that SetShader has a
    // name it cannot resolve.
    Source("bundles/Shaders/ShaderBundleMap.json", R"({"data": [
      {"assetName": "bloom.shader", "shaderName": "Vitrel/PostEffectBloom"},
      {"assetName": "glow.shader", "shaderName": "Game/Glow"}]})");
    const std::string lit = Ref("shaders", "lit.shader");
    // The _Glow values tell the materials apart later: 0.1 is stone, 0.2 is Hero's material for
    // Middle and 0.9 the one for High.
    Source("bundles/Materials/Stone/stone.mat", R"({"shader": )" + lit + R"(, "floats": {"_Glow": 0.1}})");
    Source("bundles/Materials/Spare/spare.mat", R"({"shader": )" + lit + "}");
    Source("bundles/Materials/HeroMiddle.mat/heromiddle.mat",
           R"({"shader": )" + lit + R"(, "floats": {"_Glow": 0.2}})");
    Source("bundles/Materials/HeroHigh.mat/herohigh.mat",
           R"({"shader": )" + lit + R"(, "floats": {"_Glow": 0.9}})");
    Source("bundles/Textures/Mask/mask.png", engine::Texture2D(2, 2).EncodeToPNG());
    // Each cubemap has its own size, so the width of the bound global texture shows which one was
    // loaded: 16 for Middle, 32 for High, 8 for the character.
    Source("bundles/Cubemaps/Middle.cubemap/middle.cubemap", R"({"size": 16})");
    Source("bundles/Cubemaps/High.cubemap/high.cubemap", R"({"size": 32})");
    Source("bundles/Cubemaps/Hero.cubemap/hero.cubemap", R"({"size": 8})");
    Profile("low_scene.asset", "Vitrel.QualityScene", R"({"enableTopLight": false})");
    Profile("middle_scene.asset", "Vitrel.QualityScene",
            R"({"enableReflectionCubemap": true, "reflectionCubemap": "Cubemaps/Middle.cubemap"})");
    Profile("high_scene.asset", "Vitrel.QualityScene",
            R"({"enableReflectionCubemap": true, "reflectionCubemap": "Cubemaps/High.cubemap",
                "enableTopLight": true, "topLightRange": 20, "topLightIntensity": 0.8, "topLightPower": 4})");
    Profile("hero.asset", "Vitrel.QualityCharacter",
            R"({"enableReflectionCubemap": true, "reflectionCubemap": "Cubemaps/Hero.cubemap"})");
    // Shows up in the blit log as passes 1 and 0, because there are no blur iterations, at a width
    // of 1920 / 8 = 240.
    Profile("low_bloom.asset", "Vitrel.QualityBloom",
            R"({"downSampleQuality": 0, "downSampleMultiple": 8, "blurIterations": 0, "intensity": 1.5})");
    // With no fields given, the bloom runs with its class defaults, which the first checkpoint
    // recognises by passes 2, 4, 5, 0.
    Profile("middle_bloom.asset", "Vitrel.QualityBloom", "{}");
    // Keys and values pair by position. Low is left out on purpose of the fourth checkpoint, where
    // Hero has to keep the material it already has.
    Profile(
        "hero_materials.asset", "Vitrel.QualityMaterialConfig",
        R"({"matKeys": ["Middle", "High"], "matValues": ["Materials/HeroMiddle.mat", "Materials/HeroHigh.mat"]})");
  }
  // The fields are spliced in as they are, so they must be the text of a complete JSON object,
  // "{}" at the least.
  void Profile(const std::string& name, const std::string& type, const std::string& fields) {
    Source("bundles/Quality/Profiles/" + name, R"({"type": ")" + type + R"(", "fields": )" + fields + "}");
  }
};

// Registered during static initialisation, before the tests run. GoogleTest takes ownership of the
// environment, so it must not be deleted here.
const auto* const kContent = ::testing::AddGlobalTestEnvironment(new Content);

class QualityLuaTest : public foundation_testing::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    engine::RenderPipeline::ResetState();
    // The names and the current level are static and outlive a scene. They are set before the
    // level loads because the Quality component applies the current level when it starts, and the
    // first checkpoint expects that to be Middle.
    Vitrel::Quality::QualityNames = {"Low", "Middle", "High"};
    Vitrel::Quality::set_CurrentQuality("Middle");
    // Each step needs the one before it: old asset state is dropped, the manifest of the built
    // content is read, and only then can the game level be loaded from its bundle.
    ASSERT_TRUE(testing_support::FinishAssetWait(Halcyra::AssetManager::Dispose(), 0.02));
    ASSERT_TRUE(testing_support::LoadLocalManifestAndFileInfo(0.02));
    ASSERT_TRUE(testing_support::FinishAssetWait(
        Halcyra::AssetManager::LoadLevel("scenes/game", "Game", engine::LoadSceneMode::Single, false), 0.02));
  }
  void TearDown() override {
    // The engine goes first, so that the scene's components are gone before the shaders, assets
    // and Lua objects they use are released.
    engine::Engine::Instance().Reset();
    Vesk::ShaderHolder::Singleton().Clean();
    testing_support::ReleaseAllAssets(0.02);
    BrumelFramework::LuaObjectPool::Clear();
    // The test narrows the screen to 1000 halfway through, while expected sizes such as 480 and
    // 240 are fractions of 1920.
    base::HostConfig::Current().Set("screen.width", "1920");
    FoundationTest::TearDown();
    engine::RenderPipeline::ResetState();
  }

  // Gives an empty string while the Lua manager does not exist or is not open yet. Reach can
  // therefore poll "stage" from the first frame on, as an empty string never equals a checkpoint
  // number.
  std::string Eval(const std::string& expression) {
    Vesk::LuaManager* lua = Vesk::LuaManager::Singleton();
    return lua && lua->isOpen() ? testing_support::EvalToString(*lua->lua(), expression) : "";
  }
  // Steps frames until main waits at the checkpoint, then until the condition holds, then one more
  // frame whose log the test reads.
  void Reach(
      int checkpoint, const std::function<bool()>& settled = [] { return true; }) {
    ASSERT_TRUE(
        testing_support::FramesUntil([&] { return Eval("stage") == std::to_string(checkpoint); }, 0.02))
        << "main did not reach checkpoint " << checkpoint << "; stage " << Eval("stage")
        << "; errors: " << Errors();
    // Cubemaps and materials load over several frames, so reaching the checkpoint does not mean
    // that they have arrived. The script stays parked meanwhile, and the extra Step gives a frame
    // drawn entirely in the settled state.
    ASSERT_TRUE(testing_support::FramesUntil(settled, 0.02))
        << "checkpoint " << checkpoint << " did not settle; errors: " << Errors();
    Step();
  }
  // Only sets the variable; the script goes on when its coroutine next resumes, during the frames
  // of the following Reach. The number must be the one the script is waiting at, or its loop keeps
  // yielding.
  void Release(int checkpoint) {
    Vesk::LuaManager::Singleton()->lua()->DoString("go = " + std::to_string(checkpoint));
  }

  // Added to the failure text of Reach, since a script that stopped on an error otherwise shows
  // only as a stage that never comes.
  std::string Errors() const {
    std::string all;
    for (engine::LogType type : {engine::LogType::Error, engine::LogType::Exception}) {
      for (const std::string& message : console->messages(type)) all += message + "\n";
    }
    return all;
  }
  static engine::GameObject* Object(const char* path) { return engine::FindGameObject(path); }
  // A missing object counts as inactive, so a false result says something only because the same
  // name is found active at another checkpoint.
  static bool Active(const char* name) {
    engine::GameObject* object = Object((std::string("Quality/") + name).c_str());
    return object && object->activeSelf();
  }
  // Returns 0 when no texture is bound under the name, which is how the Low level's cleared
  // cubemaps are recognised.
  static int CubemapSize(const std::string& name) {
    std::shared_ptr<engine::Texture> cubemap = Shader::GetGlobalTexture(Shader::PropertyToID(name));
    return cubemap ? cubemap->width() : 0;
  }
  // Needs Hero to exist. The first wait therefore tests for the object before calling this,
  // relying on && to stop early while the world is still loading.
  static float HeroGlow() {
    return Object("World/Hero")->GetComponent<engine::Renderer>()->sharedMaterial()->GetFloat("_Glow");
  }
  static Vitrel::PostEffectBloom* Bloom() {
    return engine::Camera::main()->GetComponent<Vitrel::PostEffectBloom>();
  }
  // Takes all blits of the frame without filtering by material, so a blit from any other source
  // would change the lists and fail the comparison.
  static std::vector<int> BloomPasses() {
    std::vector<int> passes;
    for (const FrameLog::Blit& blit : FrameLog::blits()) passes.push_back(blit.pass);
    return passes;
  }
  static std::vector<std::string> Drawn() {
    std::vector<std::string> names;
    for (const FrameLog::Draw* draw : FrameLog::DrawsOf(engine::Camera::main()))
      names.push_back(draw->renderer->name());
    return names;
  }
  // Returns the block as it was logged with the draw. The explicit failure matters: an object that
  // was not drawn yields an empty block, which would otherwise satisfy the isEmpty checks.
  static engine::MaterialPropertyBlock DrawnBlockOf(const char* name) {
    for (const FrameLog::Draw* draw : FrameLog::DrawsOf(engine::Camera::main())) {
      if (draw->renderer->name() == name) return draw->block;
    }
    ADD_FAILURE() << name << " was not drawn";
    return {};
  }
  static int Id(const char* name) { return Shader::PropertyToID(name); }
};

TEST_F(QualityLuaTest, MainSwitchesLevelsLightsABlockCapturesAndDrivesMaterialProperties) {
  Reach(1, [] {
    return CubemapSize("VTL_GReflectionCubemap0") == 16 && CubemapSize("VTL_GReflectionCubemap1") == 8 &&
           Object("World/Hero") && HeroGlow() == 0.2f;
  });
  EXPECT_EQ(Eval("seen.names"), "Low Middle High n=3");
  EXPECT_EQ(Eval("seen.default .. ' ' .. seen.current"), "Middle Middle");
  EXPECT_EQ(Eval("seen.active"), "userdata") << "the Middle profile, applied when the component started";
  EXPECT_EQ(engine::RenderSettings::ambientLight(), Color(0.5f, 0.5f, 0.5f, 1));
  // Middle names Sun High, Hero Sun, Rim and Fill; Sun Low belongs to another level only and has
  // to be switched off.
  EXPECT_FALSE(Active("Sun Low"));
  EXPECT_TRUE(Active("Sun High"));
  EXPECT_TRUE(Active("Hero Sun"));
  EXPECT_TRUE(Active("Rim"));
  EXPECT_TRUE(Active("Fill"));
  ASSERT_NE(Bloom(), nullptr);
  EXPECT_TRUE(Bloom()->enabled());
  EXPECT_EQ(BloomPasses(), (std::vector<int>{2, 4, 5, 0})) << "the middle bloom keeps the defaults";
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"Ground", "Hero", "Prop"}));
  EXPECT_TRUE(DrawnBlockOf("Prop").isEmpty()) << "the level lights the scene, not the blocks";
  Release(1);

  Reach(2, [] { return CubemapSize("VTL_GReflectionCubemap0") == 32 && HeroGlow() == 0.9f; });
  EXPECT_EQ(engine::RenderSettings::ambientLight(), Color(1, 1, 0.9f, 1));
  EXPECT_TRUE(Active("Fill"));
  EXPECT_FALSE(Active("Rim"));
  // High has no bloom profile. The component stays on the camera but disabled, and the frame then
  // contains no blits at all.
  EXPECT_FALSE(Bloom()->enabled());
  EXPECT_TRUE(FrameLog::blits().empty());
  EXPECT_TRUE(Vitrel::TopLightProjector::singleton().enabled());
  EXPECT_EQ(Vitrel::TopLightProjector::singleton().range(), 20);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Id("VTL_SceneTopLightPower")), 4);
  // A marker colour that no level uses. The script now sets High a second time, and if that
  // applied the level again, the green would be overwritten.
  engine::RenderSettings::set_ambientLight(Color::green);
  Release(2);

  Reach(3);
  EXPECT_EQ(engine::RenderSettings::ambientLight(), Color::green) << "the same level again applies nothing";
  Release(3);

  Reach(4);
  EXPECT_EQ(engine::RenderSettings::ambientLight(), Color(0.2f, 0.2f, 0.2f, 1));
  EXPECT_TRUE(Active("Sun Low"));
  EXPECT_FALSE(Active("Sun High"));
  EXPECT_FALSE(Active("Hero Sun"));
  // Low's scene profile does not enable a reflection cubemap and Low has no character profile, so
  // both globals must be emptied rather than keep High's textures.
  EXPECT_EQ(CubemapSize("VTL_GReflectionCubemap0"), 0);
  EXPECT_EQ(CubemapSize("VTL_GReflectionCubemap1"), 0);
  EXPECT_FALSE(Vitrel::TopLightProjector::singleton().enabled());
  EXPECT_TRUE(Bloom()->enabled());
  EXPECT_EQ(BloomPasses(), (std::vector<int>{1, 0})) << "low quality, no blur";
  EXPECT_EQ(FrameLog::blits().front().target->width(), 240);
  EXPECT_EQ(HeroGlow(), 0.9f) << "no material for Low: the renderer keeps its own";
  // IsLoading stays true at a level without a material entry, so it is no sign that Hero has
  // settled; the waits above compare _Glow instead.
  EXPECT_TRUE(Object("World/Hero")->GetComponent<Vitrel::QualityRenderer>()->IsLoading());
  Release(4);

  Reach(5);
  engine::MaterialPropertyBlock lit = DrawnBlockOf("Prop");
  EXPECT_EQ(lit.GetColor(Id("glstate_lightmodel_ambient")), Color(1, 1, 0.9f, 1))
      << "High, while the scene is Low";
  // Colour times intensity, alpha included: (1, 0.5, 0.25, 1) * 2 = (2, 1, 0.5, 2). Prop is on
  // layer 0, which High's sun covers with mask 257 = 256 + 1, while the character sun's 512 does
  // not.
  EXPECT_EQ(lit.GetColor(Id("_LightColor0")), Color(2, 1, 0.5f, 2)) << "the sun that lights layer 0";
  // High's list is null followed by Fill, whose layer is 1, so only the colour numbered 1 is
  // written to the block.
  EXPECT_TRUE(lit.HasColor(Id("VTL_GAdditionLightColor1")));
  EXPECT_FALSE(lit.HasColor(Id("VTL_GAdditionLightColor0")));
  EXPECT_FALSE(lit.HasTexture(Id("VTL_GReflectionCubemap0")));
  Release(5);

  Reach(6);
  // Covers two calls at once: deactivating cleared High's values, and activating the unknown level
  // "Ultra" added nothing.
  EXPECT_TRUE(DrawnBlockOf("Prop").isEmpty());
  Release(6);

  Reach(7);
  auto* capture = Object("World/Capture")->GetComponent<Vesk::CameraRTCapture>();
  ASSERT_NE(capture->Captured(), nullptr);
  EXPECT_EQ(capture->Captured()->width(), 480);
  // Changed while the script is parked between its two captures. The second capture must return
  // the same texture, still 1920 / 4 = 480 wide, and not one sized for 1000.
  base::HostConfig::Current().Set("screen.width", "1000");
  Release(7);

  Reach(8);
  // The default is the second name in the list: Middle of the three, Fancy of Fast and Fancy. That
  // is why a list with a single name raises the error checked next.
  EXPECT_EQ(Eval("seen.replaced"), "Fancy");
  EXPECT_EQ(Eval("seen.tooFew"), "Vitrel.Quality.DefaultQuality needs at least two quality names");
  EXPECT_EQ(Eval("seen.captured"), "userdata");
  EXPECT_EQ(Eval("seen.sameTexture"), "true");
  EXPECT_EQ(capture->Captured()->width(), 480) << "the first size, after the resize";
  EXPECT_EQ(Eval("seen.captureNothing"), "nil nil");
  EXPECT_EQ(Eval("seen.com"), "true nil nil");
  EXPECT_EQ(Eval("seen.nilTexture"), "nil");
  EXPECT_EQ(Eval("seen.mainTexture"), "true");
  std::string nothing;
  // One pair per entry of "calls" in the script, for handle 0 and handle 9999999. Adding a call
  // there means raising this 11.
  for (int i = 0; i < 11; ++i) nothing += std::string(i ? " " : "") + "no error/no error";
  EXPECT_EQ(Eval("seen.nothing"), nothing) << "a handle naming nothing does nothing";
  engine::GameObject* prop = Object("World/Prop");
  std::shared_ptr<engine::Material> own = prop->GetComponent<engine::Renderer>()->sharedMaterial();
  // The property functions work on a copy made for this renderer, which is why Ground, still using
  // stone.mat itself, keeps its 0.1 below.
  EXPECT_EQ(own->name(), "stone (Instance)");
  EXPECT_EQ(prop->GetComponent<BrumelFramework::MaterialProperty>()->Material(), own);
  EXPECT_FLOAT_EQ(own->GetFloat("_Glow"), 0.75f) << "by name, then by id";
  EXPECT_EQ(own->GetColor(Id("_Rim")), Color(1, 0, 0, 1));
  EXPECT_EQ(own->GetVector(Id("_Flow")), engine::Vector4(0, 1, 0, 0));
  EXPECT_EQ(own->GetColor(Id("_TintColor")), Color(0, 1, 0, 1));
  EXPECT_EQ(own->GetVector(Id("_Wind")), engine::Vector4(1, 0, 0, 1));
  EXPECT_EQ(own->GetInt(Id("_Steps")), 3);
  ASSERT_NE(own->GetTexture(Id("_Mask")), nullptr);
  EXPECT_EQ(own->mainTexture(), own->GetTexture(Id("_Mask")));
  EXPECT_EQ(own->shader()->name(), "Game/Lit") << "an unknown shader name keeps the shader";
  EXPECT_FLOAT_EQ(
      Object("World/Ground")->GetComponent<engine::Renderer>()->sharedMaterial()->GetFloat("_Glow"), 0.1f)
      << "the shared material stays as it was";
  Release(8);

  Reach(9);
  std::shared_ptr<engine::Material> spare =
      prop->GetComponent<BrumelFramework::MaterialProperty>()->Material();
  // The name has no "(Instance)" suffix: SetMaterial uses the given material as it is, so the
  // float and the shader set afterwards land on spare itself.
  EXPECT_EQ(spare->name(), "spare");
  EXPECT_FLOAT_EQ(spare->GetFloat("_Glow"), 0.5f);
  EXPECT_EQ(spare->shader()->name(), "Game/Glow");
  Release(9);

  Reach(10);
  // RefreshMaterial goes back to the very instance from checkpoint 8, not to a new copy, so the
  // 0.125 set afterwards is found on it. The calls with handle 0 that follow must not undo this.
  EXPECT_EQ(prop->GetComponent<BrumelFramework::MaterialProperty>()->Material(), own);
  EXPECT_FLOAT_EQ(own->GetFloat("_Glow"), 0.125f);
  EXPECT_TRUE(console->messages(engine::LogType::Exception).empty());
  Release(10);
}

}  // namespace
