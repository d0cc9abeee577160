// Loading 1,000 text assets from 50 bundles that share 5 dependency bundles, through the asset manager's
// waits, against opening the same bundles and loading the same assets asynchronously through the engine
// layer. The manager figure carries the counter "x_engine": its time as a multiple of the engine path
// measured in the same run (goal: within 1.5).

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/asset_manager.h"
#include "assets/bundle_file_info.h"
#include "assets/wait_load_asset.h"
#include "base/atomic_file.h"
#include "base/host_config.h"
#include "base/md5.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_writer.h"
#include "engine/assets/text_asset.h"
#include "engine/core/engine.h"
#include "foundation/scheduler.h"
#include "foundation/streaming_assets_packer.h"

namespace {

namespace fs = std::filesystem;

// The 50 content bundles with 20 assets each give the 1,000 loads. Shared bundles take indexes 0
// to 4 and content bundles 5 to 54, an order the loading loops rely on when they start at kShared.
constexpr int kBundles = 50;
constexpr int kShared = 5;
constexpr int kAssetsPerBundle = 20;

// "a0" ... "a19", the asset names of every bundle.
const std::vector<std::string>& AssetNames() {
  // Built once on first use, so later calls inside the measured loops cost no string building.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> made;
    for (int a = 0; a < kAssetsPerBundle; ++a) made.push_back(std::string(1, 'a').append(std::to_string(a)));
    return made;
  }();
  return names;
}

struct Bundle {
  std::string name;
  fs::path file;
  std::vector<std::string> dependencies;
};

// A package folder with the bundles, the manifest bundle and the file information; it goes when the
// program ends.
struct Package {
  // The clock reading in the name keeps separate runs from using the same folder.
  fs::path dir = fs::temp_directory_path() /
                 ("assets_manager_bench." + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::vector<Bundle> bundles;  // the shared ones first

  // Writes the files first, then points the host settings at them, and only then resets the engine
  // and creates the scheduler. The engine path opens bundles by Bundle::file, while the manager is
  // given bundle names, so the manifest and the file information have to describe the same files.
  Package() {
    fs::path folder = dir / "StreamingAssets" / "AssetBundle";
    fs::create_directories(folder);
    nlohmann::json manifest = {{"bundles", nlohmann::json::array()}, {"variants", nlohmann::json::array()}};
    std::vector<Halcyra::BundleFileInfo::Data> info;
    for (int i = 0; i < kShared + kBundles; ++i) {
      Bundle bundle;
      bundle.name = i < kShared ? "shared/s" + std::to_string(i) : "content/c" + std::to_string(i - kShared);
      // Each content bundle depends on two neighbouring shared ones, wrapping at the end: index 5
      // gets s0 and s1, index 9 gets s4 and s0. Every shared bundle therefore has 20 dependents.
      if (i >= kShared) bundle.dependencies = {"shared/s" + std::to_string(i % kShared), "shared/s" + std::to_string((i + 1) % kShared)};
      engine::BundleWriter writer(bundle.name);
      for (const std::string& asset : AssetNames()) writer.AddAsset(asset + ".txt", "TextAsset", std::string(256, 'x'));
      std::string bytes = writer.Build();
      std::string md5 = base::Md5Hex(bytes);
      // The same MD5 goes into the file name, the manifest and the file information, so the three
      // must be changed together.
      bundle.file = folder / (bundle.name + "-" + md5);
      // Bundle names contain a slash, so each file needs its "shared" or "content" subfolder.
      fs::create_directories(bundle.file.parent_path());
      base::WriteFileAtomically(bundle.file, bytes);
      manifest["bundles"].push_back({{"name", bundle.name}, {"hash", md5}, {"dependencies", bundle.dependencies}});
      info.push_back({bundle.name, static_cast<int32_t>(bytes.size()), md5});
      bundles.push_back(std::move(bundle));
    }
    engine::BundleWriter writer("AssetBundle");
    writer.AddAsset("AssetBundleManifest", "AssetBundleManifest", manifest.dump());
    base::WriteFileAtomically(folder / "AssetBundle", writer.Build());
    base::WriteFileAtomically(folder / "file_info.txt", Halcyra::BundleFileInfo::Write(info));
    // Packing comes after the manifest and file information are written, so the folder is complete
    // by then.
    Halcyra::StreamingAssetsPacker::Pack(dir / "StreamingAssets", {});
    base::HostConfig::Current().Set("application.streamingAssetsPath", (dir / "StreamingAssets").string());
    // The persistent folder lies under dir too, so the destructor removes it with the rest.
    base::HostConfig::Current().Set("application.persistentDataPath", (dir / "persistent").string());
    engine::Engine::Instance().Reset();
    Halcyra::Scheduler::CreateSchedulerObject();
  }
  ~Package() { fs::remove_all(dir); }
};

// The package is built on the first call and shared by both benchmarks. They call this before
// their timing loops, which keeps the building out of the figures.
Package& ThePackage() {
  static Package package;
  return package;
}

// Advances the engine by a fixed 0.02 seconds of engine time with no sleep added between frames.
void Frame() { engine::Engine::Instance().Step(0.02); }

// Checks before stepping, so a wait that is already finished costs no frame.
template <class Wait>
void Finish(const std::shared_ptr<Wait>& wait) {
  while (wait->keepWaiting()) Frame();
}

template <class Done>
void StepUntil(Done done) {
  while (!done()) Frame();
}

// The boot order: a clean manager, the manifest, the file information.
void PrepareManager() {
  Finish(Halcyra::AssetManager::Dispose());
  Finish(Halcyra::AssetManager::LoadLocalManifest("AssetBundle"));
  Halcyra::AssetManager::LoadLocalBundleFileInfo();
}

// Starts all 1,000 loads before waiting for the first, so they can progress together during the
// same frames. Returns how many gave an object, which is 1,000 when everything loaded.
size_t LoadThroughManager(const Package& package) {
  std::vector<std::shared_ptr<Halcyra::WaitLoadObject>> waits;
  for (int i = kShared; i < kShared + kBundles; ++i) {
    for (const std::string& asset : AssetNames()) {
      waits.push_back(Halcyra::AssetManager::LoadObject(package.bundles[static_cast<size_t>(i)].name, asset,
                                                        engine::TextAsset::StaticType()));
    }
  }
  size_t loaded = 0;
  for (const auto& wait : waits) {
    Finish(wait);
    loaded += wait->GetObject() != nullptr;
  }
  return loaded;
}

// Opens all 55 bundles, shared ones included, since no manager resolves dependencies here. The
// requests are kept in the order of package.bundles, so one index serves both lists.
size_t LoadThroughEngine(const Package& package) {
  std::vector<std::shared_ptr<engine::AssetBundleCreateRequest>> opens;
  for (const Bundle& bundle : package.bundles) opens.push_back(engine::AssetBundle::LoadFromFileAsync(bundle.file));
  // Every bundle must be open before assetBundle() is used below.
  StepUntil([&] {
    for (const auto& open : opens) {
      if (!open->isDone()) return false;
    }
    return true;
  });
  std::vector<std::shared_ptr<engine::AssetBundleRequest>> loads;
  for (int i = kShared; i < kShared + kBundles; ++i) {
    for (const std::string& asset : AssetNames()) {
      loads.push_back(opens[static_cast<size_t>(i)]->assetBundle()->LoadAssetAsync(asset, engine::TextAsset::StaticType()));
    }
  }
  size_t loaded = 0;
  for (const auto& load : loads) {
    StepUntil([&] { return load->isDone(); });
    loaded += load->asset() != nullptr;
  }
  // The next call opens the same files again, so the bundles are unloaded here, within the
  // measured time. The manager's counterpart, Dispose, runs in the untimed preparation.
  for (const auto& open : opens) open->assetBundle()->Unload(false);
  return loaded;
}

// Returns the mean seconds of one load. Preparation runs before each round with the clock stopped,
// and rounds must be above zero because it is the divisor.
double SecondsOf(const std::function<void()>& prepare, const std::function<size_t()>& load, int rounds) {
  double total = 0;
  for (int i = 0; i < rounds; ++i) {
    prepare();
    auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(load());
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  return total / rounds;
}

void BM_EngineLoads1000Objects(benchmark::State& state) {
  const Package& package = ThePackage();
  for (auto _ : state) benchmark::DoNotOptimize(LoadThroughEngine(package));
}
BENCHMARK(BM_EngineLoads1000Objects)->Unit(benchmark::kMillisecond);

void BM_ManagerLoads1000Objects(benchmark::State& state) {
  const Package& package = ThePackage();
  for (auto _ : state) {
    // Preparing the manager steps frames and loads the manifest, so it is kept out of the reported
    // time.
    state.PauseTiming();
    PrepareManager();
    state.ResumeTiming();
    benchmark::DoNotOptimize(LoadThroughManager(package));
  }
  constexpr int kRounds = 5;
  // Disposing of the manager before each engine round drops what the previous loads left in it, so
  // the engine path does not run beside a filled manager.
  const double engineSeconds =
      SecondsOf([] { Finish(Halcyra::AssetManager::Dispose()); }, [&] { return LoadThroughEngine(package); }, kRounds);
  const double managerSeconds = SecondsOf(PrepareManager, [&] { return LoadThroughManager(package); }, kRounds);
  // A value of 1.2 means that the manager took 20 percent longer than the engine path. Both means
  // are taken after the benchmark's own loop and do not enter its reported time.
  state.counters["x_engine"] = managerSeconds / engineSeconds;
  Finish(Halcyra::AssetManager::Dispose());
}
BENCHMARK(BM_ManagerLoads1000Objects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
