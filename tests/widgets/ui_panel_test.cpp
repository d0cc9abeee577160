// Panels settling their draw calls and render queues as widgets change, and their clip regions.
#include "widgets/ui_panel.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/texture2d.h"
#include "widgets/ui_label.h"
#include "widgets/ui_scene_fixture.h"
#include "widgets/ui_sprite.h"
#include "widgets/ui_texture.h"

namespace widgets {
namespace {

using namespace widgets_testing;

// Tests compare draw calls as text, so the fixture gives readable names to materials that a draw
// call reports just as addresses. A material a test does not register prints as "default", so a
// test with its own atlas or font has to enter it in materials_ first.
class UIPanelTest : public widgets_testing::UISceneTest {
 protected:
  std::shared_ptr<engine::Texture2D> Texture(const std::string& name) {
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    // The key is the object's address, which is why textures_ keeps a reference: a texture freed
    // during a test could hand its address to another one and give that one its name.
    materials_[texture.get()] = name;
    textures_.push_back(texture);
    return texture;
  }
  UITexture* Textured(engine::GameObject* parent, const std::string& name, int32_t depth,
                      const std::shared_ptr<engine::Texture2D>& texture) {
    auto* widget = AddWidget<UITexture>(parent, name, depth);
    // Without a main texture the widget would take no part in the draw calls, as "NoTexture" shows
    // in a later test.
    widget->set_mainTexture(texture);
    return widget;
  }
  // "queue:material x count" per draw call; materials by the names the test gave them, the labels'
  // default font as "default".
  std::string DrawCalls(const UIPanel& panel) const {
    std::string text;
    for (const UIDrawCall& call : panel.drawCalls()) {
      // A failed lookup is a normal result here: labels that were given no font of their own take
      // this path.
      auto named = materials_.find(call.material);
      text += (text.empty() ? "" : " ") + std::to_string(call.renderQueue) + ":" +
              (named == materials_.end() ? "default" : named->second) + "x" +
              std::to_string(call.widgetCount);
    }
    return text;
  }

  std::map<const void*, std::string> materials_;
  std::vector<std::shared_ptr<engine::Texture2D>> textures_;
};

// One scene is changed step by step, so each expectation builds on the state before it. Two rules
// are under test: neighbours in depth order share a draw call when their material is equal, and a
// panel's queues start right after those the previous panel used.
TEST_F(UIPanelTest, DrawCallsAndRenderQueuesFollowDepthsMaterialsAlphasAndActivity) {
  UIPanel* upper = AddPanel(root, "Upper", 1);
  UIPanel* lower = AddPanel(root, "Lower", 0);
  UIPanel* twin = AddPanel(root, "Twin", 1);
  auto red = Texture("red");
  auto blue = Texture("blue");
  // Red, blue, red at depths 1, 2, 3 cannot merge because blue lies between the two reds. That
  // makes three calls, 3000 to 3002, and leaves 3003 for the next panel.
  UITexture* first = Textured(lower->gameObject(), "First", 1, red);
  UITexture* second = Textured(lower->gameObject(), "Second", 2, blue);
  Textured(lower->gameObject(), "Third", 3, red);
  Textured(upper->gameObject(), "Up", 0, blue);
  Textured(twin->gameObject(), "Twin", 0, blue);
  Step();
  EXPECT_EQ(DrawCalls(*lower), "3000:redx1 3001:bluex1 3002:redx1");
  EXPECT_EQ(DrawCalls(*upper), "3003:bluex1") << "depth orders the panels";
  EXPECT_EQ(DrawCalls(*twin), "3004:bluex1") << "equal depths go by creation";

  // Depth 5 moves blue past "Third", which makes the two red widgets neighbours: one call of two
  // widgets, then blue. Two queues are used, so the upper panel starts at 3000 + 2.
  second->set_depth(5);
  Step();
  EXPECT_EQ(DrawCalls(*lower), "3000:redx2 3001:bluex1");
  EXPECT_EQ(upper->startingRenderQueue(), 3002);

  // A fully transparent widget drops out of the draw calls altogether, which frees its queue for
  // the panels behind it in the order.
  second->set_alpha(0.0f);
  Step();
  EXPECT_EQ(DrawCalls(*lower), "3000:redx2");
  EXPECT_EQ(upper->startingRenderQueue(), 3001);

  // Hiding "First" while "Second" returns leaves the red "Third" at depth 3 and blue at depth 5,
  // so the red call remains with a count of one.
  first->gameObject()->SetActive(false);
  second->set_alpha(1.0f);
  Step();
  EXPECT_EQ(DrawCalls(*lower), "3000:redx1 3001:bluex1");

  lower->set_alpha(0.0f);
  Step();
  EXPECT_EQ(lower->drawCallCount(), 0);
  EXPECT_EQ(upper->startingRenderQueue(), 3000) << "a panel without draw calls takes no queue";

  // The alpha goes back to 1 first, so that the disabled state alone explains why the lower panel
  // takes no queue.
  lower->set_alpha(1.0f);
  lower->set_enabled(false);
  Step();
  EXPECT_EQ(upper->startingRenderQueue(), 3000) << "a disabled panel draws nothing";
}

TEST_F(UIPanelTest, OnlyWidgetsWithSomethingToShowDrawAndEachKindBringsItsMaterial) {
  UIPanel* panel = AddPanel(root, "Panel", 0);
  // The atlas has no texture, yet "Shown" is expected to draw: the atlas object itself serves as
  // the material key, not its texture.
  auto atlas = std::make_shared<UIAtlas>(nullptr, std::vector<UISpriteData>{{"ok", 0, 0, 8, 8}});
  auto font = std::make_shared<UIFont>("serif");
  materials_[atlas.get()] = "atlas";
  materials_[font.get()] = "serif";
  AddWidget<UIWidget>(panel->gameObject(), "Plain", 0);
  AddWidget<UISprite>(panel->gameObject(), "NoAtlas", 1)->set_spriteName("ok");
  auto* unknown = AddWidget<UISprite>(panel->gameObject(), "Unknown", 2);
  unknown->set_atlas(atlas);
  unknown->set_spriteName("missing");
  auto* shown = AddWidget<UISprite>(panel->gameObject(), "Shown", 3);
  shown->set_atlas(atlas);
  shown->set_spriteName("ok");
  AddWidget<UITexture>(panel->gameObject(), "NoTexture", 4);
  AddWidget<UILabel>(panel->gameObject(), "Empty", 5);
  // This text is nothing but markup, so no visible character is left and the label counts as
  // empty.
  AddWidget<UILabel>(panel->gameObject(), "Tags", 6)->set_text("[b][-]");
  AddWidget<UILabel>(panel->gameObject(), "Plain1", 7)->set_text("a");
  AddWidget<UILabel>(panel->gameObject(), "Plain2", 8)->set_text("b");
  auto* serif = AddWidget<UILabel>(panel->gameObject(), "Serif", 9);
  serif->set_text("c");
  serif->set_font(font);
  Step();
  // Four kinds of input remain from ten widgets: depth 3 with the atlas, depths 7 and 8 sharing
  // the default font, and depth 9 with its own font, which has to break the batch.
  EXPECT_EQ(DrawCalls(*panel), "3000:atlasx1 3001:defaultx2 3002:serifx1");
  EXPECT_EQ(unknown->spriteName(), "missing") << "an unknown name is kept";
}

TEST_F(UIPanelTest, PanelsRebuildOnlyWhenSomethingChangedAndRefreshRebuildsAtOnce) {
  UIPanel* outer = AddPanel(root, "Outer", 0);
  UIPanel* inner = AddPanel(outer->gameObject(), "Inner", 1);
  UITexture* widget = Textured(inner->gameObject(), "Widget", 0, Texture("t"));
  Step();
  // The first settle has an unspecified number of rebuilds, so the later checks count from these
  // baselines and not from zero.
  const int32_t outerBuilt = outer->rebuildCount();
  const int32_t innerBuilt = inner->rebuildCount();
  Step();
  Step();
  EXPECT_EQ(inner->rebuildCount(), innerBuilt) << "idle frames rebuild nothing";

  widget->set_depth(3);
  EXPECT_EQ(inner->rebuildCount(), innerBuilt) << "changes wait for the settle";
  // Refresh has to do the pending work at once and also clear the mark; otherwise the Step after
  // it would rebuild a second time.
  inner->Refresh();
  EXPECT_EQ(inner->rebuildCount(), innerBuilt + 1);
  Step();
  EXPECT_EQ(inner->rebuildCount(), innerBuilt + 1);

  // The inner panel is itself unchanged here. It still has to rebuild, because its widget's final
  // alpha is a product that includes the outer panel's 0.5.
  outer->set_alpha(0.5f);
  Step();
  EXPECT_EQ(inner->rebuildCount(), innerBuilt + 2) << "the outer alpha reaches the inner widgets";
  EXPECT_FLOAT_EQ(widget->finalAlpha(), 0.5f);
  EXPECT_EQ(outer->rebuildCount(), outerBuilt + 1);
  outer->set_alpha(0.0f);
  Step();
  EXPECT_EQ(inner->drawCallCount(), 0);
}

TEST_F(UIPanelTest, AWidgetFollowsItsNearestPanelAfterReparenting) {
  UIPanel* left = AddPanel(root, "Left", 0);
  UIPanel* right = AddPanel(root, "Right", 1);
  UITexture* widget = Textured(left->gameObject(), "Widget", 0, Texture("t"));
  Step();
  EXPECT_EQ(left->drawCallCount(), 1);
  // The new panel is asked for before the next Step, so the widget must notice the changed parent
  // by itself and not wait for a settle. After the Step the old panel must have let go of it.
  widget->transform()->SetParent(right->transform(), false);
  EXPECT_EQ(widget->panel(), right);
  Step();
  EXPECT_EQ(left->drawCallCount(), 0);
  EXPECT_EQ(right->drawnWidgets(), std::vector<UIWidget*>{widget});
}

TEST_F(UIPanelTest, AfterSettleRunsRightAfterEachPanelSettlesAndAFailureIsLogged) {
  UIPanel* first = AddPanel(root, "First", 0);
  UIPanel* second = AddPanel(root, "Second", 1);
  Textured(first->gameObject(), "A", 0, Texture("a"));
  Textured(first->gameObject(), "B", 1, Texture("b"));
  Step();
  // The change of depth reverses the order of the panels. "Second" holds no widgets and takes no
  // queue, so "First" starts at 3000 as well.
  second->depth = -1;
  std::vector<std::string> seen;
  first->afterSettle = [&](UIPanel& panel) {
    seen.push_back("first at " + std::to_string(panel.startingRenderQueue()) + " with " +
                   std::to_string(panel.drawCallCount()));
  };
  second->afterSettle = [&](UIPanel& panel) {
    seen.push_back("second at " + std::to_string(panel.startingRenderQueue()) + ", first still at " +
                   std::to_string(first->startingRenderQueue()));
    // The throwing hook belongs to the panel that settles first. The entry of "First" in the
    // expected list therefore proves that the exception did not stop the remaining panels.
    throw std::runtime_error("hook broke");
  };
  Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"second at 3000, first still at 3000", "first at 3000 with 2"}));
  EXPECT_TRUE(capture->Contains("hook broke"));
}

TEST_F(UIPanelTest, ClipRegionsOffsetsAndTheClipMovedCallback) {
  UIPanel* panel = AddPanel(root, "Panel", 0);
  EXPECT_EQ(panel->viewSize(), engine::Vector2(1920, 1080)) << "without clipping: the virtual screen";
  EXPECT_EQ(panel->finalClipRegion(), engine::Vector4(0, 0, 1920, 1080));
  panel->set_clipping(UIPanel::Clipping::SoftClip);
  // The region is given as centre x, centre y, width, height; the clip offset shifts the centre
  // and leaves the size alone.
  panel->set_baseClipRegion({10, 20, 200, 100});
  std::vector<std::string> moves;
  panel->onClipMove = [&](UIPanel&) { moves.push_back("first"); };
  panel->onClipMove = [&](UIPanel& moved) {
    moves.push_back(std::to_string(int(moved.clipOffset().x)) + "," +
                    std::to_string(int(moved.clipOffset().y)));
  };
  panel->set_clipOffset({5, -5});
  // Setting the same offset again must stay silent, which is why one entry is expected after two
  // calls.
  panel->set_clipOffset({5, -5});
  EXPECT_EQ(moves, std::vector<std::string>{"5,-5"}) << "replaced callback, once per change";
  // The centre is (10 + 5, 20 - 5) = (15, 15).
  EXPECT_EQ(panel->finalClipRegion(), engine::Vector4(15, 15, 200, 100));
  EXPECT_EQ(panel->viewSize(), engine::Vector2(200, 100));
  // Corner 0 is the lower left and corner 2 the upper right. From the centre (15, 15) with half
  // sizes 100 and 50 they are (-85, -35) and (115, 65), brought to world units by the root's pixel
  // scale.
  const auto corners = panel->worldCorners();
  const float scale = UIRoot::pixelScale();
  EXPECT_EQ(corners[0], engine::Vector3(-85 * scale, -35 * scale, 0));
  EXPECT_EQ(corners[2], engine::Vector3(115 * scale, 65 * scale, 0));
}

}  // namespace
}  // namespace widgets
