// What a widget cleaner destroys: generated objects of its own level, effect panels wherever they are,
// and nothing of a nested cleaner's subtree; and what a nested cleaner destroys of its own.
#include "ui/widgets_clean.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "ui/ui_effect_panel.h"
#include "widgets/ui_scene_fixture.h"

namespace Vesk {
namespace {

using widgets_testing::Child;

// Screen (cleaner) > Layout (listed) > Generated, Effect (listed, effect panel)
//                  > Inner (cleaner) > InnerLayout (listed by Inner) > InnerGenerated
//                  > Loose
class WidgetsCleanTest : public engine_testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    screen = engine::GameObject::Create("Screen");
    outer = screen->AddComponent<WidgetsClean>();
    engine::GameObject* layout = Child(screen, "Layout");
    Child(layout, "Generated");
    engine::GameObject* effect = Child(layout, "Effect");
    effect->AddComponent<UIEffectPanel>();
    engine::GameObject* innerObject = Child(screen, "Inner");
    inner = innerObject->AddComponent<WidgetsClean>();
    engine::GameObject* innerLayout = Child(innerObject, "InnerLayout");
    Child(innerLayout, "InnerGenerated")->SetActive(false);
    Child(screen, "Loose");
    outer->node_list = {layout->transform(), effect->transform()};
    inner->node_list = {innerLayout->transform()};
  }
  bool Alive(const std::string& path) const { return screen->transform()->Find(path) != nullptr; }

  engine::GameObject* screen = nullptr;
  WidgetsClean* outer = nullptr;
  WidgetsClean* inner = nullptr;
};

TEST_F(WidgetsCleanTest, TheOuterCleanKeepsListedObjectsAndNestedSubtrees) {
  outer->CleanWidget();
  Step();
  EXPECT_TRUE(Alive("Layout"));
  EXPECT_FALSE(Alive("Layout/Generated"));
  EXPECT_FALSE(Alive("Layout/Effect")) << "an effect panel goes even when listed";
  EXPECT_FALSE(Alive("Loose"));
  EXPECT_TRUE(Alive("Inner/InnerLayout/InnerGenerated"));
}

TEST_F(WidgetsCleanTest, ANestedCleanerCleansItsOwnLevel) {
  inner->CleanWidget();
  Step();
  EXPECT_TRUE(Alive("Inner/InnerLayout"));
  EXPECT_FALSE(Alive("Inner/InnerLayout/InnerGenerated")) << "inactive objects are cleaned too";
  EXPECT_TRUE(Alive("Loose"));
  EXPECT_TRUE(Alive("Layout/Effect"));
}

TEST_F(WidgetsCleanTest, AnEmptyListDestroysNothing) {
  outer->node_list.clear();
  outer->CleanWidget();
  Step();
  EXPECT_TRUE(Alive("Loose"));
  EXPECT_TRUE(Alive("Layout/Effect"));
}

}  // namespace
}  // namespace Vesk
