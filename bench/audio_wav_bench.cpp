// Reading the data of a 16 MiB WAV file with the WAV reader, against one read of the whole file into
// memory, measured in the same run (counter "x_read", goal: within 2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "audio/wav_reader.h"
#include "nanoseconds_each.h"

namespace {

using bench_support::NanosecondsEach;

namespace fs = std::filesystem;

// The program writes one WAV file to disk, then times reading its sample data through the WAV
// reader and reading the whole file with a plain stream. TheFile creates the file on first use and
// its destructor deletes it at exit, so both sides read the same file. Each read starts with a new
// reader or stream and a new buffer, so allocation counts on both sides.
constexpr uint32_t kDataBytes = 16u << 20;

// Writes the lowest bytes first, as WAV requires on any host: 44100 is 0xAC44 and goes out in four
// bytes as 44 AC 00 00.
void Put(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 16-bit stereo WAV file of noise-like samples, in the temporary folder for the run.
struct WavFile {
  fs::path path = fs::temp_directory_path() /
                  ("audio_wav_bench." +
                   std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + ".wav");
  WavFile() {
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own eight leading bytes: the 44-byte header less 8 is 36, plus
    // the data.
    Put(out, 36 + kDataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);
    Put(out, 2, 2);
    Put(out, 44100, 4);
    // Bytes per second: 44,100 frames of 4 bytes, each frame being two channels of 16 bits.
    Put(out, 44100 * 4, 4);
    Put(out, 4, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, kDataBytes, 4);
    std::vector<char> block(1 << 20);
    unsigned state = 1;
    // Takes bits 16 to 23 of the generator because its low bits repeat after short periods.
    for (char& byte : block) byte = static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
    // The 1 MiB block goes out 16 times, which hits the declared data size exactly; another block
    // size would have to divide it too.
    for (uint32_t written = 0; written < kDataBytes; written += static_cast<uint32_t>(block.size())) {
      out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
  }
  ~WavFile() { fs::remove(path); }
};

const WavFile& TheFile() {
  static WavFile file;
  return file;
}

std::optional<base::Bytes> ReadWav(const std::string& path) {
  Vesk::WavReader reader;
  std::optional<base::Bytes> bytes;
  reader.StartReadFile(path, bytes);
  return bytes;
}

std::vector<char> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes(static_cast<size_t>(fs::file_size(path)));
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

void BM_WavReader(benchmark::State& state) {
  const std::string path = TheFile().path.string();
  for (auto _ : state) benchmark::DoNotOptimize(ReadWav(path));
  constexpr int kRounds = 20;
  const double reader = NanosecondsEach([&] { benchmark::DoNotOptimize(ReadWav(path)); }, kRounds);
  const double whole = NanosecondsEach([&] { benchmark::DoNotOptimize(ReadWhole(path)); }, kRounds);
  state.counters["x_read"] = reader / whole;
}
BENCHMARK(BM_WavReader);

}  // namespace

BENCHMARK_MAIN();
