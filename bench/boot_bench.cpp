// The demo game from the first scene to "main" running, in frames and milliseconds, and the cost of
// one frame of the running demo on the manual clock (as `halcyra-host run --fast` steps it), as a
// ratio to an empty engine frame measured in the same run.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "base/host_config.h"
#include "engine/core/application.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_manager.h"
#include "foundation/scheduler.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 40;
constexpr int kMaxBootFrames = 2000;

// Notes when the demo's "main" has logged that it runs.
class MainRunningSink : public engine::LogSink {
 public:
  void Write(const engine::LogEntry& entry) override {
    if (entry.message.find("demo: main is running") != std::string::npos) running = true;
  }
  std::atomic<bool> running = false;
};

// The demo built once with the content tool into a fresh work folder, and the host settings pointed at it.
class DemoContent {
 public:
  DemoContent() {
    std::filesystem::remove_all(dir_);
    const std::filesystem::path out = dir_ / "out";
    const std::string command = std::string(HALCYRA_BUNDLE_TOOL) +
                                " build '" HALCYRA_SOURCE_DIR "/content/demo' '" + out.string() +
                                "' >/dev/null";
    if (std::system(command.c_str()) != 0) std::abort();
    base::HostConfig::Current().Set("application.streamingAssetsPath", (out / "StreamingAssets").string());
    base::HostConfig::Current().Set("application.persistentDataPath", (dir_ / "data").string());
    engine::SceneManager::Instance().SetContentFolder(out);
    engine::Console::Instance().AddSink(sink);
  }
  std::shared_ptr<MainRunningSink> sink = std::make_shared<MainRunningSink>();

 private:
  const std::filesystem::path dir_ = HALCYRA_BENCH_WORK_DIR;
};

DemoContent& Demo() {
  static DemoContent demo;
  return demo;
}

// Boots the demo afresh; returns the frames it took until "main" ran (-1 past the bound).
int BootToMain() {
  DemoContent& demo = Demo();
  engine::Engine::Instance().Reset();
  engine::Application::ClearQuitRequest();
  Halcyra::Scheduler::CreateSchedulerObject();
  demo.sink->running = false;
  engine::SceneManager::Instance().LoadScene("Boot");
  for (int frame = 1; frame <= kMaxBootFrames; ++frame) {
    engine::Engine::Instance().Step(kFrameSeconds);
    if (demo.sink->running) return frame;
  }
  return -1;
}

void BM_BootDemoToMain(benchmark::State& state) {
  int frames = 0;
  for (auto _ : state) {
    auto begin = std::chrono::steady_clock::now();
    frames = BootToMain();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    if (frames < 0) state.SkipWithError("the demo's main did not run");
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_BootDemoToMain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

double SecondsPerFrame(int frames) {
  auto begin = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) engine::Engine::Instance().Step(kFrameSeconds);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() / frames;
}

// A frame of the demo after it has played (its objects, Lua looper and managers still up), against
// a frame of an empty engine.
void BM_RunningDemoFrame(benchmark::State& state) {
  engine::Engine::Instance().Reset();
  const double empty = SecondsPerFrame(2000);
  if (BootToMain() < 0) return state.SkipWithError("the demo's main did not run");
  SecondsPerFrame(200);  // lets the demo play to its end
  for (auto _ : state) engine::Engine::Instance().Step(kFrameSeconds);
  const double demo = SecondsPerFrame(2000);
  state.counters["empty_frame_us"] = empty * 1e6;
  state.counters["demo_frame_us"] = demo * 1e6;
  state.counters["ratio_to_empty_frame"] = empty > 0 ? demo / empty : 0;
  engine::Engine::Instance().Reset();
}
BENCHMARK(BM_RunningDemoFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
