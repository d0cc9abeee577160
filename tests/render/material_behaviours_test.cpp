// The small components that change their object's own materials, and Delay's late showing.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/texture2d.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/render_fixture.h"
#include "render/delay.h"
#include "render/fixed_uv.h"
#include "render/icon_render.h"
#include "render/scroll_uv.h"

namespace {

using engine::GameObject;
using engine::Vector2;

class MaterialBehavioursTest : public engine_testing::RenderTest {
 protected:
  // A rendered object with two shared materials and the component T added while it is inactive.
  template <class T>
  T* OnRendered(const char* name, bool withRenderer = true) {
    // The object is returned inactive, so a test can set the component's fields before the first
    // activation and must then activate the object itself. Without a renderer the two materials
    // are not attached to anything.
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    if (withRenderer) {
      object->AddComponent<engine::MeshRenderer>()->set_sharedMaterials({first, second});
    }
    return object->AddComponent<T>();
  }

  // The fixture keeps its own pointers to the shared materials, so a test can still compare them
  // after a component has put a copy into the renderer.
  std::shared_ptr<engine::Material> first = MakeMaterial("first");
  std::shared_ptr<engine::Material> second = MakeMaterial("second");
};

TEST_F(MaterialBehavioursTest, FixedUvWritesOnlyWhatDiffersFromTheDefaultsIntoAnOwnCopy) {
  auto* fixed = OnRendered<FixedUv>("banner");
  // Index 1 picks the second material. The offset keeps its default, so just the tiling is there
  // to write.
  fixed->materialIndex = 1;
  fixed->uvTiling = {2, 1};
  fixed->gameObject()->SetActive(true);
  Step();
  auto* renderer = fixed->GetComponent<engine::Renderer>();
  // Read after the Step, since by then the renderer's list holds the copy in place of the shared
  // material.
  std::shared_ptr<engine::Material> own = renderer->sharedMaterials()[1];
  EXPECT_NE(own, second) << "the shared materials stay untouched";
  EXPECT_EQ(own->mainTextureScale(), Vector2(2, 1));
  EXPECT_EQ(own->mainTextureOffset(), Vector2(0, 0));
  EXPECT_EQ(second->mainTextureScale(), Vector2(1, 1));
}

TEST_F(MaterialBehavioursTest, ScrollUvAddsUpItsOffsetsWithoutWrapping) {
  auto* scroll = OnRendered<ScrollUv>("river");
  // Each entry pairs a texture name with a speed in units per second.
  scroll->_uvScrolls = {{"_MainTex", {0.1f, 0}}, {"_Detail", {0, -0.5f}}};
  scroll->gameObject()->SetActive(true);
  // 400 frames of 0.025 s make 10 s: 0.1 x 10 = 1 for _MainTex and -0.5 x 10 = -5 for _Detail. The
  // sums build up rounding errors, hence the tolerance.
  for (int frame = 0; frame < 400; ++frame) Step(0.025);
  std::shared_ptr<engine::Material> own = scroll->targetMaterial();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own, scroll->GetComponent<engine::Renderer>()->sharedMaterials()[0]);
  EXPECT_NEAR(own->mainTextureOffset().x, 1.0f, 1e-3f) << "ten seconds at 0.1 a second, not wrapped to 0";
  EXPECT_NEAR(own->GetTextureOffset("_Detail").y, -5.0f, 1e-3f);
}

TEST_F(MaterialBehavioursTest, WithoutARendererOrWithAnIndexPastItsMaterialsTheyLogOnceAndDoNothing) {
  auto* lost = OnRendered<ScrollUv>("no renderer", false);
  lost->_uvScrolls = {{"_MainTex", {1, 0}}};
  lost->gameObject()->SetActive(true);
  auto* past = OnRendered<FixedUv>("past");
  // With two materials the valid indices are 0 and 1, so 2 is the first one outside. The offset
  // differs from its default, so there would be something to write.
  past->materialIndex = 2;
  past->uvOffset = {0.5f, 0};
  past->gameObject()->SetActive(true);
  Step();
  // The second frame shows that the message is not repeated. The list is compared whole and in
  // order, so ScrollUv, activated first, must log first.
  Step();
  EXPECT_EQ(
      capture->messages(engine::LogType::Error),
      (std::vector<std::string>{"ScrollUv on no renderer: the object has no renderer",
                                "FixedUv on past: materialIndex=2 is outside the renderer's 2 materials"}));
  EXPECT_EQ(lost->targetMaterial(), nullptr);
}

TEST_F(MaterialBehavioursTest, IconRenderShowsTheIconOnItsOwnMaterialOnly) {
  auto* icon = OnRendered<Vesk::IconRender>("icon");
  icon->gameObject()->SetActive(true);
  auto texture = std::make_shared<engine::Texture2D>(2, 2);
  icon->SetIcon(texture);
  ASSERT_NE(icon->iconMaterial(), nullptr);
  EXPECT_EQ(icon->iconMaterial()->mainTexture(), texture);
  EXPECT_EQ(icon->iconRenderer()->sharedMaterial(), icon->iconMaterial());
  // The icon goes into the copy; the shared material still has no texture.
  EXPECT_EQ(first->mainTexture(), nullptr);

  auto* bare = OnRendered<Vesk::IconRender>("bare", false);
  bare->gameObject()->SetActive(true);
  // Without a renderer SetIcon leaves the component without a material instead of failing.
  bare->SetIcon(texture);
  EXPECT_EQ(bare->iconMaterial(), nullptr);
}

TEST_F(MaterialBehavioursTest, DelayShowsItsObjectDelayTimeAfterEachActivation) {
  GameObject* object = GameObject::Create("late");
  object->SetActive(false);
  auto* delay = object->AddComponent<Delay>();
  delay->delayTime = 2.0f;
  // Steps half-second frames up to the given time. The margin of 1e-6 keeps a clock that rounding
  // left just short of the goal from running one frame too far.
  auto at = [&](double until) {
    while (engine::Time::time() < until - 1e-6) Step(0.5);
  };
  object->SetActive(true);
  EXPECT_FALSE(object->activeSelf()) << "hidden by its own activation";
  EXPECT_TRUE(delay->takeEffect);
  at(1.5);
  EXPECT_FALSE(object->activeSelf());
  at(2.0);
  EXPECT_TRUE(object->activeSelf());
  at(5.0);
  // The object is visible by now and must be switched off first, or the next call would not be a
  // new activation. The wait starts over at 5 s, so it ends at 5 + 2 = 7 s.
  object->SetActive(false);
  object->SetActive(true);
  at(6.5);
  EXPECT_FALSE(object->activeSelf());
  at(7.0);
  EXPECT_TRUE(object->activeSelf());

  object->SetActive(false);
  object->SetActive(true);
  EXPECT_FALSE(object->activeSelf());
  // This call comes while the wait is running and finds the object hidden, so it counts as an
  // activation from outside and ends the wait.
  object->SetActive(true);
  EXPECT_TRUE(object->activeSelf()) << "activated from outside during the wait: shown at once";
}

}  // namespace
