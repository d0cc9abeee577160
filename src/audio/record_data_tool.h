#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/byte_stream.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Vesk {

// Raw voice data: records the microphone into a source, turns clips into 16-bit PCM bytes (every
// channel, interleaved; samples clamped) and back, measures loudness, stores PCM bytes in a compressed
// file (a 32-bit little-endian length, then one bzip2 stream) and writes a 44-byte WAV header. Its
// messages go to the console at error level, but for the two of GetClipData. Main thread only.
class RecordDataTool {
 public:
  static constexpr int Frequency = 8000;
  static constexpr int HEADER_SIZE = 44;
  static constexpr int RECORD_TIME = 20;

  static void StartRecord(engine::AudioSource& source);
  static void StopRecord(engine::AudioSource& source);
  static void PrintRecord(engine::AudioSource& source);
  // None (with a message) without a clip or samples.
  static std::optional<base::Bytes> GetClipData(engine::AudioSource& source);
  static void PlayRecord(engine::AudioSource& source, const std::optional<base::Bytes>& data);
  // "PlayRecordClip": a mono clip at Frequency of the bytes' samples (an odd last byte is dropped).
  static void SetClipData(engine::AudioSource& source, const std::optional<base::Bytes>& data);
  // The mean magnitude of the first 255 of the last 256 samples the source put out on channel 0.
  static float GetAverageVolume(engine::AudioSource& source);
  static bool SaveMusic(const std::string& path, engine::AudioSource& source) { return Save(path, source); }
  // Replaces the file at the path with the clip's PCM bytes compressed (bzip2, block size 5).
  static bool Save(const std::string& path, engine::AudioSource& source);
  // The PCM bytes of a file Save wrote; none, with an error, when it is missing or damaged.
  static std::optional<base::Bytes> ReadFile(const std::string& path);

  // A WAV file is made by CreateEmpty, ConvertAndWrite, then WriteHeader.
  static std::unique_ptr<std::fstream> CreateEmpty(const std::string& path);
  static void ConvertAndWrite(std::ostream& stream, engine::AudioSource& source);
  static void WriteHeader(std::iostream& stream, const engine::AudioClip& clip);
  static bool StartReadWav(const std::string& path, std::optional<base::Bytes>& bytes);

  static base::Bytes ToPcm(const engine::AudioClip& clip);
  static std::vector<float> FromPcm(std::span<const uint8_t> pcm);
};

}  // namespace Vesk
