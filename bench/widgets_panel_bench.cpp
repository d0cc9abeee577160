// Settling a panel of 2,000 widgets over 8 materials after one depth change, against std::sort of
// 2,000 (depth, material) pairs in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "engine/assets/texture2d.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_texture.h"

namespace {

constexpr int kWidgets = 2000;
constexpr int kMaterials = 8;

class Fixture {
 public:
  Fixture() {
    engine::Engine::Instance().Reset();
    // The fixed seed repeats the same depths in every run, so results can be compared.
    std::mt19937 random(7);
    // Both ends are included: 2,000 widgets share 501 possible depths, so many depths tie and the
    // material decides the order of those pairs.
    std::uniform_int_distribution<int32_t> depths(0, 500);
    for (int i = 0; i < kMaterials; ++i) textures_.push_back(std::make_shared<engine::Texture2D>(4, 4));
    panel_ = engine::GameObject::Create("Panel")->AddComponent<widgets::UIPanel>();
    for (int i = 0; i < kWidgets; ++i) {
      engine::GameObject* object = engine::GameObject::Create("Widget");
      object->transform()->SetParent(panel_->transform(), false);
      auto* widget = object->AddComponent<widgets::UITexture>();
      widget->set_depth(depths(random));
      widget->set_mainTexture(textures_[static_cast<size_t>(i % kMaterials)]);
      widgets_.push_back(widget);
      // The pair keeps the texture's bare address, which stays valid because textures_ owns the
      // texture. Later depth changes do not reach pairs_, so the sort gets the same input every
      // time.
      pairs_.emplace_back(widget->depth(), textures_[static_cast<size_t>(i % kMaterials)].get());
    }
    // Settles the newly built panel here, so that the first timed Refresh does not include that
    // work.
    panel_->Refresh();
  }
  ~Fixture() { engine::Engine::Instance().Reset(); }

  double SettleSeconds() {
    // Takes the widgets in turn: call 0 changes widget 0, call 1,999 the last one, and call 2,000
    // comes back to widget 0, whose depth then rises by one more.
    widgets::UITexture* changed = widgets_[static_cast<size_t>(frames_++ % kWidgets)];
    changed->set_depth(changed->depth() + 1);
    const auto start = std::chrono::steady_clock::now();
    panel_->Refresh();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  double SortSeconds() {
    const auto start = std::chrono::steady_clock::now();
    // Sorting a copy leaves pairs_ unsorted for the next round; the copy's cost is part of the
    // sort time.
    std::vector<std::pair<int32_t, const void*>> sorted = pairs_;
    std::sort(sorted.begin(), sorted.end());
    benchmark::DoNotOptimize(sorted.data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  int32_t drawCalls() const { return panel_->drawCallCount(); }

 private:
  std::vector<std::shared_ptr<engine::Texture2D>> textures_;
  widgets::UIPanel* panel_ = nullptr;
  std::vector<widgets::UITexture*> widgets_;
  std::vector<std::pair<int32_t, const void*>> pairs_;
  long frames_ = 0;
};

// `ratio` is the settle's time over the sort's (goal: within 3).
void BM_SettleOverSort(benchmark::State& state) {
  Fixture fixture;
  double sort = 0;
  double settle = 0;
  for (auto _ : state) {
    sort += fixture.SortSeconds();
    settle += fixture.SettleSeconds();
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["sort_us"] = sort / runs * 1e6;
  state.counters["settle_us"] = settle / runs * 1e6;
  // This is the count after the last settle, not an average over the runs.
  state.counters["draw_calls"] = fixture.drawCalls();
  state.counters["ratio"] = settle / sort;
}
BENCHMARK(BM_SettleOverSort);

}  // namespace

BENCHMARK_MAIN();
