// A panel's added sort list: entries listed once and run in order right after the panel settles,
// over the list as it began, destroyed ones dropped; steady panels skip the entries that follow only
// them; and a panel's anchor camera.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_scene_fixture.h"

namespace sort_testing {

// Notes the panel queue it saw; may run an extra action once.
class Follower : public engine::Behaviour, public widgets::UISortable {
  ENGINE_OBJECT(Follower, engine::Behaviour)

 public:
  void UpdateSortUI() override {
    seen->push_back(name() + "@" + std::to_string(panel->startingRenderQueue()));
    if (once) std::exchange(once, nullptr)();
  }
  bool SortFollowsOnly(const widgets::UIPanel& listing) const override {
    return followsOnly && &listing == panel;
  }

  bool followsOnly = false;

  std::vector<std::string>* seen = nullptr;
  widgets::UIPanel* panel = nullptr;
  std::function<void()> once;
};

}  // namespace sort_testing

ENGINE_DEFINE_TYPE(sort_testing::Follower, "Test.SortFollower")

namespace widgets {
namespace {

using sort_testing::Follower;
using namespace widgets_testing;

class UIPanelSortTest : public UISceneTest {
 protected:
  Follower* Add(UIPanel* panel, const std::string& name) {
    auto* follower = Child(root, name)->AddComponent<Follower>();
    follower->seen = &seen;
    follower->panel = panel;
    return follower;
  }
  std::vector<std::string> seen;
};

TEST_F(UIPanelSortTest, EntriesAreListedOnceAndFollowTheirPanelsSettling) {
  UIPanel* first = AddPanel(root, "First", 0);
  UIPanel* second = AddPanel(root, "Second", 1);
  AddWidget<UIWidget>(first->gameObject(), "W", 0);
  Follower* a = Add(second, "a");
  Follower* b = Add(second, "b");
  second->addUISort(a);
  second->addUISort(b);
  second->addUISort(a);
  second->addUISort(root->transform());  // not a sortable component
  second->addUISort(nullptr);
  EXPECT_EQ(second->container().size(), 2u);
  EXPECT_FALSE(first->removeUISort(a));
  EXPECT_FALSE(first->removeUISort(nullptr));
  second->afterSettle = [&](UIPanel&) { seen.push_back("hook"); };
  Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"a@3000", "b@3000", "hook"}));

  // One entry removes the other and destroys itself: the pass runs over the list as it was.
  seen.clear();
  a->once = [&] {
    EXPECT_TRUE(second->removeUISort(b));
    engine::Object::DestroyImmediate(a->gameObject());
  };
  second->updateUISort();
  EXPECT_EQ(seen, (std::vector<std::string>{"a@3000", "b@3000"}));
  seen.clear();
  second->addUISort(b);
  second->updateUISort();
  EXPECT_EQ(seen, std::vector<std::string>{"b@3000"});
  EXPECT_EQ(second->container().size(), 1u) << "the destroyed entry is dropped";
}

TEST_F(UIPanelSortTest, ASteadyPanelSkipsTheEntriesThatFollowOnlyIt) {
  UIPanel* panel = AddPanel(root, "Panel", 0);
  UIPanel* other = AddPanel(root, "Other", 1);
  Follower* own = Add(panel, "own");
  own->followsOnly = true;
  Follower* watcher = Add(other, "watcher");
  watcher->followsOnly = true;  // but follows another panel than the one it is listed on
  panel->addUISort(own);
  panel->addUISort(watcher);
  Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"own@3000", "watcher@3000"}));
  const std::vector<std::vector<std::string>> expected = {
      {"watcher@3000"},                               // steady
      {"own@3000", "watcher@3000"},                   // an entry's settings changed
      {"watcher@3000"},                               // steady again
      {"own@3000", "watcher@3000"},                   // the panel's alpha changed
      {"watcher@3000", "own@3000", "watcher@3000"}};  // an entry changed the alpha
  const std::vector<std::function<void()>> changes = {
      [] {}, [&] { panel->MarkSortChanged(); }, [] {}, [&] { panel->set_alpha(0.5f); },
      [&] { watcher->once = [&] { panel->set_alpha(0.25f); }; }};
  for (size_t i = 0; i < changes.size(); ++i) {
    seen.clear();
    changes[i]();
    Step();
    EXPECT_EQ(seen, expected[i]) << i;
  }
}

TEST_F(UIPanelSortTest, TheAnchorCameraSeesThePanelsLayer) {
  UIPanel* panel = AddPanel(root, "Panel", 0);
  panel->gameObject()->set_layer(5);
  engine::Camera* ui = uiCamera->gameObject()->GetComponent<engine::Camera>();
  ui->cullingMask = 1 << 5;
  engine::Camera* world = Child(root, "World")->AddComponent<engine::Camera>();
  world->cullingMask = 1 << 5 | 1 << 8;
  EXPECT_EQ(panel->anchorCamera(), ui);
  ui->cullingMask = 1;
  EXPECT_EQ(panel->anchorCamera(), world) << "else any enabled camera that sees it";
  world->set_enabled(false);
  EXPECT_EQ(panel->anchorCamera(), nullptr);
}

}  // namespace
}  // namespace widgets
