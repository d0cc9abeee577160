// A message list that lacks its panel, table or scroll view logs one error when it wakes and then
// does nothing.
#include "ui/ui_down_up_view.h"

#include <gtest/gtest.h>

#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_widget.h"

namespace {

TEST(UIDownUpViewPieces, AListMissingAPieceLogsOnceAndIgnoresItems) {
  struct Case {
    bool panel, table, scroll;
  };
  // Each case leaves out exactly one of the three pieces, so each missing piece is shown to be
  // enough to switch the list off.
  for (const Case c : {Case{false, true, true}, Case{true, false, true}, Case{true, true, false}}) {
    // The engine and the console are shared by the whole process. Resetting first and taking a new
    // sink per case lets each count start from zero.
    engine::Engine::Instance().Reset();
    auto capture = std::make_shared<engine::CaptureSink>();
    engine::Console::Instance().AddSink(capture);
    engine::GameObject* list = engine::GameObject::Create("List");
    if (c.panel) list->AddComponent<widgets::UIPanel>();
    if (c.scroll) list->AddComponent<widgets::UIScrollView>();
    engine::GameObject* table = engine::GameObject::Create("Table");
    table->transform()->SetParent(list->transform(), false);
    if (c.table) table->AddComponent<widgets::UITable>();
    // The view is added last, because it looks for its pieces when it wakes and those added later
    // would be missed.
    auto* view = list->AddComponent<Vesk::UIDownUpView>();
    engine::GameObject* item = engine::GameObject::Create("Item");
    item->transform()->SetParent(table->transform(), false);
    item->AddComponent<widgets::UIWidget>();
    view->AddItem(item->transform());
    // The frame runs after AddItem, so the count of one also covers the item call and an update.
    engine::Engine::Instance().Step(0.02);
    EXPECT_EQ(capture->messages(engine::LogType::Error).size(), 1u) << c.panel << c.table << c.scroll;
    EXPECT_EQ(view->itemCount(), 0u);
    EXPECT_EQ(item->transform()->localPosition().y, 0.0f) << "the item is left where it is";
    // Without this the console would go on writing later cases into this sink as well.
    engine::Console::Instance().RemoveSink(capture);
  }
  engine::Engine::Instance().Reset();
}

}  // namespace
