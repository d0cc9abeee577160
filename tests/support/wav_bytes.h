#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// Little-endian integers as bytes.
inline std::string LittleEndian(uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  return out;
}

// A RIFF chunk: its tag, its size and its bytes, with the pad byte after an odd size.
inline std::string RiffChunk(const std::string& id, const std::string& body) {
  std::string chunk = id + LittleEndian(static_cast<uint32_t>(body.size()), 4) + body;
  if (body.size() % 2 == 1) chunk.push_back('\0');
  return chunk;
}

// The 16 bytes of a PCM format chunk's body.
inline std::string PcmFormat(uint16_t channels, uint32_t rate, uint16_t bits = 16) {
  const uint32_t block = channels * bits / 8u;
  return LittleEndian(1, 2) + LittleEndian(channels, 2) + LittleEndian(rate, 4) +
         LittleEndian(rate * block, 4) + LittleEndian(block, 2) + LittleEndian(bits, 2);
}

// A WAV file of the chunks after "WAVE".
inline std::string RiffWave(const std::string& chunks) {
  return "RIFF" + LittleEndian(static_cast<uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// A 16-bit PCM WAV file of interleaved samples.
inline std::string Wav16(uint16_t channels, uint32_t rate, const std::vector<int16_t>& samples) {
  std::string data;
  for (int16_t sample : samples) data += LittleEndian(static_cast<uint16_t>(sample), 2);
  return RiffWave(RiffChunk("fmt ", PcmFormat(channels, rate)) + RiffChunk("data", data));
}

}  // namespace testing_support
