// One drag frame of a vertical scroll view over 1,000 items under a recycling grid (an engine frame
// with a moving touch: the drag, the grid's wrap of every item and the widget pass), against setting
// 1,000 local positions in a plain loop; and hit-testing one touch among 1,000 colliders, against
// 1,000 plain point-in-box tests. Both measured in the same run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_timing.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/math/vector3.h"
#include "engine/core/transform.h"
#include "ui/wrap_grid.h"
#include "widgets/ui_camera.h"
#include "widgets/ui_grid.h"
#include "widgets/ui_scene_fixture.h"
#include "widgets/ui_scroll_view.h"

namespace {

using namespace widgets_testing;

constexpr int kItems = 1000;

// A vertical view clipping 400 x 400 over 1,000 items 100 apart, each clickable and forwarding its
// drags, under a grid and a recycling grid.
class ScrollScene {
 public:
  ScrollScene() {
    engine::Engine::Instance().Reset();
    engine::Input::Reset();
    const UIScene scene = BuildUIScene();
    widgets::UIPanel* panel = AddPanel(scene.root, "View", 1);
    panel->set_clipping(widgets::UIPanel::Clipping::SoftClip);
    panel->set_baseClipRegion({0, 0, 400, 400});
    auto* view = panel->gameObject()->AddComponent<widgets::UIScrollView>();
    view->movement = widgets::UIScrollView::Movement::Vertical;
    view->dragEffect = widgets::UIScrollView::DragEffect::None;
    engine::GameObject* list = Child(panel->gameObject(), "Grid", {0, 150, 0});
    auto* grid = list->AddComponent<widgets::UIGrid>();
    grid->arrangement = widgets::UIGrid::Arrangement::Vertical;
    grid->cellHeight = 100.0f;
    for (int i = 0; i < kItems; ++i) {
      widgets::UIWidget* item =
          AddWidget<widgets::UIWidget>(list, "Item" + std::to_string(10000 + i), 1, {}, 400, 100);
      Clickable(item);
      item->gameObject()->AddComponent<widgets::UIDragScrollView>();
      items_.push_back(item->transform());
    }
    grid->Reposition();
    list->AddComponent<Vesk::WrapGrid>();
    engine::Engine::Instance().Step(0.02);
    TouchFrame(engine::TouchPhase::Began, 0, 120);
    TouchFrame(engine::TouchPhase::Moved, 0, 180);  // past the drag threshold
  }
  ~ScrollScene() {
    engine::Input::Reset();
    engine::Engine::Instance().Reset();
  }

  // A frame whose touch moved 30 pixels, up and down in turn so the list stays in range.
  double DragFrameSeconds() {
    y_ += (frames_++ / 8) % 2 ? -30.0f : 30.0f;
    engine::Touch touch;
    touch.fingerId = 1;
    touch.position = Screen(0, y_);
    touch.phase = engine::TouchPhase::Moved;
    engine::Input::SetTouches({touch});
    return bench_timing::SecondsOf([] { engine::Engine::Instance().Step(0.02); });
  }
  double PlainPositionsSeconds() {
    ++round_;
    return bench_timing::SecondsOf([this] {
      for (size_t i = 0; i < items_.size(); ++i)
        items_[i]->set_localPosition(
            {0.0f, -100.0f * static_cast<float>(i) + static_cast<float>(round_ % 2), 0.0f});
    });
  }
  double HitTestSeconds() {
    return bench_timing::SecondsOf(
        [] { benchmark::DoNotOptimize(widgets::UICamera::Raycast(Screen(0, 120))); });
  }

  std::vector<engine::Transform*>& items() { return items_; }

 private:
  std::vector<engine::Transform*> items_;
  float y_ = 180.0f;
  long frames_ = 0;
  long round_ = 0;
};

// `ratio` is one drag frame's time over the plain loop's (goal: within 5).
void BM_DragFrameOverPlainPositions(benchmark::State& state) {
  ScrollScene scene;
  double drag = 0;
  double plain = 0;
  for (auto _ : state) {
    drag += scene.DragFrameSeconds();
    plain += scene.PlainPositionsSeconds();
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["drag_frame_us"] = drag / runs * 1e6;
  state.counters["positions_us"] = plain / runs * 1e6;
  state.counters["ratio"] = drag / plain;
}
BENCHMARK(BM_DragFrameOverPlainPositions);

struct Box {
  engine::Vector3 centre;
  engine::Vector3 half;
};

// `ratio` is one touch's hit test among the 1,000 items' colliders over 1,000 plain point-in-box tests
// (goal: within 3).
void BM_HitTestOverPointInBox(benchmark::State& state) {
  ScrollScene scene;
  std::vector<Box> boxes;
  for (size_t i = 0; i < scene.items().size(); ++i)
    boxes.push_back({{0.0f, -100.0f * static_cast<float>(i), 0.0f}, {200.0f, 50.0f, 0.0f}});
  const engine::Vector3 point{0.0f, -30.0f, 0.0f};
  double hit = 0;
  double plain = 0;
  for (auto _ : state) {
    hit += scene.HitTestSeconds();
    plain += bench_timing::SecondsOf([&] {
      int inside = 0;
      for (const Box& box : boxes) {
        const engine::Vector3 d = point - box.centre;
        inside += d.x >= -box.half.x && d.x <= box.half.x && d.y >= -box.half.y && d.y <= box.half.y &&
                  d.z >= -box.half.z && d.z <= box.half.z;
      }
      benchmark::DoNotOptimize(inside);
    });
  }
  state.counters["hit_test_us"] = hit / static_cast<double>(state.iterations()) * 1e6;
  state.counters["point_in_box_us"] = plain / static_cast<double>(state.iterations()) * 1e6;
  state.counters["ratio"] = hit / plain;
}
BENCHMARK(BM_HitTestOverPointInBox);

}  // namespace

BENCHMARK_MAIN();
