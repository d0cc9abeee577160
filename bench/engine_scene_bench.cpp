// Loading a scene of 10,000 objects through the scene manager, against parsing the same JSON text.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/scene/scene_manager.h"

namespace {

// Generates the JSON text of a 10,000-object scene, writes it to a temporary content folder, and
// times loading it against parsing the same text with nlohmann::json. Each child in the scene
// carries this behaviour, whose fields cover a number, a string, a vector and a reference to
// another object. The text and folder are made once, on the first call of Content, and shared by
// both benchmarks. The load benchmark unloads the scene after every iteration, outside the timed
// part.
class BenchView : public engine::Behaviour {
  ENGINE_OBJECT(BenchView, engine::Behaviour)
  int32_t count = 0;
  std::string label;
  engine::Vector3 offset;
  engine::Ref<engine::GameObject> target;
};

}  // namespace

// The type name and field names are the ones BigSceneText writes under "type" and "fields"; a
// rename has to be made in both places.
ENGINE_DEFINE_TYPE(BenchView, "Bench.View", [](engine::TypeBuilder<BenchView>& type) {
  type.Field("count", &BenchView::count).Field("label", &BenchView::label);
  type.Field("offset", &BenchView::offset).Field("target", &BenchView::target);
})

namespace {

constexpr int kRoots = 100;
constexpr int kChildrenPerRoot = 99;  // 100 roots with 99 children each: 10,000 objects

std::string BigSceneText() {
  nlohmann::json objects = nlohmann::json::array();
  int64_t id = 1;
  for (int r = 0; r < kRoots; ++r) {
    // The root takes its id before its children so that they can refer to it. Root 0 gets 1 and
    // its children 2 to 100, root 1 gets 101, and the last id is 10,000.
    int64_t root_id = id++;
    nlohmann::json children = nlohmann::json::array();
    for (int c = 0; c < kChildrenPerRoot; ++c) {
      // In nlohmann::json a braced list becomes an object only when every element is a pair
      // starting with a string, so {c, 0, 1} stays an array.
      nlohmann::json view = {{"type", "Bench.View"},
                             {"fields",
                              {{"count", c},
                               {"label", "item " + std::to_string(c)},
                               {"offset", {c, 0, 1}},
                               {"target", {{"$object", root_id}}}}}};
      children.push_back({{"id", id++},
                          {"name", "Child" + std::to_string(c)},
                          {"transform", {{"position", {c, 1, 0}}}},
                          {"components", {view}}});
    }
    objects.push_back({{"id", root_id}, {"name", "Root" + std::to_string(r)}, {"children", children}});
  }
  return nlohmann::json{{"format", "halcyra-scene"}, {"version", 1}, {"objects", objects}}.dump();
}

// A content folder holding Scenes/Big.scene, removed at exit.
struct BigScene {
  std::filesystem::path folder;
  // Member initialisers run before the constructor body, so the text is ready when the body writes
  // it.
  std::string text = BigSceneText();
  BigScene() {
    std::string pattern = (std::filesystem::temp_directory_path() / "halcyra-bench-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and folder can be
    // set only afterwards.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    folder = pattern;
    std::filesystem::create_directories(folder / "Scenes");
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // load reads it.
    std::ofstream(folder / "Scenes/Big.scene", std::ios::binary) << text;
  }
  ~BigScene() { std::filesystem::remove_all(folder); }
};

BigScene& Content() {
  static BigScene content;
  return content;
}

void BM_ParseSceneJsonBaseline(benchmark::State& state) {
  const std::string& text = Content().text;
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseSceneJsonBaseline)->Unit(benchmark::kMillisecond);

void BM_LoadScene10000Objects(benchmark::State& state) {
  engine::Engine& engine = engine::Engine::Instance();
  engine::SceneManager& scenes = engine::SceneManager::Instance();
  scenes.SetContentFolder(Content().folder);
  for (auto _ : state) {
    scenes.LoadScene("Big", engine::LoadSceneMode::Additive);
    // The step is timed with the load, and the scene is looked up only after it.
    engine.Step(0.02);
    state.PauseTiming();
    engine::Scene* loaded = scenes.GetSceneByName("Big");
    if (!loaded || loaded->rootCount() != kRoots) state.SkipWithError("the scene did not load");
    // Unloading keeps scenes from piling up across iterations, so each lookup by name concerns the
    // scene just loaded.
    if (loaded) engine.UnloadScene(*loaded);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kRoots * (kChildrenPerRoot + 1));
}
BENCHMARK(BM_LoadScene10000Objects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
