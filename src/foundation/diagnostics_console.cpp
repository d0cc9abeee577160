/*
 * Captures log messages into a bounded deque and draws the newest of them in an immediate-mode tab
 * with a toolbar above. Messages arrive through the handler that Initialize registers, pass
 * Capture and are trimmed and appended by Add. Drawing reads either that deque or a filtered copy
 * of it, and filtering_ decides which. The copy is rebuilt when the filter text or a severity
 * switch changes in the toolbar, not when a message arrives. Each entry is then drawn as a striped
 * row with a severity icon, the time, the message and the stack trace.
 */
#include "foundation/diagnostics_console.h"

#include <algorithm>
#include <cctype>

#include "engine/gui/gui.h"
#include "engine/gui/gui_layout.h"
#include "foundation/diagnostics_skin.h"
#include "foundation/log_item.h"
#include "render/texture_maker.h"

namespace Halcyra {

namespace {

using engine::GUILayout;
using engine::LogType;

std::string Lower(std::string text) {
  // The parameter is an unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char above 127 could yield.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Exceptions count as errors throughout: they share the error switch, the red colour and icon, and
// the new-error flag.
bool IsError(LogType type) { return type == LogType::Error || type == LogType::Exception; }

// The first of the last `limit` of `count` entries, always inside the list.
size_t FirstShown(size_t count, int32_t limit) {
  // Signed 64-bit arithmetic lets the difference go below zero. With 250 entries and a limit of
  // 200 the first is 50; with 50 entries it is -150, clamped to 0; a negative limit clamps to
  // count, so nothing is drawn.
  const int64_t first = static_cast<int64_t>(count) - limit;
  return static_cast<size_t>(std::clamp<int64_t>(first, 0, static_cast<int64_t>(count)));
}

}  // namespace

// Built once, on the first call. It registers the public settings; the captured entries, the
// filtered copy and the error flag are not part of the record.
const engine::RecordInfo& DiagnosticsConsole::StaticRecord() {
  static const engine::RecordInfo info = engine::MakeRecord<DiagnosticsConsole>(
      "Halcyra.DiagnosticsConsole", [](engine::RecordBuilder<DiagnosticsConsole>& record) {
        using C = DiagnosticsConsole;
        record.Field("showInfo", &C::showInfo)
            .Field("showWarning", &C::showWarning)
            .Field("showError", &C::showError)
            .Field("filter", &C::filter)
            .Field("memoryLimit", &C::memoryLimit)
            .Field("showLimit", &C::showLimit);
      });
  return info;
}

void DiagnosticsConsole::Initialize() {
  errorIcon_ = TextureMaker::Dot(64, engine::Color::red, engine::Color::clear);
  warningIcon_ = TextureMaker::Dot(64, engine::Color::yellow, engine::Color::clear);
  infoIcon_ = TextureMaker::Dot(64, engine::Color::cyan, engine::Color::clear);
  filtering_ = false;
  // The handler holds a shared pointer, so the console cannot be destroyed while the handler
  // exists. Each call of Initialize registers another handler, so it is meant to run once.
  engine::Console::Instance().AddLogHandler(
      [self = shared_from_this()](const std::string& message, const std::string& stackTrace, LogType type) {
        self->Capture(message, stackTrace, type);
      });
}

void DiagnosticsConsole::Capture(const std::string& message, const std::string& stackTrace, LogType type) {
  Add({type, message, stackTrace, std::chrono::system_clock::now()});
  // The flag is raised even if the switches or the filter hide the entry, and it stays up until
  // SetHasNewError clears it.
  if (IsError(type)) hasNewError_ = true;
}

// Once full the list holds between memoryLimit and memoryLimit + 2 entries; trimming never takes
// more than the list holds, whatever the limit was saved as.
void DiagnosticsConsole::Add(DiagnosticsConsoleEntry entry) {
  const int64_t count = static_cast<int64_t>(entries_.size());
  const int64_t limit = memoryLimit;
  // With a limit of 2000, a list of 2002 entries loses its oldest 3 and ends at 2000 after the
  // append. The next two messages then fit without trimming. The 64-bit copies keep limit + 1 from
  // overflowing for the largest saved limit.
  if (count > limit + 1) {
    const int64_t excess = std::min(count - limit + 1, count);
    entries_.erase(entries_.begin(), entries_.begin() + excess);
  }
  entries_.push_back(std::move(entry));
}

// The filter must already be lower case, since just the message is lowered here. Types other than
// error, exception and warning fall under showInfo. The stack trace is not searched.
bool DiagnosticsConsole::Passes(const DiagnosticsConsoleEntry& entry, const std::string& lowerFilter) const {
  const bool admitted = IsError(entry.Type)              ? showError
                        : entry.Type == LogType::Warning ? showWarning
                                                         : showInfo;
  return admitted && (lowerFilter.empty() || Lower(entry.Message).find(lowerFilter) != std::string::npos);
}

void DiagnosticsConsole::RefreshFilter() {
  filtered_.clear();
  // Turning off one switch is enough to filter, even with an empty text. With nothing to filter
  // the copy stays empty and shownEntries returns the full list.
  filtering_ = !filter.empty() || !showInfo || !showWarning || !showError;
  if (!filtering_) return;
  const std::string lowerFilter = Lower(filter);
  for (const DiagnosticsConsoleEntry& entry : entries_) {
    if (Passes(entry, lowerFilter)) filtered_.push_back(entry);
  }
}

void DiagnosticsConsole::DrawToolbar() {
  GUILayout::BeginHorizontal();
  if (GUILayout::Button("Clear", DiagnosticsSkin::BenchButton(), {GUILayout::Width(60)})) {
    // Both lists go, because the filtered one holds its own copies and would otherwise keep
    // showing cleared entries.
    entries_.clear();
    filtered_.clear();
  }
  bool refresh = false;
  std::string edited = GUILayout::TextField(filter, {GUILayout::Height(20)});
  if (edited != filter) {
    filter = std::move(edited);
    refresh = true;
  }
  const engine::Color saved = engine::GUI::color();
  // Draws one switch in its own colour and notes a change before the new value overwrites the old
  // one.
  auto toggle = [&refresh](bool& value, const char* caption, engine::Color color) {
    engine::GUI::set_color(color);
    const bool toggled =
        GUILayout::Toggle(value, caption, DiagnosticsSkin::BenchToggle(), {GUILayout::Width(80)});
    refresh = refresh || toggled != value;
    value = toggled;
  };
  toggle(showError, "Error", {0.75f, 0.5f, 0.5f, 1});
  toggle(showWarning, "Warning", {0.95f, 0.95f, 0.3f, 1});
  toggle(showInfo, "Debug", {0.5f, 0.75f, 0.5f, 1});
  engine::GUI::set_color(saved);
  GUILayout::EndHorizontal();
  // Rebuilding waits until all controls are read, so several changes cost one pass over the
  // entries, and the list drawn below already reflects them.
  if (refresh) RefreshFilter();
}

void DiagnosticsConsole::DrawTab() {
  DrawToolbar();
  // Taken after the toolbar, which may change filtering_ and with it the list this reference
  // should name.
  const Entries& shown = shownEntries();
  GUILayout::Label(filtering_ ? "Find " + std::to_string(shown.size()) + " matching logs"
                              : "Total " + std::to_string(entries_.size()) + " logs",
                   {GUILayout::Height(20)});
  GUILayout::Space(5);
  scrollPosition_ = GUILayout::BeginScrollView(scrollPosition_, engine::GUI::skin().textArea);
  // The index is the position in the shown list, not the row on screen; DrawEntry takes its parity
  // for the stripes.
  for (size_t i = FirstShown(shown.size(), showLimit); i < shown.size(); ++i) DrawEntry(shown[i], i);
  GUILayout::FlexibleSpace();
  GUILayout::EndScrollView();
  GUILayout::Space(10);
}

void DiagnosticsConsole::DrawEntry(const DiagnosticsConsoleEntry& entry, size_t index) {
  GUILayout::BeginHorizontal(index % 2 == 1 ? DiagnosticsSkin::LogItemOddLine()
                                            : DiagnosticsSkin::LogItemEvenLine());
  const engine::Color saved = engine::GUI::color();
  const bool error = IsError(entry.Type);
  const bool warning = entry.Type == LogType::Warning;
  engine::GUI::set_color(error ? engine::Color::red : warning ? engine::Color::yellow : engine::Color::white);
  GUILayout::Label(error ? errorIcon_ : warning ? warningIcon_ : infoIcon_, DiagnosticsSkin::LogIcon());
  GUILayout::BeginVertical();
  GUILayout::Label(TimeText(entry.Time) + " | " + entry.Message);
  GUILayout::Label(entry.StackTrace);
  GUILayout::EndVertical();
  engine::GUI::set_color(saved);
  GUILayout::EndHorizontal();
}

// Entries of one second share their text, so a page of entries formats few times.
const std::string& DiagnosticsConsole::TimeText(std::chrono::system_clock::time_point time) {
  const auto second = std::chrono::floor<std::chrono::seconds>(time);
  // The empty check makes the first call format even if its second equals the initial value of
  // timeTextSecond_.
  if (second != timeTextSecond_ || timeText_.empty()) {
    timeTextSecond_ = second;
    timeText_ = FormatRecordTime(time);
  }
  return timeText_;
}

}  // namespace Halcyra
