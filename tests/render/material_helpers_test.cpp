// Shared UI effect materials, an object's own material written from code, the tint holder, particle
// shapes from a renderer above, and the framework's shader cache.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/texture2d.h"
#include "engine/core/application.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_fixture.h"
#include "foundation/foundation_fixture.h"
#include "foundation/log_system.h"
#include "render/framework_shader_holder.h"
#include "render/material_color_holder.h"
#include "render/material_property.h"
#include "render/particle_system_shape_mesh.h"
#include "render/ui_effect_materials.h"

namespace {

using engine::Material;
using engine::Shader;
using Halcyra::UIEffectMaterials;

class MaterialHelpersTest : public engine_testing::RenderTest {
 protected:
  // Play mode decides when a released material is destroyed, so it is restored before the base
  // cleanup and the next test.
  void TearDown() override {
    engine::Application::set_isPlaying(true);
    RenderTest::TearDown();
  }
  // A shader is found by name while an object of it is alive. These members keep the two effect
  // shaders findable, and a test can reset one to take its shader away.
  std::shared_ptr<Shader> grayscale = std::make_shared<Shader>(UIEffectMaterials::kGrayscaleShader);
  std::shared_ptr<Shader> blur = std::make_shared<Shader>(UIEffectMaterials::kBlurShader);
};

TEST_F(MaterialHelpersTest, GraphicsOfOneStrengthShareOneCountedMaterial) {
  std::shared_ptr<Material> plain = UIEffectMaterials::GetGrayscale(0);
  ASSERT_NE(plain, nullptr);
  // The second request returns the same material and counts one more user, so two releases are
  // needed to let it go.
  EXPECT_EQ(UIEffectMaterials::GetGrayscale(0), plain);
  EXPECT_EQ(plain->shader(), grayscale);
  // Strength 0 does without the lerp keyword; 128 below turns it on and passes 128 / 255, about
  // 0.502.
  EXPECT_FALSE(plain->IsKeywordEnabled("GRAYSCALE_LERP"));
  EXPECT_EQ(UIEffectMaterials::grayscaleMaterials().at(0).RefCount(), 2);
  UIEffectMaterials::ReleaseGrayscale(0);
  EXPECT_FALSE(plain->destroyed());
  UIEffectMaterials::ReleaseGrayscale(0);
  // The last release drops the entry at once, but in play mode the material itself lives until the
  // frame has ended, hence the Step before the next check.
  EXPECT_FALSE(UIEffectMaterials::grayscaleMaterials().contains(0));
  Step();
  EXPECT_TRUE(plain->destroyed()) << "destroyed at the end of the frame while playing";
  UIEffectMaterials::ReleaseGrayscale(0);
  // The test's pointer still holds the old material object, so its address cannot be reused and
  // unequal pointers prove a new material.
  EXPECT_NE(UIEffectMaterials::GetGrayscale(0), plain) << "a third release did nothing; a new one is made";
  UIEffectMaterials::ReleaseGrayscale(0);

  std::shared_ptr<Material> half = UIEffectMaterials::GetGrayscale(128);
  EXPECT_TRUE(half->IsKeywordEnabled("GRAYSCALE_LERP"));
  EXPECT_FLOAT_EQ(half->GetFloat("_GrayLerp"), 128.0f / 255.0f);
  // Strength 255 is the full effect: a distance of 0.05 for the plain blur and 1.0 for the texture
  // blur. This line and the next each take a reference, which the two ReleaseBlur(255) calls give
  // back.
  EXPECT_FLOAT_EQ(UIEffectMaterials::GetBlur(255)->GetFloat("_Distance"), 0.05f);
  EXPECT_EQ(UIEffectMaterials::GetBlur(255)->shader(), blur);

  auto mask = std::make_shared<engine::Texture2D>(2, 2);
  auto other = std::make_shared<engine::Texture2D>(2, 2);
  // The key is the texture together with the strength: the same mask shares a material and another
  // texture gets its own. A null texture gives no material, and releasing one is harmless.
  std::shared_ptr<Material> masked = UIEffectMaterials::GetTextureBlur(mask.get(), 255);
  EXPECT_FLOAT_EQ(masked->GetFloat("_Distance"), 1.0f);
  EXPECT_EQ(masked->mainTexture(), nullptr) << "the texture is only part of the key";
  EXPECT_NE(UIEffectMaterials::GetTextureBlur(other.get(), 255), masked);
  EXPECT_EQ(UIEffectMaterials::GetTextureBlur(mask.get(), 255), masked);
  EXPECT_EQ(UIEffectMaterials::GetTextureBlur(nullptr, 255), nullptr);
  UIEffectMaterials::ReleaseTextureBlur(nullptr, 255);

  // From here releases run in editor mode, where a material is destroyed inside the call, so no
  // Step comes before the check.
  engine::Application::set_isPlaying(false);
  UIEffectMaterials::ReleaseBlur(255);
  UIEffectMaterials::ReleaseBlur(255);
  EXPECT_FALSE(UIEffectMaterials::blurMaterials().contains(255));
  UIEffectMaterials::ReleaseGrayscale(128);
  EXPECT_TRUE(half->destroyed()) << "at once in the editor";
  // The mask was requested twice and the other texture once, so two releases and one release empty
  // the map.
  UIEffectMaterials::ReleaseTextureBlur(mask.get(), 255);
  UIEffectMaterials::ReleaseTextureBlur(mask.get(), 255);
  UIEffectMaterials::ReleaseTextureBlur(other.get(), 255);
  EXPECT_TRUE(UIEffectMaterials::textureBlurMaterials().empty());
}

TEST_F(MaterialHelpersTest, WithoutItsShaderAnEffectMaterialIsNoneAndNothingIsKept) {
  // The fixture held the shader's owning pointer, so the name no longer finds it. The failed
  // request logs one error and stores no entry under 10.
  blur.reset();
  EXPECT_EQ(UIEffectMaterials::GetBlur(10), nullptr);
  EXPECT_FALSE(UIEffectMaterials::blurMaterials().contains(10));
  EXPECT_EQ(capture->messages(engine::LogType::Error).size(), 1u);
  const Halcyra::UIEffectMaterialKeyComparer comparer;
  // Worked in 32 bits: 0x7fffffff x 397 wraps to 0x7ffffe73, and xor 3 gives 0x7ffffe70. Unsigned
  // arithmetic makes the wrap well defined. The cast through int32 matters for hashes with the top
  // bit set, which then widen as negative numbers.
  EXPECT_EQ(comparer(Halcyra::UIEffectMaterialKey{0x7fffffff, 3}),
            static_cast<std::size_t>(static_cast<std::int32_t>(0x7fffffffu * 397u ^ 3u)))
      << "the hash wraps in 32 bits";
}

TEST_F(MaterialHelpersTest, AMaterialPropertyWritesItsObjectsOwnMaterialOnly) {
  engine::MeshRenderer* renderer = MakeRendered("flag", {MakeMaterial("cloth", 2000, {{"_Wave", {}}})});
  // Fetched before the component is added, because that puts a copy into the renderer and the
  // shared material could no longer be read from there.
  std::shared_ptr<Material> shared = renderer->sharedMaterial();
  auto* property = renderer->gameObject()->AddComponent<BrumelFramework::MaterialProperty>();
  ASSERT_NE(property->Material(), nullptr);
  EXPECT_NE(property->Material(), shared);
  EXPECT_EQ(property->Material(), renderer->sharedMaterial()) << "the renderer draws its own copy";
  // The setters are called both with a name and with a property id; either way the value must land
  // in the object's own copy.
  property->SetFloat("_Wave", 0.5f);
  property->SetColor(Shader::PropertyToID("_Tint"), engine::Color::red);
  property->SetInt("_Steps", 3);
  property->SetVector(Shader::PropertyToID("_Wind"), {1, 0, 0, 0});
  auto texture = std::make_shared<engine::Texture2D>(2, 2);
  property->SetMainTexture(texture);
  EXPECT_EQ(property->GetMainTexture(), texture);
  EXPECT_FLOAT_EQ(property->Material()->GetFloat("_Wave"), 0.5f);
  EXPECT_EQ(property->Material()->GetInt("_Steps"), 3);
  EXPECT_EQ(shared->GetFloat("_Wave"), 0.0f) << "the shared material stays untouched";

  std::shared_ptr<Shader> original = property->Material()->shader();
  // No shader of this name exists, so the old one stays and a message is logged. Creating the
  // Game/Glow object further down is what makes that name findable.
  property->SetShader("Game/Nowhere");
  EXPECT_EQ(property->Material()->shader(), original);
  EXPECT_TRUE(
      capture->Contains("MaterialProperty::SetShader keeps the shader: no shader named Game/Nowhere"));
  auto glow = std::make_shared<Shader>("Game/Glow");
  property->SetShader("Game/Glow");
  EXPECT_EQ(property->Material()->shader(), glow);

  // With neither renderer nor material the setters do nothing and the getters return null.
  auto* bare = engine::GameObject::Create("bare")->AddComponent<BrumelFramework::MaterialProperty>();
  EXPECT_EQ(bare->Material(), nullptr);
  bare->SetFloat("_Wave", 1);
  bare->SetShader("Game/Glow");
  EXPECT_EQ(bare->GetMainTexture(), nullptr);
  // A material handed in is used as it is, without a copy, so this write does reach the shared
  // material.
  bare->SetMaterial(shared);
  bare->SetFloat("_Wave", 2);
  EXPECT_EQ(shared->GetFloat("_Wave"), 2.0f);
  // Refreshing takes the material from the renderer again. This object has none, so the one set by
  // hand is dropped.
  bare->RefreshMaterial();
  EXPECT_EQ(bare->Material(), nullptr);
}

TEST_F(MaterialHelpersTest, AColourHolderTintsOnceAndLeaves) {
  engine::MeshRenderer* renderer = MakeRendered("banner", {MakeMaterial("cloth")});
  std::shared_ptr<Material> shared = renderer->sharedMaterial();
  engine::GameObject* object = renderer->gameObject();
  // The holder applies its colour on activation, so the colour has to be set while the object is
  // still inactive.
  object->SetActive(false);
  object->AddComponent<MaterialColorHolder>()->color = engine::Color(0.5f, 0, 0, 1);
  object->SetActive(true);
  EXPECT_EQ(renderer->sharedMaterial()->color(), engine::Color(0.5f, 0, 0, 1));
  // The tint is written to the main colour and to the separate tint property, both on the
  // renderer's own copy.
  EXPECT_EQ(renderer->sharedMaterial()->GetColor(MaterialColorHolder::kTintColor),
            engine::Color(0.5f, 0, 0, 1));
  EXPECT_EQ(shared->color(), engine::Color::white);
  engine::GameObject* plain = engine::GameObject::Create("plain");
  // With nothing to tint, the holder removes itself all the same. Both removals are checked after
  // a frame.
  plain->AddComponent<MaterialColorHolder>();
  Step();
  EXPECT_EQ(object->GetComponent<MaterialColorHolder>(), nullptr);
  EXPECT_EQ(plain->GetComponent<MaterialColorHolder>(), nullptr);
}

TEST_F(MaterialHelpersTest, AParticleShapeTakesTheMeshOfTheRendererItsLayerReaches) {
  auto skinnedMesh = std::make_shared<engine::Mesh>("body");
  auto streams = std::make_shared<engine::Mesh>("streams");
  engine::GameObject* top = engine::GameObject::Create("top");
  auto* skinned = top->AddComponent<engine::SkinnedMeshRenderer>();
  skinned->sharedMesh = skinnedMesh;
  engine::GameObject* middle = engine::GameObject::Create("middle");
  middle->transform()->SetParent(top->transform());
  // The mesh is given as additional vertex streams and no shared mesh is set, so the expected mesh
  // can come from the streams alone.
  middle->AddComponent<engine::MeshRenderer>()->additionalVertexStreams = streams;
  // For each case: the layer, whether the emitter has a mesh renderer of its own, the mesh the
  // shape should take, and whether it should also refer to the skinned renderer.
  struct Case {
    const char* what;
    int meshLayer;
    bool withRenderer;
    std::shared_ptr<engine::Mesh> mesh;
    bool skinnedShape;
  };
  // The layer counts upwards from the parent: 0 is middle, 1 is top, and 2 finds no object. With
  // -1 the emitter's own renderer has no mesh, so null is expected although the shape does refer
  // to that renderer.
  const Case cases[] = {
      {"-1: its own object", -1, true, nullptr, false},
      {"below -1 acts as -1", -4, true, nullptr, false},
      {"0: the parent's mesh renderer", 0, false, streams, false},
      {"1: the grandparent's skinned renderer", 1, false, skinnedMesh, true},
      {"past the top: nothing", 2, false, nullptr, false},
  };
  for (const Case& c : cases) {
    engine::GameObject* emitter = engine::GameObject::Create(c.what);
    emitter->transform()->SetParent(middle->transform());
    auto* system = emitter->AddComponent<engine::ParticleSystem>();
    engine::MeshRenderer* own = c.withRenderer ? emitter->AddComponent<engine::MeshRenderer>() : nullptr;
    // The layer is set right after the component is added and takes effect in the following Step.
    emitter->AddComponent<ParticleSystemShapeMesh>()->meshLayer = c.meshLayer;
    Step();
    EXPECT_EQ(system->shape.mesh, c.mesh) << c.what;
    EXPECT_EQ(system->shape.skinnedMeshRenderer.get(), c.skinnedShape ? skinned : nullptr) << c.what;
    if (own) {
      EXPECT_EQ(system->shape.meshRenderer.get(), own) << c.what;
    }
    // -4 is treated as -1 while searching, but the field keeps the value it was given.
    EXPECT_EQ(emitter->GetComponent<ParticleSystemShapeMesh>()->meshLayer, c.meshLayer) << "not written back";
  }
  // On an object without a particle system the component must do nothing; an exception would show
  // up in the capture.
  engine::GameObject::Create("no system")->AddComponent<ParticleSystemShapeMesh>()->meshLayer = 0;
  Step();
  EXPECT_TRUE(capture->messages(engine::LogType::Exception).empty());
}

TEST_F(MaterialHelpersTest, TheFrameworkShaderCacheKeepsFindsAndSearchesMissesAgain) {
  // The holder logs through Halcyra::LogSystem, so an appender of that system is needed to see its
  // message.
  auto log = std::make_shared<foundation_testing::CaptureAppender>();
  Halcyra::LogSystem::AddAppender(log);
  BrumelFramework::ShaderHolder& holder = BrumelFramework::ShaderHolder::Singleton();
  EXPECT_EQ(holder.Get("Game/Later"), nullptr);
  auto later = std::make_shared<Shader>("Game/Later");
  EXPECT_EQ(holder.Get("Game/Later"), later) << "a miss was not cached";
  // The test gives up its pointer. The shader can still be found because the holder keeps it
  // alive.
  later.reset();
  EXPECT_NE(holder.Get("Game/Later"), nullptr) << "a find is kept";
  // Removed before the ASSERT, which returns at once on failure and would otherwise leave the
  // appender registered for later tests.
  Halcyra::LogSystem::RemoveAppender(log.get());
  // Three requests were made and one missed, so there is one message.
  ASSERT_EQ(log->items().size(), 1u);
  EXPECT_EQ(log->items()[0].ModuleName, "ShaderHolder");
  EXPECT_EQ(log->items()[0].Message, "Get shader error!Shader Not Exist:Game/Later");
}

}  // namespace
