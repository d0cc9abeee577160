// The diagnostics overlay: the frame of the open Log tab showing 200 of 2,000 entries, against a GUI
// pass of as many plain labels in one column; and capturing 100,000 messages into the log console,
// against appending them to a plain deque. Both baselines run in the same run (a `ratio` counter).
#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/main_thread.h"
#include "engine/gui/gui_layout.h"
#include "engine/gui/gui_recorder.h"
#include "foundation/diagnostics_system.h"
#include "foundation/scheduler.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::GUICommandKind;

// Times two parts of the diagnostics overlay, each beside a simple baseline run in the same
// iteration. For the frame cost, OpenLogTab drives the overlay through simulated input until its
// log is showing, and PlainLabels then records as many labels as that frame had commands. For the
// capture cost, the same prepared messages go into a new console and into a std::deque. The engine
// and the GUI recorder are process-wide singletons, so the setup resets both before use.
double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

std::vector<std::string> Messages(int count) {
  std::vector<std::string> messages;
  messages.reserve(count);
  for (int i = 0; i < count; ++i)
    messages.push_back("message " + std::to_string(i) + " from the game's scripts");
  return messages;
}

// An engine with the overlay open on its Log tab, holding 2,000 entries.
Halcyra::DiagnosticsSystem* OpenLogTab() {
  engine::SetMainThread();
  engine::Engine::Instance().Reset();
  engine::GUIRecorder::Instance().Reset();
  Halcyra::Scheduler::CreateSchedulerObject();
  auto* system = engine::GameObject::Create("Diagnostics")->AddComponent<Halcyra::DiagnosticsSystem>();
  system->hotspot->hotKeys = {engine::KeyCode::F1};
  // This frame runs before the key goes down, so the press arrives as a change on a system already
  // stepped once.
  engine::Engine::Instance().Step(0.025);
  engine::Input::PressKey(engine::KeyCode::F1);
  engine::Engine::Instance().Step(0.025);
  engine::Input::ReleaseKey(engine::KeyCode::F1);
  // The toolbar's id comes from the frame just recorded. If the overlay did not open and no
  // toolbar was drawn, at(0) throws instead of letting the benchmark time an empty frame.
  const auto* tabs = engine::GUIRecorder::Instance().lastRecord().All(GUICommandKind::Toolbar).at(0);
  engine::GUIRecorder::Instance().Queue(engine::GUIAction::Select(tabs->id, 3));
  for (const std::string& message : Messages(2000)) system->log->Capture(message, "", engine::LogType::Log);
  // Run after the tab choice and the messages are in place, so the benchmark can take its command
  // count from this frame's record.
  engine::Engine::Instance().Step(0.025);
  return system;
}

void PlainLabels(size_t count) {
  engine::GUIRecorder& recorder = engine::GUIRecorder::Instance();
  // The pass is opened and closed by hand because no engine step surrounds these labels.
  recorder.BeginPass();
  engine::GUILayout::BeginVertical();
  for (size_t i = 0; i < count; ++i) engine::GUILayout::Label("12/31/2026 23:59:07 | message from the game");
  engine::GUILayout::EndVertical();
  recorder.EndPass();
}

void BM_LogTabFrame(benchmark::State& state) {
  OpenLogTab();
  // Counts commands of every kind, not only log lines. It is read before the loop because
  // PlainLabels records passes of its own in the same recorder.
  const size_t commands = engine::GUIRecorder::Instance().lastRecord().commands.size();
  double overlay = 0, labels = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    engine::Engine::Instance().Step(0.025);
    const double seconds = SecondsSince(start);
    // With manual time only this value is reported as the iteration's time, so the baseline below
    // affects nothing but the ratio.
    state.SetIterationTime(seconds);
    overlay += seconds;
    start = Clock::now();
    PlainLabels(commands);
    labels += SecondsSince(start);
  }
  state.counters["commands"] = static_cast<double>(commands);
  state.counters["ratio"] = overlay / labels;
  engine::Engine::Instance().Reset();
}
BENCHMARK(BM_LogTabFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_CaptureMessages(benchmark::State& state) {
  engine::SetMainThread();
  // Built ahead so that making the strings is not part of either measurement.
  const std::vector<std::string> messages = Messages(100000);
  double panel = 0, deque = 0;
  for (auto _ : state) {
    // A new console each iteration starts empty, as the plain deque does, so earlier messages
    // cannot affect the cost.
    auto console = std::make_shared<Halcyra::DiagnosticsConsole>();
    auto start = Clock::now();
    for (const std::string& message : messages) console->Capture(message, "", engine::LogType::Log);
    const double seconds = SecondsSince(start);
    state.SetIterationTime(seconds);
    panel += seconds;
    benchmark::DoNotOptimize(console->entries().size());

    std::deque<std::string> plain;
    start = Clock::now();
    // Copies each string, leaving the prepared messages intact for the next iteration.
    for (const std::string& message : messages) plain.push_back(message);
    deque += SecondsSince(start);
    benchmark::DoNotOptimize(plain.size());
  }
  // Both totals cover the same messages and iterations, so they divide directly: 0.03 s against
  // 0.01 s gives 3.
  state.counters["ratio"] = panel / deque;
}
BENCHMARK(BM_CaptureMessages)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
