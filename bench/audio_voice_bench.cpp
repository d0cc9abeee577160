// Packing a chunk of 1,600 samples into a speech packet and decoding a 30-second voice file into its
// playback clip, each against the Speex library alone on the same data, measured in the same run
// (counters "x_speex", goal: within 1.3).
#include <benchmark/benchmark.h>
#include <speex/speex.h>

#include <cmath>
#include <span>
#include <vector>

#include "audio/record_data.h"
#include "audio/record_utilty.h"
#include "base/byte_stream.h"
#include "nanoseconds_each.h"

namespace {

using bench_support::NanosecondsEach;

// Two benchmarks time packing one chunk and decoding a whole voice file, and each repeats its work
// through RawSpeex, so the ratio shows what the surrounding code costs on top of the codec. Voice
// makes the input for both before any timing starts. A chunk of 1,600 samples is ten Speex frames
// of 160, or 0.2 seconds at the 8,000 samples a second Voice assumes. The decode benchmark first
// packs its own input, so it depends on Pack and Layout as well as DecodeFile.
constexpr int kChunk = 1600;
constexpr int kFrameSize = 160;
constexpr int kPackets = 150;  // 30 seconds

// The offset lets successive chunks continue one waveform instead of restarting it. The two
// amplitudes add up to at most 0.5, so scaling by 32767 in Encode stays within 16 bits.
std::vector<float> Voice(int samples, int offset) {
  std::vector<float> out(static_cast<size_t>(samples));
  for (int i = 0; i < samples; ++i) {
    const double t = (offset + i) / 8000.0;
    out[static_cast<size_t>(i)] = static_cast<float>(0.3 * std::sin(2 * 3.14159 * 220 * t) +
                                                     0.2 * std::sin(2 * 3.14159 * 1370 * t * (1 + t)));
  }
  return out;
}

// The Speex library's own encoder and decoder, as a program would use them directly.
struct RawSpeex {
  // Narrowband mode works on frames of 160 samples. The destructor frees both states and the bit
  // buffer, so a RawSpeex must not be copied.
  void* encoder = speex_encoder_init(&speex_nb_mode);
  void* decoder = speex_decoder_init(&speex_nb_mode);
  SpeexBits bits;
  RawSpeex() {
    speex_bits_init(&bits);
    int enhance = 1;
    speex_decoder_ctl(decoder, SPEEX_SET_ENH, &enhance);
  }
  ~RawSpeex() {
    speex_bits_destroy(&bits);
    speex_encoder_destroy(encoder);
    speex_decoder_destroy(decoder);
  }

  // The sample count must be a multiple of 160, since the inner loop reads whole frames. Encoder
  // state carries over from call to call; only the bit buffer starts anew.
  int Encode(const std::vector<float>& samples, std::vector<char>& out) {
    // Without the reset, this packet's frames would be appended to those of the previous one.
    speex_bits_reset(&bits);
    spx_int16_t frame[kFrameSize];
    for (size_t at = 0; at < samples.size(); at += kFrameSize) {
      for (int i = 0; i < kFrameSize; ++i)
        frame[i] = static_cast<spx_int16_t>(samples[at + static_cast<size_t>(i)] * 32767);
      speex_encode_int(encoder, frame, &bits);
    }
    // The terminator marks where the frames end, so a decoder does not take the padding bits for
    // another frame.
    speex_bits_insert_terminator(&bits);
    return speex_bits_write(&bits, out.data(), static_cast<int>(out.size()));
  }
  // The clip is never resized here, so it needs room for 1,600 floats per packet, 240,000 for the
  // 150 packets.
  void Decode(const std::vector<base::Bytes>& packets, std::vector<float>& clip) {
    std::vector<spx_int16_t> shorts(kChunk);
    size_t offset = 0;
    for (const base::Bytes& packet : packets) {
      speex_bits_read_from(&bits, reinterpret_cast<const char*>(packet.data()),
                           static_cast<int>(packet.size()));
      // Relies on every packet holding exactly ten frames, as one packed chunk does.
      for (int f = 0; f < kChunk / kFrameSize; ++f)
        speex_decode_int(decoder, &bits, shorts.data() + f * kFrameSize);
      for (int i = 0; i < kChunk; ++i)
        clip[offset + static_cast<size_t>(i)] = shorts[static_cast<size_t>(i)] / 32767.0f;
      offset += kChunk;
    }
  }
};

void BM_PackChunk(benchmark::State& state) {
  const std::vector<float> chunk = Voice(kChunk, 0);
  for (auto _ : state) benchmark::DoNotOptimize(Halcyra::RecordUtilty::Pack(chunk));
  RawSpeex raw;
  std::vector<char> out(kChunk);
  constexpr int kRounds = 2000;
  const double packed =
      NanosecondsEach([&] { benchmark::DoNotOptimize(Halcyra::RecordUtilty::Pack(chunk)); }, kRounds);
  const double speex = NanosecondsEach([&] { benchmark::DoNotOptimize(raw.Encode(chunk, out)); }, kRounds);
  state.counters["x_speex"] = packed / speex;
}
BENCHMARK(BM_PackChunk);

void BM_DecodeVoiceFile(benchmark::State& state) {
  base::Bytes file;
  std::vector<base::Bytes> packets;
  for (int i = 0; i < kPackets; ++i) {
    Halcyra::RecordUtilty::ViChatPacket packet = Halcyra::RecordUtilty::Pack(Voice(kChunk, i * kChunk));
    // The file gets the stored layout, while the raw decoder is given only the Data of the same
    // packet, so both decode the same speech.
    const base::Bytes stored = Halcyra::RecordUtilty::Layout(packet);
    file.insert(file.end(), stored.begin(), stored.end());
    packets.push_back(packet.Data);
  }
  for (auto _ : state) benchmark::DoNotOptimize(Halcyra::RecordData::DecodeFile(file));
  RawSpeex raw;
  std::vector<float> clip(Halcyra::RecordData::kPlaybackSamples);
  // Far fewer rounds than for packing, because each one decodes 150 packets.
  constexpr int kRounds = 40;
  const double decoded =
      NanosecondsEach([&] { benchmark::DoNotOptimize(Halcyra::RecordData::DecodeFile(file)); }, kRounds);
  const double speex = NanosecondsEach([&] { raw.Decode(packets, clip); }, kRounds);
  state.counters["x_speex"] = decoded / speex;
}
BENCHMARK(BM_DecodeVoiceFile);

}  // namespace

BENCHMARK_MAIN();
