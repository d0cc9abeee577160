// An effect panel's queue arithmetic at the ends of the 32-bit range, and its registration moving with
// its panel once started.
#include "ui/ui_effect_panel.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"

namespace {

using Limits = std::numeric_limits<std::int32_t>;

class UIEffectPanelTest : public engine_testing::EngineTest {
 protected:
  widgets::UIPanel* Panel(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<widgets::UIPanel>();
  }
};

TEST_F(UIEffectPanelTest, QueueSumsSaturateAtThe32BitTop) {
  widgets::UIPanel* panel = Panel("Panel");
  auto* effect = engine::GameObject::Create("Effect")->AddComponent<UIEffectPanel>();
  // The offset alone already fills the range, so whatever the panel's queue adds must be clamped
  // rather than wrap to a negative number.
  effect->m_RenderQueueOffset = Limits::max();
  EXPECT_EQ(effect->ComputeRenderQueue(*panel), Limits::max());
  effect->m_RenderQueueOffset = Limits::min();
  effect->m_LayerType = UIEffectPanel::Type::Below;
  effect->AddQueue = false;
  // The result, -2147480651, fits in 32 bits, but the lowest offset minus 1 does not. Clamping
  // after each step would lose that 1 and end at the minimum plus 2998, so only the final sum may
  // be clamped.
  EXPECT_EQ(effect->ComputeRenderQueue(*panel), Limits::min() + 3000 - 1 - 2) << "no wrap on the way";
}

TEST_F(UIEffectPanelTest, BeforeStartSetPanelOnlyFollowsAfterwardsItMovesTheRegistration) {
  widgets::UIPanel* first = Panel("First");
  widgets::UIPanel* second = Panel("Second");
  auto* effect = engine::GameObject::Create("Effect")->AddComponent<UIEffectPanel>();
  effect->SetPanel(first);
  EXPECT_TRUE(first->container().empty()) << "registered when it starts";
  // The first step starts the effect, and only then does it enter itself with the panel it was
  // given.
  Step();
  ASSERT_EQ(first->container().size(), 1u);
  effect->SetPanel(second);
  // From here on SetPanel acts at once: the effect has left the first panel and joined the second
  // without another step.
  EXPECT_TRUE(first->container().empty());
  EXPECT_EQ(second->container().size(), 1u);
  // Immediate destruction needs no frame, so the panel's list must already be empty on the next
  // line.
  engine::Object::DestroyImmediate(effect->gameObject());
  EXPECT_TRUE(second->container().empty()) << "unregistered when destroyed";
}

}  // namespace
