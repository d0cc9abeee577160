// Opening a bundle and loading a 1 MiB text asset from it, against reading the same bytes from a plain
// file. The bundle figure carries the counter "x_plain_read": its time as a multiple of the plain read
// measured in the same run (goal: within 2).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_writer.h"
#include "engine/assets/text_asset.h"

namespace {

// The program puts the same text into a plain file and into a bundle, then times reading the one
// and opening, loading and unloading the other. TheFiles writes both files on first use and
// deletes them at exit. Each benchmark reports its own speed through the state loop; the bundle
// benchmark then times both ways again with SecondsPerCall, so its ratio does not depend on the
// other benchmark having run.
constexpr size_t kTextSize = 1 << 20;

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The two files, in a folder of their own that goes when the program ends.
struct Files {
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("engine_bundle_bench." + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::filesystem::path plain = dir / "config.bytes";
  std::filesystem::path bundle = dir / "config-0123456789abcdef0123456789abcdef";

  Files() {
    std::filesystem::create_directories(dir);
    std::string text(kTextSize, '\0');
    // Since 7919 leaves 15 when divided by 26, the letters step by 15 and pass through the whole
    // alphabet: a, p, e and so on.
    for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + (i * 7919) % 26);
    WriteFile(plain, text);
    engine::BundleWriter writer("data/config");
    writer.AddAsset("config.bytes", "TextAsset", text);
    WriteFile(bundle, writer.Build());
  }
  ~Files() { std::filesystem::remove_all(dir); }
};

Files& TheFiles() {
  static Files files;
  return files;
}

std::string ReadPlain(const std::filesystem::path& file) {
  // Opening at the end lets tellg give the size, so the buffer is allocated once; the seek back to
  // 0 is then needed before reading. The file must exist.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  std::string bytes(static_cast<size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// Every call opens the file and unloads the bundle again, so each one measures the full path. The
// asset was added as config.bytes but is asked for without its extension.
size_t OpenAndLoad(const std::filesystem::path& file) {
  std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFile(file);
  // The size is copied out before Unload(true), so nothing belonging to the bundle is touched
  // after it.
  size_t size = bundle->LoadAsset<engine::TextAsset>("config")->bytes().size();
  bundle->Unload(true);
  return size;
}

template <class F>
double SecondsPerCall(F call, int calls) {
  auto start = std::chrono::steady_clock::now();
  // Keeping each result alive stops the compiler from dropping the call as unused.
  for (int i = 0; i < calls; ++i) benchmark::DoNotOptimize(call());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / calls;
}

void BM_PlainFileRead(benchmark::State& state) {
  const std::filesystem::path& file = TheFiles().plain;
  for (auto _ : state) benchmark::DoNotOptimize(ReadPlain(file).size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTextSize));
}
BENCHMARK(BM_PlainFileRead);

void BM_BundleOpenAndLoadText(benchmark::State& state) {
  const Files& files = TheFiles();
  for (auto _ : state) benchmark::DoNotOptimize(OpenAndLoad(files.bundle));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTextSize));
  constexpr int kCalls = 200;
  // Each side is averaged over 200 calls, outside the state loop, so this extra work does not
  // enter the reported time.
  const double plain = SecondsPerCall([&] { return ReadPlain(files.plain).size(); }, kCalls);
  const double bundle = SecondsPerCall([&] { return OpenAndLoad(files.bundle); }, kCalls);
  state.counters["x_plain_read"] = bundle / plain;
}
BENCHMARK(BM_BundleOpenAndLoadText);

}  // namespace

BENCHMARK_MAIN();
