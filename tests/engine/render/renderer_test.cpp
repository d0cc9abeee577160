// Renderers: shared and own materials, property blocks kept as copies, and particle playback.
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include "engine/assets/texture2d.h"
#include "engine/render/particle_system.h"
#include "render_fixture.h"

namespace {

using engine::Material;
using engine::MaterialPropertyBlock;
using engine::MeshRenderer;

class RendererTest : public engine_testing::RenderTest {};

// Requests and shares are compared by pointer here, so a copy counts as a copy even when its name
// and shader match.
TEST_F(RendererTest, TheFirstRequestForOwnMaterialsCopiesEveryShareLaterOnesReturnTheCopies) {
  auto body = MakeMaterial("Body");
  auto cloak = MakeMaterial("Cloak");
  // The null in the middle shows that copying goes slot by slot: the list keeps its three entries
  // and each copy stays at its share's index.
  MeshRenderer* renderer = MakeRendered("hero", {body, nullptr, cloak});
  EXPECT_EQ(renderer->sharedMaterial(), body);

  std::vector<std::shared_ptr<Material>> own = renderer->materials();
  ASSERT_EQ(own.size(), 3u);
  EXPECT_NE(own[0], body);
  EXPECT_EQ(own[0]->name(), "Body (Instance)");
  EXPECT_EQ(own[0]->shader(), body->shader());
  EXPECT_EQ(own[1], nullptr) << "an empty slot stays empty";
  EXPECT_NE(own[2], cloak);
  EXPECT_EQ(renderer->sharedMaterials(), own) << "the copies sit in the slots";
  EXPECT_EQ(renderer->material(), own[0]) << "later requests return the copies";
  EXPECT_EQ(renderer->materials(), own);

  // Only slot 0 takes a share again here, so the next request has to make a new copy for that slot
  // and leave the copy in slot 2 as it was.
  renderer->set_sharedMaterial(body);
  EXPECT_NE(renderer->material(), body) << "a share put back is copied again";
  EXPECT_NE(renderer->material(), own[0]);
  EXPECT_EQ(renderer->sharedMaterials()[2], own[2]);

  auto mine = MakeMaterial("Mine");
  renderer->set_material(mine);
  EXPECT_EQ(renderer->material(), mine) << "a material given as own is not copied";
}

TEST_F(RendererTest, ARendererKeepsACopyOfItsPropertyBlock) {
  MeshRenderer* renderer = MakeRendered("block", {});
  EXPECT_FALSE(renderer->HasPropertyBlock());
  const int glow = engine::Shader::PropertyToID("_Glow");
  const int mask = engine::Shader::PropertyToID("_Mask");
  MaterialPropertyBlock block;
  block.SetFloat(glow, 0.5f);
  block.SetTexture(mask, std::make_shared<engine::Texture2D>(2, 2));
  renderer->SetPropertyBlock(block);
  // The caller's block changes after it was handed over. The renderer must still give back 0.5 and
  // the mask texture, which it could not do if it held on to the caller's block.
  block.SetFloat(glow, 1.0f);
  block.SetTexture(mask, nullptr);
  EXPECT_FALSE(block.HasTexture(mask)) << "a none texture removes the entry";

  MaterialPropertyBlock read;
  renderer->GetPropertyBlock(read);
  EXPECT_TRUE(renderer->HasPropertyBlock());
  EXPECT_FLOAT_EQ(read.GetFloat(glow), 0.5f);
  EXPECT_TRUE(read.HasTexture(mask));
  read.Clear();
  EXPECT_TRUE(read.isEmpty());
  // Setting an empty block takes the renderer back to having none.
  renderer->SetPropertyBlock(read);
  EXPECT_FALSE(renderer->HasPropertyBlock());
}

TEST_F(RendererTest, ParticleSystemsPlayPauseAndStopWithTheirChildren) {
  engine::GameObject* root = engine::GameObject::Create("effect");
  auto* system = root->AddComponent<engine::ParticleSystem>();
  engine::GameObject* child = engine::GameObject::Create("sparks");
  child->transform()->SetParent(root->transform());
  // The child is switched off before the first Play, so its later isPlaying shows that the call
  // reaches children whatever their active state.
  child->SetActive(false);
  auto* sparks = child->AddComponent<engine::ParticleSystem>();
  EXPECT_TRUE(system->isStopped());

  system->Play();
  EXPECT_TRUE(system->isPlaying() && system->isEmitting());
  EXPECT_TRUE(sparks->isPlaying()) << "children, inactive ones too";
  system->Pause(false);
  EXPECT_TRUE(system->isPaused());
  EXPECT_FALSE(system->isEmitting());
  EXPECT_TRUE(sparks->isPlaying()) << "without children";
  // Neither Pause(false) nor this call reaches the sparks, so they are still playing when Stop
  // takes in the children again.
  system->Play(false);
  EXPECT_TRUE(system->isPlaying()) << "play after a pause resumes";
  system->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
  EXPECT_TRUE(system->isStopped() && sparks->isStopped());
  EXPECT_FALSE(sparks->isEmitting());
  EXPECT_FLOAT_EQ(system->main.simulationSpeed, 1.0f);
}

}  // namespace
