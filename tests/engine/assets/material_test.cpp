// Materials: copies, render queues, values by name and by property id, texture placement, and the
// shader's declared properties; shader property ids, globals and keywords.
#include "engine/assets/material.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/host_config.h"
#include "engine/assets/shader.h"
#include "engine/assets/texture2d.h"
#include "engine/core/engine_fixture.h"

namespace {

using engine::Color;
using engine::Material;
using engine::Matrix4x4;
using engine::Shader;
using engine::Vector2;
using engine::Vector4;

// The shared shader declares a texture and a colour and has queue 2450, which differs from the
// 2000 of a material without a shader, so the queue tests can tell where a value came from.
class MaterialTest : public engine_testing::EngineTest {
 protected:
  // Shader globals and the host configuration are shared by the whole process. Without this
  // clean-up, a global texture or the unsupported shader list set by one test would still be in
  // force in the next.
  void TearDown() override {
    Shader::ClearGlobals();
    base::HostConfig::Current().Clear();
    EngineTest::TearDown();
  }
  std::shared_ptr<Shader> shader = std::make_shared<Shader>(
      "Test/Lit",
      std::vector<Shader::Property>{{"_MainTex", engine::ShaderPropertyType::Texture},
                                    {"_TintColor", engine::ShaderPropertyType::Color}},
      2450);
};

TEST_F(MaterialTest, PropertyIdsAreOnePerNameForTheRun) {
  const int tint = Shader::PropertyToID("_TintColor");
  EXPECT_GT(tint, 0);
  EXPECT_EQ(Shader::PropertyToID("_TintColor"), tint);
  EXPECT_NE(Shader::PropertyToID("_TintColour"), tint);
  EXPECT_EQ(Shader::PropertyName(tint), "_TintColor");
  // An id that was not handed out gives an empty name instead of failing.
  EXPECT_EQ(Shader::PropertyName(-3), "");
}

TEST_F(MaterialTest, ValuesByNameAndByIdAreTheSameValues) {
  Material material(shader);
  const int id = Shader::PropertyToID("_Strength");
  material.SetFloat("_Strength", 0.25f);
  EXPECT_FLOAT_EQ(material.GetFloat(id), 0.25f);
  // Writes through the id to the slot that was filled by name: 0.25 is replaced by 3, which then
  // reads back as an int and as a float.
  material.SetInt(id, 3);
  EXPECT_EQ(material.GetInt("_Strength"), 3);
  EXPECT_FLOAT_EQ(material.GetFloat("_Strength"), 3.0f) << "ints are floats";
  Matrix4x4 moved = Matrix4x4::Translate({1, 2, 3});
  // Reading a value that was not set gives a default that depends on its kind: the identity for a
  // matrix, white for a colour.
  EXPECT_EQ(material.GetMatrix("_World"), Matrix4x4::identity) << "never set";
  material.SetMatrix(Shader::PropertyToID("_World"), moved);
  EXPECT_EQ(material.GetMatrix("_World"), moved);
  EXPECT_EQ(material.GetColor("_Unset"), Color::white);
  material.SetVector(id, Vector4(1, 2, 3, 4));
  EXPECT_EQ(material.GetVector("_Strength"), Vector4(1, 2, 3, 4));
}

TEST_F(MaterialTest, HasPropertyAsksTheShadersDeclaredList) {
  Material material(shader);
  // Setting a value stores it in the material but doesn't extend the shader's declared list, which
  // is what HasProperty consults.
  material.SetFloat("_Glow", 1.0f);
  EXPECT_TRUE(material.HasProperty("_TintColor"));
  EXPECT_FALSE(material.HasProperty("_Glow")) << "a value the shader does not declare";
  EXPECT_FALSE(Material().HasProperty("_TintColor")) << "no shader";
}

TEST_F(MaterialTest, TheRenderQueueIsTheShadersUntilSet) {
  Material material(shader);
  EXPECT_EQ(material.renderQueue(), 2450);
  material.set_renderQueue(3001);
  EXPECT_EQ(material.renderQueue(), 3001);
  // -1 removes the material's own queue, so 3001 gives way to the shader's 2450 again.
  material.set_renderQueue(-1);
  EXPECT_EQ(material.renderQueue(), 2450);
  EXPECT_EQ(Material().renderQueue(), 2000) << "without a shader: geometry";
}

TEST_F(MaterialTest, TexturePlacementIsPerTextureName) {
  Material material(shader);
  EXPECT_EQ(material.mainTextureOffset(), Vector2(0, 0));
  EXPECT_EQ(material.mainTextureScale(), Vector2(1, 1));
  // The main texture's placement is the one stored under "_MainTex", so a write by that name shows
  // through mainTextureOffset. Scaling "_Detail" must leave the main scale at (1, 1).
  material.SetTextureOffset("_MainTex", {0.5f, 0.25f});
  material.SetTextureScale("_Detail", {2, 3});
  EXPECT_EQ(material.mainTextureOffset(), Vector2(0.5f, 0.25f));
  EXPECT_EQ(material.mainTextureScale(), Vector2(1, 1));
  EXPECT_EQ(material.GetTextureScale("_Detail"), Vector2(2, 3));
}

TEST_F(MaterialTest, ACopyHasTheSourcesShaderValuesKeywordsAndQueue) {
  auto source = std::make_shared<Material>(shader);
  source->set_name("Hero");
  auto texture = std::make_shared<engine::Texture2D>(2, 2);
  source->set_mainTexture(texture);
  source->SetColor("_TintColor", Color::red);
  source->SetTextureOffset("_MainTex", {0.1f, 0.2f});
  source->EnableKeyword("GLOW_ON");
  // Enabled on the source on purpose: the copy's keyword list must still hold just "GLOW_ON".
  source->EnableKeyword("");
  source->set_renderQueue(2900);
  Material copy(*source);
  // The copy is an object of its own with a new instance id, although it shares the shader and the
  // texture by pointer.
  EXPECT_NE(copy.GetInstanceID(), source->GetInstanceID());
  EXPECT_EQ(copy.name(), "Hero");
  EXPECT_EQ(copy.shader(), shader);
  EXPECT_EQ(copy.mainTexture(), texture);
  EXPECT_EQ(copy.GetColor("_TintColor"), Color::red);
  EXPECT_EQ(copy.mainTextureOffset(), Vector2(0.1f, 0.2f));
  EXPECT_EQ(copy.shaderKeywords(), std::vector<std::string>{"GLOW_ON"}) << "an empty keyword enables nothing";
  EXPECT_EQ(copy.renderQueue(), 2900);
  // Changing the copy after the comparison shows that the values were duplicated, not shared with
  // the source.
  copy.SetColor("_TintColor", Color::blue);
  EXPECT_EQ(source->GetColor("_TintColor"), Color::red) << "copies are apart";
}

TEST_F(MaterialTest, GlobalValuesByIdAndKeywordsByName) {
  // One id serves for a texture, a float and a matrix in turn. The float still reads 2 after the
  // matrix is set, so globals of different kinds under the same id don't overwrite each other.
  const int cube = Shader::PropertyToID("VTL_GReflectionCubemap0");
  auto texture = std::make_shared<engine::Texture2D>(2, 2);
  Shader::SetGlobalTexture(cube, texture);
  EXPECT_EQ(Shader::GetGlobalTexture(cube), texture);
  Shader::SetGlobalTexture(cube, nullptr);
  EXPECT_EQ(Shader::GetGlobalTexture(cube), nullptr) << "none clears the global";
  Shader::SetGlobalFloat(cube, 2.0f);
  Shader::SetGlobalMatrix(cube, Matrix4x4::Scale({2, 2, 2}));
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(cube), 2.0f);
  EXPECT_EQ(Shader::GetGlobalMatrix(cube), Matrix4x4::Scale({2, 2, 2}));
  // An unset global colour is transparent black, unlike the white that a material gives for an
  // unset colour.
  EXPECT_EQ(Shader::GetGlobalColor(Shader::PropertyToID("_NeverSet")), Color(0, 0, 0, 0));

  // Disabling a keyword that was not enabled must be harmless and leave it off.
  Shader::DisableKeyword("VTL_NEVER_ON");
  EXPECT_FALSE(Shader::IsKeywordEnabled("VTL_NEVER_ON"));
  Shader::EnableKeyword("VTL_TOP_LIGHT_ON");
  EXPECT_TRUE(Shader::IsKeywordEnabled("VTL_TOP_LIGHT_ON"));
  Shader::DisableKeyword("VTL_TOP_LIGHT_ON");
  EXPECT_FALSE(Shader::IsKeywordEnabled("VTL_TOP_LIGHT_ON"));
}

TEST_F(MaterialTest, ShadersListedAsUnsupportedInTheSettingsAreNotSupported) {
  EXPECT_TRUE(shader->isSupported());
  // The shader exists before the settings are loaded and its answer still changes, so support is
  // looked up on each call and not fixed at construction. The list is matched by shader name,
  // which leaves "Test/Other" supported.
  base::HostConfig::Current().LoadText(R"({"render": {"unsupportedShaders": ["Test/Lit"]}})");
  EXPECT_FALSE(shader->isSupported());
  EXPECT_TRUE(Shader("Test/Other").isSupported());
}

}  // namespace
