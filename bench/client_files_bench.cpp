// Extracting an archive of 2,000 files (50 MiB) with the synchronous extractor, against `unzip -q` of
// the same archive (counter "x_unzip", goal: within 1.5), and the MD5 of a 256 MiB file against
// `md5sum` (counter "x_md5sum", goal: within 1.2), both baselines measured in the same run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "client/util.h"
#include "client/zip_tool.h"

namespace {

namespace fs = std::filesystem;

// The program compares two client helpers with command-line tools on files it generates itself:
// zip extraction with unzip, and file digests with md5sum. TheFiles builds the inputs once, on
// first use, and both benchmarks share them. Inside each iteration the helper and the tool run in
// turn, timed by Seconds for the ratio, while the benchmark's own timer is paused for the tool.
// The zip, unzip and md5sum commands must be installed, as a failing command aborts the program.
constexpr int kFiles = 2000;
// The division rounds down to 26,214 bytes a file, so the files total 52,428,000 bytes, 800 short
// of 50 MiB.
constexpr size_t kFileBytes = (50u << 20) / kFiles;
constexpr size_t kDigestBytes = 256u << 20;

void WriteFile(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Text-like bytes that deflate to about a third.
std::string Content(size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  // The same seed gives the same bytes on every run, and the added 1 keeps seed 0 from starting at
  // state 0.
  unsigned state = seed * 2654435761u + 1;
  for (size_t i = 0; i < size; ++i) {
    state = state * 1103515245u + 12345u;
    // Four bits of state choose one of the 16 letters from a to p, so a byte carries about half
    // its size in information and can be compressed.
    bytes[i] = static_cast<char>('a' + (state >> 16) % 16);
  }
  return bytes;
}

// The archive, the large file and the output folders, in a folder of their own that goes when the
// program ends.
struct Files {
  // Must stay declared before archive and large, whose initializers use it.
  fs::path dir = fs::temp_directory_path() /
                 ("client_files_bench." + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  fs::path archive = dir / "pack.zip";
  fs::path large = dir / "large.bin";

  Files() {
    fs::create_directories(dir / "pack");
    for (int i = 0; i < kFiles; ++i) {
      // The files are spread over 20 folders of 100 each, so extraction has to create folders too.
      fs::path file = dir / "pack" / ("d" + std::to_string(i % 20)) / ("f" + std::to_string(i) + ".txt");
      fs::create_directories(file.parent_path());
      WriteFile(file, Content(kFileBytes, static_cast<unsigned>(i)));
    }
    // Runs after the loop, when each file has been closed and is complete. Changing into the
    // folder first makes the entry names relative, starting with pack.
    Shell("cd '" + dir.string() + "' && zip -qr pack.zip pack");
    std::ofstream out(large, std::ios::binary);
    std::string block = Content(1 << 20, 7);
    for (size_t written = 0; written < kDigestBytes; written += block.size()) {
      out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
  }
  ~Files() { fs::remove_all(dir); }

  static void Shell(const std::string& command) {
    if (std::system(command.c_str()) != 0) std::abort();
  }
};

Files& TheFiles() {
  static Files files;
  return files;
}

template <class F>
double Seconds(F call) {
  auto start = std::chrono::steady_clock::now();
  call();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ExtractOurs(const Files& files) {
  // Clearing the old output makes each extraction create its files anew. The removal falls inside
  // the timed call, and ExtractWithUnzip pays for the same step.
  fs::remove_all(files.dir / "ours");
  if (!Vesk::ZipTool::UnZipFileSync(files.archive.string(), (files.dir / "ours").string())) std::abort();
}

void ExtractWithUnzip(const Files& files) {
  fs::remove_all(files.dir / "theirs");
  // The -o option overwrites without asking, so the command can never wait for input.
  Files::Shell("unzip -q -o '" + files.archive.string() + "' -d '" + (files.dir / "theirs").string() + "'");
}

void BM_UnZipFileSync(benchmark::State& state) {
  const Files& files = TheFiles();
  double ours = 0;
  double theirs = 0;
  for (auto _ : state) {
    ours += Seconds([&] { ExtractOurs(files); });
    state.PauseTiming();
    // The baseline includes starting a shell and the unzip process.
    theirs += Seconds([&] { ExtractWithUnzip(files); });
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFiles * kFileBytes));
  state.counters["x_unzip"] = ours / theirs;
}
BENCHMARK(BM_UnZipFileSync)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_Md5File(benchmark::State& state) {
  const Files& files = TheFiles();
  double ours = 0;
  double theirs = 0;
  for (auto _ : state) {
    ours += Seconds([&] { benchmark::DoNotOptimize(Vesk::Util::md5file(files.large)); });
    state.PauseTiming();
    theirs += Seconds([&] { Files::Shell("md5sum '" + files.large.string() + "' > /dev/null"); });
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kDigestBytes));
  state.counters["x_md5sum"] = ours / theirs;
}
BENCHMARK(BM_Md5File)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
