// test-labels: threads
// The diagnostics log console: capture through the engine console (also from another thread),
// trimming, the filter and its snapshot, "Clear", and the rows of the tab "Log".
#include "foundation/diagnostics_console.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/console.h"
#include "engine/gui/gui_recorder.h"
#include "foundation/foundation_fixture.h"
#include "foundation/log_item.h"
#include "support/gui_probe.h"

namespace {

using engine::GUICommandKind;
using engine::LogType;
using Halcyra::DiagnosticsConsole;

class DiagnosticsConsoleTest : public foundation_testing::FoundationTest {
 protected:
  // The recorder is one instance shared by all tests, so what an earlier test left in it is
  // dropped before the first pass. Initialize() comes before any test writes a message, since the
  // tests expect the very first one to be captured.
  void SetUp() override {
    FoundationTest::SetUp();
    engine::GUIRecorder::Instance().Reset();
    console->Initialize();
  }

  const engine::GUIRecord& DrawTab() {
    return gui_testing::RunGuiPass([this] { console->DrawTab(); });
  }
  // The message parts of the rows the tab shows, in order.
  std::vector<std::string> ShownMessages() {
    std::vector<std::string> messages;
    for (const engine::GUICommand* label : DrawTab().All(GUICommandKind::Label)) {
      // A row reads as time, " | ", message. The cut is made at the first separator, whose three
      // characters are skipped, so a message may itself contain a bar. Labels without a separator,
      // such as the count, are left out.
      const size_t bar = label->content.text.find(" | ");
      if (bar != std::string::npos) messages.push_back(label->content.text.substr(bar + 3));
    }
    return messages;
  }
  // The count has two forms, "Find N matching logs" while a filter is in force and "Total N logs"
  // otherwise. An empty result means that neither label was drawn.
  std::string CountLabel() {
    for (const engine::GUICommand* label : DrawTab().All(GUICommandKind::Label)) {
      const std::string& text = label->content.text;
      if (text.starts_with("Find ") || text.starts_with("Total ")) return text;
    }
    return {};
  }
  // Needs two passes: the first lays the tab out so that the action can take a control's id from
  // its record, and the second handles the queued action. When it returns, the console's state has
  // already changed.
  void Act(const std::function<engine::GUIAction(const engine::GUIRecord&)>& action) {
    engine::GUIRecorder::Instance().Queue(action(DrawTab()));
    DrawTab();
  }
  void SetFilter(const std::string& text) {
    Act([&](const engine::GUIRecord& r) {
      return engine::GUIAction::SetText(r.All(GUICommandKind::TextField)[0]->id, text);
    });
  }
  void PressToggle(const std::string& caption) {
    Act([&](const engine::GUIRecord& r) {
      return engine::GUIAction::Press(r.Find(GUICommandKind::Toggle, caption)->id);
    });
  }
  void PressClear() {
    Act([](const engine::GUIRecord& r) {
      return engine::GUIAction::Press(r.Find(GUICommandKind::Button, "Clear")->id);
    });
  }

  std::shared_ptr<DiagnosticsConsole> console = std::make_shared<DiagnosticsConsole>();
};

TEST_F(DiagnosticsConsoleTest, EveryConsoleMessageBecomesAnEntryAndErrorsRaiseTheFlag) {
  engine::Debug::Log("hello");
  engine::Debug::LogWarning("careful");
  EXPECT_FALSE(console->HasNewError());
  // Written straight to the engine console because this call lets the test choose the stack trace,
  // which the row is later found by.
  engine::Console::Instance().Write(LogType::Exception, "boom", nullptr, "at frame 1");
  EXPECT_TRUE(console->HasNewError());

  ASSERT_EQ(console->entries().size(), 3u);
  const auto& last = console->entries().back();
  EXPECT_EQ(last.Type, LogType::Exception);
  EXPECT_EQ(last.Message, "boom");
  EXPECT_EQ(last.StackTrace, "at frame 1");

  // The row is searched by its stack trace, and the time and message label is the command recorded
  // just before it, hence the index minus one. A layout that puts another command between the two
  // breaks this lookup.
  const auto& record = DrawTab();
  const engine::GUICommand* row = record.Find(GUICommandKind::Label, "at frame 1");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->color, engine::Color::red);
  const engine::GUICommand* message = &record.commands[record.IndexOf(*row) - 1];
  EXPECT_EQ(message->content.text, Halcyra::FormatRecordTime(last.Time) + " | boom");
  // The row's line style alternates with its index, and its icon is a dot of the type's colour.
  const engine::GUICommand& line = record.commands[record.commands[message->parent].parent];
  // Two parents above the message label is the line that holds the whole row. The exception is the
  // third entry, index 2, so it gets the even style. The icon is the first command recorded after
  // the line opens.
  EXPECT_EQ(line.style.name, "LogItemEvenLine");
  const engine::GUICommand& icon = record.commands[record.IndexOf(line) + 1];
  EXPECT_EQ(icon.style.name, "LogIcon");
  EXPECT_EQ(icon.content.image->GetPixel(32, 32), engine::Color::red);
  EXPECT_EQ(CountLabel(), "Total 3 logs");
}

TEST_F(DiagnosticsConsoleTest, MessagesFromAnotherThreadArriveAtTheNextFrame) {
  std::thread worker([] { engine::Debug::LogError("from worker"); });
  worker.join();
  // The worker has been joined, so its message is already written, yet the list stays empty until
  // a frame runs. Entries are therefore added at the frame and not on the writing thread.
  EXPECT_TRUE(console->entries().empty());
  Step();
  ASSERT_EQ(console->entries().size(), 1u);
  EXPECT_EQ(console->entries()[0].Message, "from worker");
  EXPECT_TRUE(console->HasNewError());
}

TEST_F(DiagnosticsConsoleTest, TheNewestEntriesAreKeptAndTheNewestShown) {
  // 2003 messages against 2000 kept entries drop the three oldest, 0 to 2, so the list starts at
  // 3. The tab shows the last 200 of them: 2003 - 200 = 1803 is the first shown.
  for (int i = 0; i < 2003; ++i) engine::Debug::Log("message " + std::to_string(i));
  ASSERT_EQ(console->entries().size(), 2000u);
  EXPECT_EQ(console->entries().front().Message, "message 3");
  const std::vector<std::string> shown = ShownMessages();
  ASSERT_EQ(shown.size(), 200u);
  EXPECT_EQ(shown.front(), "message 1803");
  EXPECT_EQ(shown.back(), "message 2002");
  EXPECT_EQ(CountLabel(), "Total 2000 logs");
}

TEST_F(DiagnosticsConsoleTest, TrimmingAndShowingStayInsideTheListWhateverTheLimits) {
  // `kept` is the list's size after ten messages and can be larger than the limit: a limit of 2
  // leaves 4 and a limit of 0 leaves 2. Negative memory limits still keep the newest entry, and
  // negative show limits show no row. The two INT32 extremes would expose an overflow in the
  // arithmetic on the limits.
  struct Case {
    int32_t memoryLimit, showLimit;
    size_t kept, shown;
  };
  for (const Case c : {Case{2, 1, 4, 1}, Case{0, 5, 2, 2}, Case{-5, 3, 1, 1}, Case{10, -3, 10, 0},
                       Case{INT32_MAX, INT32_MAX, 10, 10}, Case{INT32_MIN, INT32_MIN, 1, 0}}) {
    console->memoryLimit = c.memoryLimit;
    console->showLimit = c.showLimit;
    // Clearing after the limits are set makes each case start from an empty list, so `kept`
    // depends on this case's ten messages alone.
    PressClear();
    for (int i = 0; i < 10; ++i) engine::Debug::Log("m" + std::to_string(i));
    EXPECT_EQ(console->entries().size(), c.kept) << c.memoryLimit;
    EXPECT_EQ(console->entries().back().Message, "m9");
    EXPECT_EQ(ShownMessages().size(), c.shown) << c.showLimit;
  }
}

TEST_F(DiagnosticsConsoleTest, TheFilterIsCaseBlindAndEachSwitchHidesItsTypes) {
  engine::Debug::LogError("Network Error: timeout");
  engine::Debug::Log("ERROR");
  engine::Debug::Log("all good");
  engine::Debug::LogWarning("error in a warning");

  // The lower-case filter finds "Error" and "ERROR" as well, and the matches keep the order in
  // which they were logged.
  SetFilter("error");
  EXPECT_TRUE(console->filtering());
  EXPECT_EQ(ShownMessages(),
            (std::vector<std::string>{"Network Error: timeout", "ERROR", "error in a warning"}));
  EXPECT_EQ(CountLabel(), "Find 3 matching logs");

  PressToggle("Warning");
  EXPECT_FALSE(console->showWarning);
  EXPECT_EQ(ShownMessages(), (std::vector<std::string>{"Network Error: timeout", "ERROR"}));
  // With the text gone, the switched-off warning type still filters: three of the four entries
  // remain. Only when the switch is back on as well does filtering() turn false and the full list
  // return.
  SetFilter("");
  EXPECT_EQ(ShownMessages(), (std::vector<std::string>{"Network Error: timeout", "ERROR", "all good"}));

  PressToggle("Warning");
  EXPECT_FALSE(console->filtering());
  EXPECT_EQ(ShownMessages().size(), 4u);
}

TEST_F(DiagnosticsConsoleTest, AFilteredListIsASnapshotUntilTheFilterChanges) {
  engine::Debug::Log("first match");
  SetFilter("match");
  // Lowered by hand so that the next check can only pass if the second message raises the flag,
  // even though that message is not in the filtered list.
  console->SetHasNewError(false);
  engine::Debug::LogError("second match");
  EXPECT_TRUE(console->HasNewError());
  EXPECT_EQ(ShownMessages(), (std::vector<std::string>{"first match"}));
  // "matc" matches the same two messages as "match" would, so the second row appears only because
  // the changed text rebuilds the list.
  SetFilter("matc");
  EXPECT_EQ(ShownMessages(), (std::vector<std::string>{"first match", "second match"}));
}

TEST_F(DiagnosticsConsoleTest, ClearEmptiesBothListsAndTheCountKeepsItsForm) {
  engine::Debug::Log("a");
  PressClear();
  EXPECT_EQ(CountLabel(), "Total 0 logs");

  // Clearing removes the entries but not the filter, so the count stays in its "Find" form and
  // drops from 1 to 0.
  engine::Debug::Log("b");
  SetFilter("b");
  EXPECT_EQ(CountLabel(), "Find 1 matching logs");
  PressClear();
  EXPECT_TRUE(console->entries().empty());
  EXPECT_EQ(CountLabel(), "Find 0 matching logs");
}

TEST_F(DiagnosticsConsoleTest, TheToggleColoursAreRestoredAfterTheToolbar) {
  const auto& record = DrawTab();
  EXPECT_EQ(record.Find(GUICommandKind::Toggle, "Error")->color, engine::Color(0.75f, 0.5f, 0.5f, 1));
  EXPECT_EQ(record.Find(GUICommandKind::Toggle, "Warning")->color, engine::Color(0.95f, 0.95f, 0.3f, 1));
  EXPECT_EQ(record.Find(GUICommandKind::Toggle, "Debug")->color, engine::Color(0.5f, 0.75f, 0.5f, 1));
  // The first label being white shows that the tint of the toggles does not leak into what is
  // drawn with the GUI colour elsewhere.
  EXPECT_EQ(record.All(GUICommandKind::Label)[0]->color, engine::Color::white);
}

}  // namespace
