// Placing 20 icons in a 2,000-character chat text against one printer measurement of the final text,
// and building the geometry of 2,000 Mirror sprites against 2,000 simple ones, each in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "ui/ui_emotion_label.h"
#include "widgets/ui_basic_sprite.h"
#include "widgets/ui_sprite.h"
#include "widgets/ui_text_printer.h"

namespace {

constexpr int kIcons = 20;
constexpr int kTextLength = 2000;
constexpr int kSprites = 2000;

// Words of ten characters with a mark after every tenth word.
std::string ChatText() {
  std::string text;
  int icons = 0;
  // The size is tested before each word is added, so the last word can carry the text a little
  // past kTextLength.
  for (int word = 1; static_cast<int>(text.size()) < kTextLength; ++word) {
    text += "chat word ";
    // Ten words make 100 characters, then "#0 " makes 103. Numbering starts at 0 to match the keys
    // that PlaceSeconds registers.
    if (word % 10 == 0 && icons < kIcons) text += "#" + std::to_string(icons++) + " ";
  }
  return text;
}

class PlacementFixture {
 public:
  PlacementFixture() : text_(ChatText()) {
    engine::Engine::Instance().Reset();
    label_ = engine::GameObject::Create("Chat")->AddComponent<UIEmotionLabel>();
    label_->set_fontSize(20);
    label_->set_spacingY(4);
    label_->SetDimensions(600, 100);
    for (int i = 0; i < kIcons; ++i) {
      auto* icon = engine::GameObject::Create("Icon")->AddComponent<widgets::UISprite>();
      icon->SetDimensions(24, 30 + i);
      icons_.push_back(icon->gameObject());
    }
  }
  // The label and icons are held as bare pointers and not deleted one by one. Resetting the engine
  // ends the scene, so none of them may be used afterwards.
  ~PlacementFixture() { engine::Engine::Instance().Reset(); }

  // Placement rewrites the label's text, so the marked text and the icons are set again for every
  // run. That happens before the clock starts; only ShowEmotionLabel is timed.
  double PlaceSeconds() {
    label_->set_text(text_);
    for (int i = 0; i < kIcons; ++i)
      label_->AddELabelChild("#" + std::to_string(i), icons_[static_cast<size_t>(i)]);
    return bench_timing::SecondsOf([this] { label_->ShowEmotionLabel(); });
  }
  // ChatText writes '#' only as the start of a mark, so finding one means a mark was not replaced.
  bool AllPlaced() const { return label_->text().find('#') == std::string::npos; }
  // Call this after PlaceSeconds: it measures whatever text placement left in the label, copied
  // before the clock starts.
  double MeasureSeconds() const {
    const std::string laidOut = label_->text();
    // 20, 4 and 600 repeat the font size, spacing and width given to the label in the constructor.
    // Change them together, or the two timings no longer describe the same layout.
    widgets::TextPrintSettings settings{20, 0, 4, true, 600};
    return bench_timing::SecondsOf(
        [&] { benchmark::DoNotOptimize(widgets::UITextPrinter::Print(laidOut, settings).points.data()); });
  }

 private:
  std::string text_;
  UIEmotionLabel* label_ = nullptr;
  std::vector<engine::GameObject*> icons_;
};

// `ratio` is one placement's time over one measurement of the laid-out text (goal: within 40).
void BM_PlacementOverOneMeasurement(benchmark::State& state) {
  PlacementFixture fixture;
  double place = 0;
  double measure = 0;
  for (auto _ : state) {
    place += fixture.PlaceSeconds();
    measure += fixture.MeasureSeconds();
  }
  // The check runs once after the loop, so it looks at the text of the last placement.
  if (!fixture.AllPlaced()) state.SkipWithError("a mark was left in the text");
  const double runs = static_cast<double>(state.iterations());
  state.counters["place_us"] = place / runs * 1e6;
  state.counters["measure_us"] = measure / runs * 1e6;
  // Both sums cover the same iterations, so the run count cancels out. The library's own time
  // column spans the whole loop body, setup included, so compare the counters instead.
  state.counters["ratio"] = place / measure;
}
BENCHMARK(BM_PlacementOverOneMeasurement);

class GeometryFixture {
 public:
  GeometryFixture() {
    engine::Engine::Instance().Reset();
    auto atlas =
        std::make_shared<widgets::UIAtlas>(std::make_shared<engine::Texture2D>(64, 64),
                                           std::vector<widgets::UISpriteData>{{"half", 0, 0, 32, 64}});
    for (int i = 0; i < kSprites; ++i) {
      auto* sprite = engine::GameObject::Create("Sprite")->AddComponent<widgets::UISprite>();
      sprite->set_atlas(atlas);
      sprite->set_spriteName("half");
      sprite->SetDimensions(64, 64);
      sprites_.push_back(sprite);
    }
  }
  ~GeometryFixture() { engine::Engine::Instance().Reset(); }

  // Both types are built on the same sprites, so the type is set again on each one before the
  // clock starts. The timed part calls UpdateGeometry directly, without an engine frame.
  double BuildSeconds(widgets::UIBasicSprite::Type type) {
    for (widgets::UISprite* sprite : sprites_) sprite->set_type(static_cast<int32_t>(type));
    return bench_timing::SecondsOf([this] {
      for (widgets::UISprite* sprite : sprites_) sprite->UpdateGeometry();
    });
  }

 private:
  std::vector<widgets::UISprite*> sprites_;
};

// `ratio` is building 2,000 Mirror sprites over building 2,000 simple ones (goal: within 2.5).
void BM_MirrorOverSimpleGeometry(benchmark::State& state) {
  GeometryFixture fixture;
  double mirror = 0;
  double simple = 0;
  for (auto _ : state) {
    simple += fixture.BuildSeconds(widgets::UIBasicSprite::Type::Simple);
    mirror += fixture.BuildSeconds(widgets::UIBasicSprite::Type::Mirror);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["simple_us"] = simple / runs * 1e6;
  state.counters["mirror_us"] = mirror / runs * 1e6;
  state.counters["ratio"] = mirror / simple;
}
BENCHMARK(BM_MirrorOverSimpleGeometry);

}  // namespace

BENCHMARK_MAIN();
