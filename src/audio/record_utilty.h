#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/byte_stream.h"

namespace Halcyra {

// Sample conversion, the speech codec's encoder and the layout of voice packets. A voice file is a plain
// sequence of packets: Length (int32, little-endian: the codec bytes that follow the 8-byte head),
// DataLength (int32: the 16-bit samples they decode to), then the codec bytes. Main thread only.
class RecordUtilty {
 public:
  struct ViChatPacket {
    int32_t Length = 0;
    int32_t DataLength = 0;
    base::Bytes Data;
  };

  static constexpr size_t kHeadSize = 8;

  // × 32767, truncated towards zero and clamped to -32768..32767; NaN is 0.
  static int16_t ToShort(float sample);
  // Output sample i takes input sample floor(i × (1 / outLength) × input length); equal lengths copy.
  static std::vector<float> Resample(std::span<const float> samples, size_t outLength);
  // One chunk (a whole number of codec frames) encoded with the shared encoder into at most as many
  // bytes as it has samples.
  static ViChatPacket Pack(std::span<const float> samples);
  // Starts the encoder on a new recording.
  static void BeginRecording();
  // The packet as it is stored.
  static base::Bytes Layout(const ViChatPacket& packet);
  // The packets of a voice file from its start. The walk stops, logging the offset, at the first head
  // that does not fit: Length negative or over DataLength, DataLength not a positive multiple of the
  // codec frame, or data past the end.
  static std::vector<ViChatPacket> ReadPackets(std::span<const uint8_t> file);
};

}  // namespace Halcyra
