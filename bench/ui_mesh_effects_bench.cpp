// The canvas pass over 500 texts of 40 characters, each with an expanding and a curving mesh effect,
// against the same pass over the same texts without effects, in the same run. Each pass rebuilds every
// mesh (all are marked dirty first).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_timing.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_update.h"
#include "engine/canvas/text.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "ui/ui_mesh_effects.h"

namespace {

constexpr int kTexts = 500;
constexpr int kCharacters = 40;

class Fixture {
 public:
  Fixture() {
    engine::Engine::Instance().Reset();
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    const std::string content(kCharacters, 'x');
    for (int i = 0; i < kTexts; ++i) {
      plain_.push_back(MakeText(*canvas, content));
      engine::Text* effected = MakeText(*canvas, content);
      effected->gameObject()->AddComponent<Halcyra::UITextExpand>();
      effected->gameObject()->AddComponent<Halcyra::UICurvedText>();
      effected_.push_back(effected);
    }
  }
  ~Fixture() { engine::Engine::Instance().Reset(); }

  // One canvas pass that rebuilds the given texts (the others are clean).
  static void Pass(const std::vector<engine::Text*>& texts) {
    for (engine::Text* text : texts) text->SetVerticesDirty();
    engine::CanvasUpdate::Run();
  }
  const std::vector<engine::Text*>& plain() const { return plain_; }
  const std::vector<engine::Text*>& effected() const { return effected_; }

 private:
  static engine::Text* MakeText(engine::Canvas& canvas, const std::string& content) {
    auto* object = engine::GameObject::Create("Text");
    object->transform()->SetParent(canvas.transform(), false);
    object->AddComponent<engine::RectTransform>()->set_sizeDelta({600, 40});
    auto* text = object->AddComponent<engine::Text>();
    text->set_fontSize(12);
    text->set_text(content);
    return text;
  }

  std::vector<engine::Text*> plain_;
  std::vector<engine::Text*> effected_;
};

// One pass without effects and one with both per iteration; `ratio` is the pass with effects over the
// pass without (goal: within 2).
void BM_CanvasPassWithTextEffects(benchmark::State& state) {
  Fixture fixture;
  Fixture::Pass(fixture.plain());
  Fixture::Pass(fixture.effected());
  double plain = 0;
  double effected = 0;
  for (auto _ : state) {
    plain += bench_timing::SecondsOf([&] { Fixture::Pass(fixture.plain()); });
    effected += bench_timing::SecondsOf([&] { Fixture::Pass(fixture.effected()); });
  }
  const double passes = static_cast<double>(state.iterations());
  state.counters["plain_us"] = plain / passes * 1e6;
  state.counters["effects_us"] = effected / passes * 1e6;
  state.counters["ratio"] = effected / plain;
}
BENCHMARK(BM_CanvasPassWithTextEffects);

}  // namespace

BENCHMARK_MAIN();
