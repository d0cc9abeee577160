// test-labels: threads
// Scripts drive a template's property block and the top-light projector over content built by
// halcyra-bundle, with property ids taken from Lua; the frame log and the shader globals show the
// result after the camera renders.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/asset_manager.h"
#include "assets/wait_load_asset.h"
#include "client/resource_manager.h"
#include "engine/assets/shader.h"
#include "engine/assets/texture2d.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/frame_log.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/renderer.h"
#include "foundation/foundation_fixture.h"
#include "luabridge/lua_manager.h"
#include "luabridge/lua_object_pool.h"
#include "render/top_light_projector.h"
#include "support/built_assets.h"
#include "support/built_content.h"
#include "support/lua_eval.h"

namespace {

using engine::FrameLog;
using engine::Shader;

// A statue whose renderer draws a stone material of the game's lit shader, with a property block.
const char kStatue[] = R"({"format": "halcyra-template", "version": 1,
  "object": {"name": "Statue", "components": [
    {"type": "engine.MeshRenderer",
     "fields": {"materials": [{"$bundle": "materials/stone", "$asset": "stone.mat"}]}},
    {"type": "Vitrel.RendererMaterialPropertyBlock"}]}})";

// The stone material starts _Glow at 0.1 while the script later writes 0.75 through the block, so
// a test can tell which of the two a value came from. A bundle is referred to by its folder in
// lower case: bundles/Materials/Stone holds stone.mat, and the statue asks for it as
// materials/stone.
class Content : public testing_support::BuiltContentEnvironment {
  void WriteSources() override {
    Source(
        "bundles/Shaders/lit.shader",
        R"({"name": "Game/Lit", "properties": {"_Glow": "float", "_TintColor": "color", "_Mask": "texture"}})");
    Source("bundles/Materials/Stone/stone.mat",
           R"({"shader": {"$bundle": "shaders", "$asset": "lit.shader"}, "floats": {"_Glow": 0.1}})");
    Source("bundles/Models/Statue.prefab/statue.prefab", kStatue);
    Source("scenes/Boot.scene", R"({"format": "halcyra-scene", "version": 1, "objects": []})");
  }
};

// Initialising a namespace-scope constant registers the environment before main runs, which is
// early enough for GoogleTest to set it up ahead of the first test. GoogleTest owns the object and
// deletes it, so nothing here may.
const auto* const kContent = ::testing::AddGlobalTestEnvironment(new Content);

class RenderLuaTest : public foundation_testing::FoundationTest {
 protected:
  // The order matters: earlier asset state is disposed of before the manifest is read, and the
  // resource manager and the Lua manager both exist before the chunk below asks for the template.
  void SetUp() override {
    FoundationTest::SetUp();
    engine::RenderPipeline::ResetState();
    ASSERT_TRUE(testing_support::FinishAssetWait(Halcyra::AssetManager::Dispose(), 0.1));
    ASSERT_TRUE(testing_support::LoadLocalManifestAndFileInfo(0.1));
    engine::GameObject::Create("ResourceManager")->AddComponent<Vesk::ResourceManager>();
    lua = engine::GameObject::Create("LuaManager")->AddComponent<Vesk::LuaManager>();
    lua->InitStart();
    camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    // The short names are Lua globals, so each later chunk in a test can use them. The load
    // answers through a callback, which leaves the handle in the global statue.
    Run(R"(
      G = BrumelFramework.GameObjectToLua
      Ids = Vitrel.ShaderPropertyIds
      Block = Vesk.RendererMaterialPropertyBlockToLua
      Top = Vesk.TopLightProjectorToLua
      Vesk.ResourceManagerToLua.LoadGameObject('Models/Statue.prefab', function(h) statue = h end, 1)
    )");
    // Until the callback has run the global is unset and evaluates to "nil". The wait has to
    // succeed before the next line, because std::stoi throws on text that is not a number.
    ASSERT_TRUE(testing_support::FramesUntil([this] { return Eval("statue") != "nil"; }, 0.02));
    statue = BrumelFramework::LuaObjectPool::singleton().GetGameObject(std::stoi(Eval("statue")));
    ASSERT_NE(statue, nullptr);
  }
  void TearDown() override {
    engine::Engine::Instance().Reset();
    testing_support::ReleaseAllAssets(0.1);
    FoundationTest::TearDown();
    BrumelFramework::LuaObjectPool::Clear();
    engine::RenderPipeline::ResetState();
  }

  void Run(const std::string& chunk) { lua->lua()->DoString(chunk); }
  // Gives the value as text whatever its Lua type, so a number is compared with std::to_string and
  // an unset global with "nil".
  std::string Eval(const std::string& expression) {
    return testing_support::EvalToString(*lua->lua(), expression);
  }
  // The block the camera drew the statue with in the last frame.
  engine::MaterialPropertyBlock DrawnBlock() {
    // Takes the first draw of this camera whose renderer sits on the statue, passing over draws
    // without a renderer. If there is none, the failure is recorded without stopping the test and
    // an empty block is returned, so the checks of the caller still run.
    for (const FrameLog::Draw* draw : FrameLog::DrawsOf(camera)) {
      if (draw->renderer && draw->renderer->gameObject() == statue) return draw->block;
    }
    ADD_FAILURE() << "the statue was not drawn";
    return {};
  }
  static int Id(const char* name) { return Shader::PropertyToID(name); }

  Vesk::LuaManager* lua = nullptr;
  engine::Camera* camera = nullptr;
  engine::GameObject* statue = nullptr;
};

// The chunk mixes writes that must arrive with writes that must leave no trace. The global mask is
// never assigned, so SetTexture receives nil; _NeverSet names a colour that was not written; and
// the handles 0 and block + 1 are not the statue's block. Had either of those two reached it,
// _Glow would read 9 and not 0.75.
TEST_F(RenderLuaTest, ScriptsSetATemplatesPropertyBlockByIdsTheyTookAndTheCameraDrawsWithIt) {
  Run(R"(
    block = G.GetComponent(statue, 58)
    glow = Ids.Get('_Glow')
    Block.SetFloat(block, glow, 0.75)
    Block.SetColor(block, Ids.Get('_TintColor'), 1, 0.5, 0, 1)
    Block.SetVector(block, Ids.Get('_Wind'), 1, 0, 0, 0)
    Block.SetMatrix(block, Ids.Get('_Bend'), Matrix4x4.New(2, 0, 0, 1,  0, 2, 0, 0,  0, 0, 2, 0,  0, 0, 0, 1))
    Block.SetTexture(block, Ids.Get('_Mask'), mask)
    Block.RemoveColor(block, Ids.Get('_NeverSet'))
    Block.SetFloat(0, glow, 9)
    Block.SetFloat(block + 1, glow, 9)
  )");
  // Lua and C++ must get the same number for a name, otherwise the lookups below would ask for
  // other properties than the script set.
  EXPECT_EQ(Eval("glow"), std::to_string(Id("_Glow")));
  // The block is read from the frame log, so a frame has to be rendered after each script before
  // DrawnBlock can show its effect.
  Step();
  engine::MaterialPropertyBlock drawn = DrawnBlock();
  EXPECT_FLOAT_EQ(drawn.GetFloat(Id("_Glow")), 0.75f);
  EXPECT_EQ(drawn.GetColor(Id("_TintColor")), engine::Color(1, 0.5f, 0, 1));
  EXPECT_EQ(drawn.GetVector(Id("_Wind")), engine::Vector4(1, 0, 0, 0));
  engine::Matrix4x4 bend = drawn.GetMatrix(Id("_Bend"));
  // The fourth number passed is 1. Read row by row it lands in row 0, column 3; read column by
  // column it would be in row 3, column 0.
  EXPECT_EQ(bend(0, 3), 1.0f) << "Matrix4x4.New takes the values row by row";
  EXPECT_EQ(bend(1, 1), 2.0f);
  EXPECT_FALSE(drawn.HasTexture(Id("_Mask"))) << "a nil texture writes nothing";
  // The four entries are _Glow, _TintColor, _Wind and _Bend. The nil texture and the removal of an
  // unset colour add nothing.
  EXPECT_EQ(drawn.size(), 4u);
  const FrameLog::Draw& draw = *FrameLog::DrawsOf(camera).front();
  ASSERT_EQ(draw.materials.size(), 1u);
  EXPECT_EQ(draw.materials[0].material->shader()->name(), "Game/Lit");
  EXPECT_FLOAT_EQ(draw.materials[0].material->GetFloat("_Glow"), 0.1f) << "the material keeps its own value";

  Run("Block.RemoveFloat(block, glow); Block.RemoveMatrix(block, Ids.Get('_Bend'))");
  Step();
  EXPECT_FALSE(DrawnBlock().HasFloat(Id("_Glow")));
  // Of the four entries the float and the matrix are gone, which leaves the colour and the vector.
  EXPECT_EQ(DrawnBlock().size(), 2u);
  Run("Block.Clean(block)");
  Step();
  EXPECT_TRUE(DrawnBlock().isEmpty());
}

// The projector takes the position of the tracked statue during the frame, so the published matrix
// is read only after Step.
TEST_F(RenderLuaTest, TheTopLightFollowsAHandleAndPublishesItsMatrix) {
  Run(R"(
    G.SetPosition(statue, Vector3.New(3, 0, 4))
    Top.SetPosTracking(statue)
    Top.SetRange(15)
    Top.SetIntensity(0.5)
    Top.SetPower(2)
    Top.SetEnable(1)
  )");
  Step();
  const int matrixId = Id("VTL_SceneTopLightWorld2ProjectorMatrix");
  engine::Matrix4x4 published = Shader::GetGlobalMatrix(matrixId);
  engine::Transform* projector = Vitrel::TopLightProjector::singleton().transform();
  EXPECT_EQ(projector->position(), engine::Vector3(3, 0, 4));
  // With a range of 15 the projector reaches 7.5 to each side, and the matrix maps that edge to 1:
  // 7.5 / (15 / 2) = 1. The projector's own position, checked next, maps to 0.
  EXPECT_NEAR(published.MultiplyPoint3x4(projector->TransformPoint({7.5f, 0, 0})).x, 1.0f, 1e-5f);
  EXPECT_NEAR(published.MultiplyPoint3x4({3, 0, 4}).x, 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Id("VTL_SceneTopLightIntensity")), 0.5f);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Id("VTL_SceneTopLightPower")), 2.0f);

  // No frame is stepped here, so the identity matrix must be published by the disabling call
  // itself and not by a later update.
  Run("Top.SetEnable(0)");
  EXPECT_EQ(Shader::GetGlobalMatrix(matrixId), engine::Matrix4x4::identity);
  // Replacing the global logError catches the message in reported. The statue is still tracked
  // when the unknown handle 4242 arrives, so the null pointer below shows that the old target was
  // dropped and not kept.
  Run("function logError(text) reported = text end; Top.SetEnable(1); Top.SetPosTracking(4242)");
  EXPECT_EQ(Vitrel::TopLightProjector::singleton().trackingObject(), nullptr)
      << "an unknown handle clears it";
  EXPECT_EQ(Eval("reported"), "LuaObjectPool::GetGameObject get NULL!obj handle=4242");
  // The statue is tracked again first; without that the pointer would already be null from the
  // step before, and the check on handle 0 would prove nothing.
  Run("Top.SetPosTracking(statue); Top.SetPosTracking(0)");
  EXPECT_EQ(Vitrel::TopLightProjector::singleton().trackingObject(), nullptr);
}

}  // namespace
