// Per-renderer property blocks: the tables, the engine block written as values are set, rebuilds
// after removals, and activations held back by asynchronous writers; the Lua facade by handle.
#include "render/renderer_material_property_block.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/cubemap.h"
#include "engine/render/render_fixture.h"
#include "engine/render/renderer.h"
#include "render/shader_property_ids.h"

namespace {

using engine::MaterialPropertyBlock;
using Vitrel::RendererMaterialPropertyBlock;

// Each test gets a fresh rendered object with one material and the component under test beside its
// renderer.
class RendererMaterialPropertyBlockTest : public engine_testing::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    renderer = MakeRendered("model", {MakeMaterial("model")});
    block = renderer->gameObject()->AddComponent<RendererMaterialPropertyBlock>();
  }
  // Asks the renderer for its block and not the component, so it shows only what an activation has
  // pushed.
  MaterialPropertyBlock Received() const {
    MaterialPropertyBlock received;
    renderer->GetPropertyBlock(received);
    return received;
  }

  const int a = Vitrel::ShaderPropertyIds::Get("_A");
  const int b = Vitrel::ShaderPropertyIds::Get("_B");
  engine::MeshRenderer* renderer = nullptr;
  RendererMaterialPropertyBlock* block = nullptr;
};

// The last argument of a setter says whether to activate at once. Values set with false collect in
// the component, and the one call with true delivers them together. _A is set twice and counts
// once, so the four entries are _A, _Tint, _B and _Dir.
TEST_F(RendererMaterialPropertyBlockTest, ValuesReachTheRendererOnActivation) {
  block->SetFloat(a, 0.5f, false);
  block->SetColor("_Tint", engine::Color::red, false);
  block->SetMatrix(b, engine::Matrix4x4::Scale({2, 2, 2}), false);
  block->SetVector("_Dir", {0, 1, 0, 0}, false);
  EXPECT_FALSE(renderer->HasPropertyBlock()) << "nothing before the activation";
  block->SetFloat(a, 0.75f, true);
  MaterialPropertyBlock received = Received();
  EXPECT_FLOAT_EQ(received.GetFloat(a), 0.75f);
  EXPECT_EQ(received.GetColor(engine::Shader::PropertyToID("_Tint")), engine::Color::red);
  EXPECT_EQ(received.GetMatrix(b), engine::Matrix4x4::Scale({2, 2, 2}));
  EXPECT_EQ(received.size(), 4u);
  EXPECT_EQ(block->floats().at(a), 0.75f);
}

TEST_F(RendererMaterialPropertyBlockTest, ARemovalRebuildsTheBlockFromTheTablesAtTheNextActivation) {
  block->SetFloat(a, 1.0f, false);
  // A removal does not edit the engine block but marks it for a rebuild. While the mark is set,
  // new values go to the tables only, as _B does here, and the next activation writes the block
  // afresh from them.
  block->RemoveFloat(a, false);
  EXPECT_TRUE(block->needsRebuild());
  block->SetFloat(b, 2.0f, false);
  block->ActivityProperty();
  MaterialPropertyBlock received = Received();
  EXPECT_FALSE(received.HasFloat(a));
  EXPECT_FLOAT_EQ(received.GetFloat(b), 2.0f) << "written by the rebuild, not as it was set";
  EXPECT_EQ(received.size(), 1u);
  EXPECT_FALSE(block->needsRebuild());

  // Each kind of value has its own table, so removing a vector looks only among the vectors, where
  // this id was never set.
  block->RemoveVector(a, false);
  EXPECT_FALSE(block->needsRebuild()) << "an entry never set schedules nothing";
  // Passing true activates in the same call, so the renderer receives an empty block and does not
  // keep the old values.
  block->Clean(true);
  EXPECT_TRUE(Received().isEmpty());
  EXPECT_TRUE(block->floats().empty());
}

TEST_F(RendererMaterialPropertyBlockTest, ANoneTextureOverAHeldOneMakesTheRendererDropIt) {
  auto cubemap = std::make_shared<engine::Cubemap>(16);
  block->SetTexture("VTL_GReflectionCubemap0", cubemap, true);
  const int id = Vitrel::ShaderPropertyIds::Get("VTL_GReflectionCubemap0");
  EXPECT_EQ(Received().GetTexture(id), cubemap);
  // Setting null over a held texture acts like a removal: the engine block still has the cubemap,
  // so it must be rebuilt. The table keeps the id with a null value, and the rebuild writes no
  // texture for it.
  block->SetTexture(id, nullptr, false);
  EXPECT_TRUE(block->needsRebuild());
  EXPECT_EQ(block->textures().at(id), nullptr) << "the table keeps the none entry";
  block->ActivityProperty();
  EXPECT_FALSE(Received().HasTexture(id));

  block->SetTexture(b, nullptr, true);
  EXPECT_FALSE(block->needsRebuild()) << "nothing held under that id";
}

// While the count of pending writers is above zero, an activation is only noted in needsActive.
// The count goes 2, 1, 0, and the step to 0 carries out the noted activation.
TEST_F(RendererMaterialPropertyBlockTest, PendingWritersHoldTheActivationBack) {
  block->AddDelayActive();
  block->AddDelayActive();
  block->SetFloat(a, 3.0f, true);
  EXPECT_TRUE(block->needsActive());
  EXPECT_FALSE(renderer->HasPropertyBlock());
  block->RemoveDelayActive();
  EXPECT_FALSE(renderer->HasPropertyBlock());
  block->RemoveDelayActive();
  EXPECT_FALSE(block->needsActive());
  EXPECT_FLOAT_EQ(Received().GetFloat(a), 3.0f) << "the last writer's end activates";
  // One removal more than there were additions leaves the count at 0. A count of -1 would upset
  // the balance for the next writer.
  block->RemoveDelayActive();
  EXPECT_EQ(block->delayActiveCount(), 0);
}

// The engine block is filled without a renderer too. The activation has nowhere to push it but
// still counts as done, so needsActive does not stay set.
TEST_F(RendererMaterialPropertyBlockTest, WithoutARendererTheBlockKeepsItsValuesAndPushesNothing) {
  auto* alone = engine::GameObject::Create("alone")->AddComponent<RendererMaterialPropertyBlock>();
  alone->SetFloat(a, 1.0f, true);
  EXPECT_EQ(alone->RendererCache(), nullptr);
  EXPECT_FLOAT_EQ(alone->PropertyBlock().GetFloat(a), 1.0f);
  EXPECT_FALSE(alone->needsActive());
}

}  // namespace
