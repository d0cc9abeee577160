#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/assets/texture2d.h"
#include "engine/core/console.h"
#include "engine/core/math/vector2.h"
#include "engine/core/type_registry.h"
#include "foundation/diagnostics_panel.h"

namespace Halcyra {

// One message the console captured.
struct DiagnosticsConsoleEntry {
  engine::LogType Type = engine::LogType::Log;
  std::string Message;
  std::string StackTrace;
  std::chrono::system_clock::time_point Time;
};

// The log console: captures every message of the engine console and shows the newest in the tab
// "Log", with a text filter and a switch per severity. Saved with the overlay component.
class DiagnosticsConsole : public IDiagnosticsBenchTab,
                           public std::enable_shared_from_this<DiagnosticsConsole> {
 public:
  using Entries = std::deque<DiagnosticsConsoleEntry>;

  bool showInfo = true;
  bool showWarning = true;
  bool showError = true;
  std::string filter;
  int32_t memoryLimit = 2000;
  int32_t showLimit = 200;

  // Makes the icons and subscribes to the console's log-message notification for the life of the
  // program; the console must be held by a shared pointer, which the subscription shares.
  void Initialize();
  // Captures one message, as the notification does.
  void Capture(const std::string& message, const std::string& stackTrace, engine::LogType type);

  std::string TabName() const override { return "Log"; }
  void DrawTab() override;
  bool HasNewError() const { return hasNewError_; }
  void SetHasNewError(bool value) { hasNewError_ = value; }

  const Entries& entries() const { return entries_; }
  // The entries drawn: all of them while no filter is in force, else the snapshot that passed it.
  const Entries& shownEntries() const { return filtering_ ? filtered_ : entries_; }
  bool filtering() const { return filtering_; }
  // Rebuilds the shown entries from the filter text and the three switches.
  void RefreshFilter();

  static const engine::RecordInfo& StaticRecord();

 private:
  void Add(DiagnosticsConsoleEntry entry);
  bool Passes(const DiagnosticsConsoleEntry& entry, const std::string& lowerFilter) const;
  void DrawToolbar();
  void DrawEntry(const DiagnosticsConsoleEntry& entry, size_t index);
  const std::string& TimeText(std::chrono::system_clock::time_point time);

  engine::Vector2 scrollPosition_;
  Entries entries_;
  Entries filtered_;
  bool filtering_ = false;
  bool hasNewError_ = false;
  std::shared_ptr<engine::Texture2D> errorIcon_;
  std::shared_ptr<engine::Texture2D> warningIcon_;
  std::shared_ptr<engine::Texture2D> infoIcon_;
  std::chrono::system_clock::time_point timeTextSecond_;
  std::string timeText_;
};

}  // namespace Halcyra
