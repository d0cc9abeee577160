// The native bridge's hot paths against baselines measured in the same run: tasks posted from four
// device threads into the main-thread queue while the main thread drains it, against a bare locked
// queue; and a circular cut and a bilinear scale of a 1024 x 1024 texture, against the same arithmetic
// on a raw RGBA buffer.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_timing.h"
#include "engine/assets/texture2d.h"
#include "engine/core/engine.h"
#include "engine/core/main_thread.h"
#include "platform/texture_tool.h"
#include "platform/to_main_thread.h"
#include "posting_threads.h"

namespace {

// Every benchmark here times the bridge's code and then a plain baseline within the same
// iteration, reports the bridge's time as manual time and gives the quotient of the two totals as
// a counter. The posting benchmark hands both queues to the same batch runner. The texture
// benchmarks share CompareWithRaw, which feeds one generated picture to the texture tool and to
// the Raw functions. Those work on bytes stored row by row, four to a pixel.
constexpr int kThreads = 4;
constexpr int kSide = 1024;

void BM_PostTaskFromFourDeviceThreads(benchmark::State& state) {
  const int tasksPerThread = static_cast<int>(state.range(0));
  engine::SetMainThread();
  engine::Engine::Instance().Reset();
  Halcyra::ToMainThread::CreateHostObject();
  std::atomic<int> done{0};

  bench_support::LockedQueue baseline;

  double queueSeconds = 0, baselineSeconds = 0;
  for (auto _ : state) {
    // This side empties its queue by running a whole engine step, while the baseline below only
    // drains, so the ratio includes the cost of the step.
    double seconds =
        bench_support::RunPostBatch(kThreads, tasksPerThread, done, Halcyra::ToMainThread::PostTask,
                                    [] { engine::Engine::Instance().Step(1.0 / 40); });
    state.SetIterationTime(seconds);
    queueSeconds += seconds;
    baselineSeconds += bench_support::RunPostBatch(
        kThreads, tasksPerThread, done, [&](std::function<void()> task) { baseline.Post(std::move(task)); },
        [&] { baseline.Drain(); });
  }
  // With the registered argument of 10,000 this is 4 x 10,000 = 40,000 tasks per iteration; the
  // baseline's tasks are not counted.
  state.SetItemsProcessed(state.iterations() * kThreads * tasksPerThread);
  state.counters["vs_locked_queue"] = queueSeconds / baselineSeconds;
  engine::Engine::Instance().Reset();
}

// A texture of distinct texels and the same pixels as a raw RGBA buffer.
struct Picture {
  std::shared_ptr<engine::Texture2D> texture;
  std::vector<uint8_t> rgba;
};

Picture MakePicture() {
  Picture picture{std::make_shared<engine::Texture2D>(kSide, kSide, engine::TextureFormat::RGBA32, false),
                  {}};
  std::vector<engine::Color32> pixels;
  pixels.reserve(static_cast<size_t>(kSide) * kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // The casts keep the low byte, so the pattern repeats every 256 texels: x = 300, y = 5 gives
      // red 44, green 5 and blue 41.
      pixels.emplace_back(static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y), 255);
    }
  }
  picture.texture->SetPixels32(pixels);
  // Keeps the order of pixels, so texel (x, y) starts at byte (y * kSide + x) * 4, which is where
  // RawSample looks for it.
  for (const engine::Color32& p : pixels) picture.rgba.insert(picture.rgba.end(), {p.r, p.g, p.b, p.a});
  return picture;
}

// The remainder of a negative number is negative in C++, hence the added kSide: -1 becomes 1023,
// and 1024 becomes 0.
int Repeat(int value) { return ((value % kSide) + kSide) % kSide; }

// The raw form of a bilinear sample with repeat wrap, written as rounded bytes.
void RawSample(const std::vector<uint8_t>& rgba, float u, float v, uint8_t* out) {
  // Texel centres lie at half positions, so u = 0 gives x = -0.5. Its left neighbour is then -1,
  // wrapped to 1023, and its right one 0, each with weight 0.5.
  const float x = u * kSide - 0.5f;
  const float y = v * kSide - 0.5f;
  // A plain cast would turn -0.5 into 0 and pick the wrong pair of texels; floor gives -1.
  const float left = std::floor(x);
  const float bottom = std::floor(y);
  const float tx = x - left;
  const float ty = y - bottom;
  const int x0 = Repeat(static_cast<int>(left)), x1 = Repeat(static_cast<int>(left) + 1);
  const int y0 = Repeat(static_cast<int>(bottom)), y1 = Repeat(static_cast<int>(bottom) + 1);
  const uint8_t* c00 = &rgba[(static_cast<size_t>(y0) * kSide + x0) * 4];
  const uint8_t* c10 = &rgba[(static_cast<size_t>(y0) * kSide + x1) * 4];
  const uint8_t* c01 = &rgba[(static_cast<size_t>(y1) * kSide + x0) * 4];
  const uint8_t* c11 = &rgba[(static_cast<size_t>(y1) * kSide + x1) * 4];
  for (int c = 0; c < 4; ++c) {
    // The four weights add up to 1, so the blend stays in the range of the bytes, and the division
    // brings it to 0 to 1.
    const float mixed =
        (c00[c] * (1 - tx) * (1 - ty) + c10[c] * tx * (1 - ty) + c01[c] * (1 - tx) * ty + c11[c] * tx * ty) /
        255.0f;
    // The clamp catches a result that float rounding has pushed just past 1, which would not fit
    // in a byte.
    out[c] = static_cast<uint8_t>(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255.0f));
  }
}

// limit is the square of the radius, in units of the picture's side, so no square root is needed
// per pixel.
std::vector<uint8_t> RawCut(const std::vector<uint8_t>& rgba, float limit) {
  std::vector<uint8_t> out(rgba.size());
  for (int y = 0; y < kSide; ++y) {
    const float v = static_cast<float>(y + 1) / kSide;
    for (int x = 0; x < kSide; ++x) {
      // Counting from 1 makes u run from 1/1024 to 1, with the centre 0.5 at x = 511. At the last
      // column the sample wraps and blends columns 1023 and 0.
      const float u = static_cast<float>(x + 1) / kSide;
      uint8_t* pixel = &out[(static_cast<size_t>(y) * kSide + x) * 4];
      RawSample(rgba, u, v, pixel);
      // Only alpha is cleared; the sampled colour stays. With a limit of 0.2401, a pixel at u = 1,
      // v = 0.5 has a squared distance of 0.25 and becomes transparent.
      if ((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f) > limit) pixel[3] = 0;
    }
  }
  return out;
}

std::vector<uint8_t> RawScale(const std::vector<uint8_t>& rgba) {
  std::vector<uint8_t> out(rgba.size());
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Here u starts at 0, so each sample falls midway between four texels and is their plain
      // average. The blend is thus done in full although the output has the size of the input.
      RawSample(rgba, static_cast<float>(x) / kSide, static_cast<float>(y) / kSide,
                &out[(static_cast<size_t>(y) * kSide + x) * 4]);
    }
  }
  return out;
}

// The picture is made once, outside the timing, and passed to both sides as const. Each result is
// also destroyed inside the timed call, so freeing it counts for both.
template <class Tool, class Raw>
void CompareWithRaw(benchmark::State& state, Tool&& tool, Raw&& raw) {
  engine::SetMainThread();
  const Picture picture = MakePicture();
  double toolSeconds = 0, rawSeconds = 0;
  for (auto _ : state) {
    const double seconds = bench_timing::SecondsOf([&] { benchmark::DoNotOptimize(tool(*picture.texture)); });
    state.SetIterationTime(seconds);
    toolSeconds += seconds;
    rawSeconds += bench_timing::SecondsOf([&] { benchmark::DoNotOptimize(raw(picture.rgba)); });
  }
  state.counters["vs_raw_rgba"] = toolSeconds / rawSeconds;
}

void BM_CircularCut1024(benchmark::State& state) {
  CompareWithRaw(
      state, [](const engine::Texture2D& texture) { return Vesk::TextureTool::CutTexture(texture, 0.49f); },
      [](const std::vector<uint8_t>& rgba) { return RawCut(rgba, 0.49f * 0.49f); });
}

void BM_BilinearScale1024(benchmark::State& state) {
  CompareWithRaw(
      state,
      [](const engine::Texture2D& texture) { return Vesk::TextureTool::ScaleTexture(texture, kSide, kSide); },
      [](const std::vector<uint8_t>& rgba) { return RawScale(rgba); });
}

// Manual time is needed on all three, since their loops also run the baseline and report only the
// bridge's share through SetIterationTime.
BENCHMARK(BM_PostTaskFromFourDeviceThreads)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CircularCut1024)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BilinearScale1024)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
