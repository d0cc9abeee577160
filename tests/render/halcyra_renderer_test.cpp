// The renderer wrapper: keyword sets, shared material variants, render-effect managers and effects,
// custom-bounds registration and the sphere test.
#include "render/halcyra_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/render/frame_log.h"
#include "engine/render/render_fixture.h"
#include "render/material_variant_cache.h"
#include "render/render_effect.h"
#include "render/render_effect_manager.h"
#include "render/sphere_bounds.h"

namespace {

using engine::Material;
using Halcyra::HalcyraRenderer;
using Halcyra::MaterialVariantCache;
using Halcyra::RenderEffect;
using Halcyra::RenderEffectManager;
using Halcyra::ShaderKeywords;

// Checks how a renderer turns its source materials into shared variants, and how managers and
// effects add keywords on the way. Preparing happens when a wrapper wakes and again in
// OnWillRenderObject, which the tests call directly or reach by drawing a frame. KeywordManager
// and BitEffect write each callback into this journal, so a test can compare the exact order of
// calls. The journal and the manager pointer below are shared by the whole file, so SetUp clears
// the one and TearDown resets the other.
std::vector<std::string> journal;

// Notes every step and sets, for each effect, the keyword bit the effect names.
class KeywordManager : public RenderEffectManager {
 protected:
  void SetupRendererStart(HalcyraRenderer& renderer, ShaderKeywords&,
                          std::optional<engine::MaterialPropertyBlock>&) override {
    journal.push_back("start " + renderer.name());
  }
  // Only declared here, because the body reads a member of BitEffect, which is defined further
  // down.
  void SetupRendererEffect(HalcyraRenderer&, RenderEffect& effect, ShaderKeywords& keywords,
                           std::optional<engine::MaterialPropertyBlock>& block) override;
  void SetupRendererEnd(HalcyraRenderer& renderer, ShaderKeywords&,
                        std::optional<engine::MaterialPropertyBlock>&) override {
    journal.push_back("end " + renderer.name());
  }
};

// Does not own the manager; the fixture's keywordManager does. While it is null, effects find no
// manager to join.
KeywordManager* manager = nullptr;

// Takes effect on the renderers its predicate accepts and sets its keyword bit there.
class BitEffect : public RenderEffect {
  ENGINE_OBJECT(BitEffect, RenderEffect)

 public:
  int bit = 0;
  bool isStatic = false;
  // Accepts every renderer unless a test replaces it, even after the effect has been registered.
  std::function<bool(HalcyraRenderer&)> accepts = [](HalcyraRenderer&) { return true; };

  bool IsStatic() const override { return isStatic; }
  RenderEffectManager* EffectManager() const override { return manager; }
  bool IsTakeEffect(HalcyraRenderer& renderer) override {
    // Noted before the predicate is asked, so the journal also shows effects that refuse a
    // renderer.
    journal.push_back("asked " + name() + " for " + renderer.name());
    return accepts(renderer);
  }
};

void KeywordManager::SetupRendererEffect(HalcyraRenderer& renderer, RenderEffect& effect,
                                         ShaderKeywords& keywords,
                                         std::optional<engine::MaterialPropertyBlock>& block) {
  journal.push_back("effect " + effect.name() + " on " + renderer.name());
  // The cast holds because the effects that join this manager are all made by MakeEffect as
  // BitEffect.
  keywords.SetKeyword(static_cast<BitEffect&>(effect).bit);
  // The block is made by the first effect that applies and reused by later ones, so a renderer
  // that no effect touches gets none from here.
  if (!block) block.emplace();
  block->SetFloat("_Effects", 1.0f);
}

}  // namespace

ENGINE_DEFINE_TYPE(BitEffect, "Testing.BitEffect")

namespace {

class HalcyraRendererTest : public engine_testing::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    journal.clear();
  }
  void TearDown() override {
    // One test turns play mode off and could stop early, so it is turned on again here for the
    // tests that follow.
    engine::Application::set_isPlaying(true);
    RenderTest::TearDown();
    // The manager is freed only after the base tear-down, so effects that go away there can still
    // leave its lists. The global is cleared afterwards so that it does not dangle into the next
    // test.
    keywordManager.reset();
    manager = nullptr;
  }
  // Makes the manager that every renderer of the test meets.
  KeywordManager& UseManager() {
    // Call this before making effects, since they look the manager up when they are enabled.
    keywordManager = std::make_unique<KeywordManager>();
    manager = keywordManager.get();
    return *keywordManager;
  }
  // A mesh renderer with a HalcyraRenderer over the given sources.
  static HalcyraRenderer* MakeWrapped(const std::string& name, std::vector<std::shared_ptr<Material>> sources,
                                      int queue = -1, int keywordBit = -1) {
    engine::GameObject* object = engine::GameObject::Create(name);
    // Kept inactive until sources, queue and keyword are set, because the wrapper prepares its
    // variants as soon as it wakes. A negative queue keeps that of the source, and a negative
    // keywordBit sets no keyword.
    object->SetActive(false);
    object->AddComponent<engine::MeshRenderer>();
    auto* wrapper = object->AddComponent<HalcyraRenderer>();
    wrapper->set_Materials(std::move(sources));
    wrapper->renderQueue = queue;
    if (keywordBit >= 0) wrapper->SetKeyword(keywordBit);
    object->SetActive(true);
    return wrapper;
  }
  static BitEffect* MakeEffect(const std::string& name, int bit, bool isStatic) {
    engine::GameObject* object = engine::GameObject::Create(name);
    // The manager picks the static or dynamic list when the effect is enabled, so bit and isStatic
    // have to be set before that.
    object->SetActive(false);
    auto* effect = object->AddComponent<BitEffect>();
    effect->bit = bit;
    effect->isStatic = isStatic;
    object->SetActive(true);
    return effect;
  }

  std::unique_ptr<KeywordManager> keywordManager;
};

TEST_F(HalcyraRendererTest, KeywordSetsAreBitsWithNamesPerIndex) {
  ShaderKeywords set;
  set.SetKeyword(5);
  set.SetKeyword(0);
  // Toggled twice, so bit 7 ends up off again and must not appear in the enumeration.
  set.ToggleKeyword(7);
  set.ToggleKeyword(7);
  // An index out of range is reported but still acts, on its low five bits: 33 & 31 is 1.
  set.SetKeyword(33);
  EXPECT_TRUE(capture->Contains("Assertion failed: shader keyword index 33 is outside 0 to 31"));
  EXPECT_TRUE(set.HasKeyword(1)) << "33 acts on 33 & 31";
  set.UnsetKeyword(1);
  std::vector<int> indices;
  // The enumerator starts before the first set bit, so MoveNext has to come before Current, also
  // after Reset.
  ShaderKeywords::Enumerator walk = set.GetEnumerator();
  while (walk.MoveNext()) indices.push_back(walk.Current());
  EXPECT_EQ(indices, (std::vector<int>{0, 5}));
  walk.Reset();
  ASSERT_TRUE(walk.MoveNext());
  EXPECT_EQ(walk.Current(), 0);

  ShaderKeywords other;
  other.SetKeyword(31);
  other.Merge(set);
  // The hash is the bit set itself: bit 31 gives 0x80000000, and bits 5 and 0 merged from the
  // other set add 0x21.
  EXPECT_EQ(other.GetHashCode(), static_cast<int>(0x80000021u));
  EXPECT_FALSE(other.Equals(set));
  // Cleared so that the next message can only come from HasKeyword. Asking for index 0 is
  // reported, though setting it was accepted, and the answer is still right.
  capture->Clear();
  EXPECT_TRUE(set.HasKeyword(0));
  EXPECT_TRUE(capture->Contains("Assertion failed: shader keyword index 0 is outside 1 to 31"));

  // Index 40 is past the last bit, so no name can be read back for it.
  ShaderKeywords::SetKeywordName(40, "NEVER");
  EXPECT_FALSE(ShaderKeywords::GetKeywordName(40));
  ShaderKeywords::SetKeywordName(3, "VTL_TOP_LIGHT_ON");
  EXPECT_EQ(*ShaderKeywords::GetKeywordName(3), "VTL_TOP_LIGHT_ON");
}

TEST_F(HalcyraRendererTest, RenderersOfOneSourceQueueAndKeywordSetShareOneVariant) {
  ShaderKeywords::SetKeywordName(0, "VTL_EMISSION_ON");
  ShaderKeywords::SetKeywordName(5, "VTL_SPECULAR_ON");
  auto stone = MakeMaterial("stone", 2000);
  HalcyraRenderer* first = MakeWrapped("first", {stone, nullptr}, 2450, 0);
  HalcyraRenderer* second = MakeWrapped("second", {stone, nullptr}, 2450, 0);
  HalcyraRenderer* plain = MakeWrapped("plain", {stone, nullptr});
  // Set after the wrapper woke, so the variant it holds still has bit 0 alone. Drawing the frame
  // prepares it again with both keywords, which takes it away from the variant it shared with
  // first.
  second->SetKeyword(5);
  MakeCamera("eye");

  Step();
  const auto& shared = first->ZorinRenderer()->sharedMaterials();
  ASSERT_EQ(shared.size(), 2u);
  // A null source keeps its slot, so the indices of sources and variants still match.
  EXPECT_EQ(shared[1], nullptr);
  std::shared_ptr<Material> variant = shared[0];
  EXPECT_NE(variant, stone);
  EXPECT_EQ(variant->renderQueue(), 2450);
  EXPECT_EQ(variant->shaderKeywords(), std::vector<std::string>{"VTL_EMISSION_ON"});
  EXPECT_EQ(variant->hideFlags(), engine::HideFlags::DontSave);
  EXPECT_TRUE(stone->shaderKeywords().empty()) << "the source stays as it was";
  EXPECT_EQ(second->ZorinRenderer()->sharedMaterial()->shaderKeywords(),
            (std::vector<std::string>{"VTL_EMISSION_ON", "VTL_SPECULAR_ON"}))
      << "prepared again as the camera drew it";
  EXPECT_EQ(plain->ZorinRenderer()->sharedMaterial()->renderQueue(), 2000) << "-1 keeps the source's queue";
  const engine::FrameLog::Draw& drawn = engine::FrameLog::draws().at(0);
  EXPECT_EQ(drawn.renderer.get(), plain->ZorinRenderer()) << "queue 2000 before 2450";
  EXPECT_EQ(engine::FrameLog::draws().at(1).materials.at(0).material, variant);

  // Has the same source, queue and keyword set as first, so it finds that variant in the cache
  // without another frame.
  HalcyraRenderer* third = MakeWrapped("third", {stone, nullptr}, 2450, 0);
  EXPECT_EQ(third->ZorinRenderer()->sharedMaterial(), variant) << "prepared when it wakes, from the cache";
}

TEST_F(HalcyraRendererTest, ADestroyedVariantIsMadeAgainAndTheVariantArrayIsReused) {
  auto stone = MakeMaterial("stone");
  HalcyraRenderer* wrapper = MakeWrapped("rock", {stone});
  // The address shows later whether the array was reused or replaced.
  std::vector<std::shared_ptr<Material>>* array = &wrapper->GetVariantMaterials();
  // Holding the pointer keeps the old variant's memory in use, so a new variant can't land on the
  // same address and pass for the old one.
  std::shared_ptr<Material> variant = wrapper->ZorinRenderer()->sharedMaterial();
  const std::size_t cached = MaterialVariantCache::Instance().size();
  engine::Object::DestroyImmediate(variant.get());
  // Preparing has to notice that the cached variant is destroyed. It replaces it under the same
  // entry, so the cache size stays the same.
  wrapper->OnWillRenderObject();
  std::shared_ptr<Material> again = wrapper->ZorinRenderer()->sharedMaterial();
  EXPECT_NE(again, variant);
  EXPECT_FALSE(again->destroyed());
  EXPECT_EQ(MaterialVariantCache::Instance().size(), cached);
  EXPECT_EQ(&wrapper->GetVariantMaterials(), array);

  wrapper->set_Materials({stone, stone});
  wrapper->OnWillRenderObject();
  EXPECT_EQ(wrapper->ZorinRenderer()->sharedMaterials().size(), 2u) << "a new length, a new array";
  // With no sources left the renderer keeps its two variants from the step before.
  wrapper->set_Materials({});
  wrapper->OnWillRenderObject();
  EXPECT_EQ(wrapper->ZorinRenderer()->sharedMaterials().size(), 2u) << "without sources nothing changes";
}

TEST_F(HalcyraRendererTest, ManagersApplyStaticEffectsFromACacheAndDynamicOnesEveryTime) {
  KeywordManager& keywordManager = UseManager();
  ShaderKeywords::SetKeywordName(1, "STATIC_FX");
  ShaderKeywords::SetKeywordName(2, "DYNAMIC_FX");
  BitEffect* statics = MakeEffect("statics", 1, true);
  MakeEffect("dynamics", 2, false);
  ASSERT_EQ(keywordManager.StaticEffects().size(), 1u);
  ASSERT_EQ(keywordManager.DynamicEffects().size(), 1u);
  auto stone = MakeMaterial("stone");
  journal.clear();
  HalcyraRenderer* wall = MakeWrapped("wall", {stone});
  // Switched on only after the wrapper woke, so the pass below is the first that treats the wall
  // as static.
  wall->isStatic = true;
  journal.clear();

  wall->OnWillRenderObject();
  // The start call comes first, then static effects before dynamic ones, then the end call. Each
  // effect is asked before it is applied.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"start wall", "asked statics for wall", "effect statics on wall",
                                      "asked dynamics for wall", "effect dynamics on wall", "end wall"}));
  std::shared_ptr<Material> variant = wall->ZorinRenderer()->sharedMaterial();
  // The names are not in bit order: DYNAMIC_FX belongs to bit 2 and STATIC_FX to bit 1.
  EXPECT_EQ(variant->shaderKeywords(), (std::vector<std::string>{"DYNAMIC_FX", "STATIC_FX"}));
  EXPECT_TRUE(wall->ZorinRenderer()->HasPropertyBlock()) << "a manager made a block; the renderer got it";
  // Effects work on a copy of the keyword set. If they wrote to the renderer's own set, an effect
  // that later refuses would leave its bit behind.
  EXPECT_FALSE(wall->Keywords().HasKeyword(1)) << "the renderer's own set stays";

  journal.clear();
  // The cache remembers which static effects to ask, not their answers, so a changed predicate
  // counts on the next pass.
  statics->accepts = [](HalcyraRenderer&) { return false; };
  wall->OnWillRenderObject();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"start wall", "asked statics for wall", "asked dynamics for wall",
                                      "effect dynamics on wall", "end wall"}))
      << "the cached static effect is asked again";

  // Joins the static list after the wall's entry was made, so this wall never asks it.
  MakeEffect("late", 3, true);
  journal.clear();
  wall->OnWillRenderObject();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "asked late for wall"), 0)
      << "the cache is never refreshed";

  EXPECT_EQ(keywordManager.cachedRendererCount(), 1u);
  engine::Object::DestroyImmediate(wall->gameObject());
  EXPECT_EQ(keywordManager.cachedRendererCount(), 0u) << "a renderer that goes away takes its entry along";
}

TEST_F(HalcyraRendererTest, AnEffectLeavesTheListThatHoldsItWhateverItSaysLater) {
  UseManager();
  engine::Application::set_isPlaying(false);
  BitEffect* effect = MakeEffect("editor", 4, true);
  EXPECT_EQ(keywordManager->DynamicEffects().size(), 1u)
      << "static effects join the dynamic list outside play mode";
  // Play mode changes while the effect is still in the dynamic list. Leaving must go by the list
  // that holds it, because choosing a list afresh would now point to the static one and leave a
  // stale entry.
  engine::Application::set_isPlaying(true);
  effect->set_enabled(false);
  EXPECT_TRUE(keywordManager->DynamicEffects().empty());
  EXPECT_TRUE(keywordManager->StaticEffects().empty());
  EXPECT_FALSE(effect->isRegistered());
  // Enabling chooses again, and in play mode a static effect goes to the static list.
  effect->set_enabled(true);
  EXPECT_EQ(keywordManager->StaticEffects().size(), 1u);
  engine::Object::DestroyImmediate(effect->gameObject());
  EXPECT_TRUE(keywordManager->StaticEffects().empty());

  BitEffect* orphan = MakeEffect("orphan", 1, false);
  ASSERT_TRUE(orphan->isRegistered());
  // The manager goes while an effect is still registered. It has to detach the effect, or
  // destroying the orphan below would reach into freed memory.
  keywordManager.reset();
  manager = nullptr;
  EXPECT_FALSE(orphan->isRegistered()) << "a manager that goes first lets go of its effects";
  engine::Object::DestroyImmediate(orphan->gameObject());
}

TEST_F(HalcyraRendererTest, CustomBoundsRegisterWithTheCullingManagerWhileEnabled) {
  auto& culling = Halcyra::CullingManager::Instance();
  // The culling manager is shared by the whole process, so the counts are compared with this
  // starting size.
  const std::size_t before = culling.Renderers().size();
  HalcyraRenderer* wrapper = MakeWrapped("tree", {MakeMaterial("tree")});
  EXPECT_FALSE(wrapper->CustomBounds());
  wrapper->SetCustomBounds({engine::Bounds({0, 0, 0}, {1, 1, 1})});
  EXPECT_EQ(culling.Renderers().size(), before + 1);
  EXPECT_EQ(culling.Renderers().back(), wrapper);
  wrapper->SetCustomBounds({});
  EXPECT_EQ(culling.Renderers().size(), before + 1) << "registered once";
  // Disabling ends the registration but keeps the bounds, so enabling registers again without
  // another SetCustomBounds.
  wrapper->set_enabled(false);
  EXPECT_EQ(culling.Renderers().size(), before);
  wrapper->set_enabled(true);
  EXPECT_TRUE(wrapper->isCullingRegistered());
  // Drops the bounds as well as the registration, which is why the next disable and enable
  // registers nothing.
  wrapper->ClearCustomBounds();
  EXPECT_FALSE(wrapper->isCullingRegistered());
  EXPECT_FALSE(wrapper->CustomBounds());
  wrapper->set_enabled(false);
  wrapper->set_enabled(true);
  EXPECT_FALSE(wrapper->isCullingRegistered()) << "no bounds, no registration";
  wrapper->SetCustomBounds({engine::Bounds()});
  // Destroyed while registered: the wrapper has to take itself off the list, which holds plain
  // pointers.
  engine::Object::DestroyImmediate(wrapper->gameObject());
  EXPECT_EQ(culling.Renderers().size(), before);
}

TEST_F(HalcyraRendererTest, SpheresThatTouchIntersect) {
  Halcyra::SphereBounds a({0, 0, 0}, 1.0f);
  // The centres are 3 apart and the radii add up to 1 + 2 = 3, so touching counts. A shift of 0.1
  // in y makes the distance about 3.002, just too far.
  EXPECT_TRUE(a.Intersects(Halcyra::SphereBounds({3, 0, 0}, 2.0f)));
  EXPECT_FALSE(a.Intersects(Halcyra::SphereBounds({3, 0.1f, 0}, 2.0f)));
  EXPECT_EQ(a.Radius(), 1.0f);
}

}  // namespace
