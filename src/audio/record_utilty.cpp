/*
 * Converts between float samples and the packets of a voice file. Pack clamps samples to 16 bits
 * and encodes them, Layout puts the packet into bytes, and ReadPackets walks such bytes back into
 * packets. The encoder is shared and keeps state between packets, so BeginRecording comes before a
 * recording's first Pack, and packets must be stored in the order they were packed.
 */
#include "audio/record_utilty.h"

#include <cmath>
#include <string>

#include "audio/speex_codec.h"
#include "engine/core/console.h"

namespace Halcyra {

namespace {

SpeexEncoder& Encoder() {
  static SpeexEncoder speexEnc;
  return speexEnc;
}

// Length counts encoded bytes and DataLength the samples they decode to. The sign is tested first,
// as a negative Length would turn into a huge size in the cast.
bool HeadFits(const RecordUtilty::ViChatPacket& head, size_t dataAvailable) {
  return head.Length >= 0 && head.Length <= head.DataLength && head.DataLength > 0 &&
         head.DataLength % kSpeexFrameSize == 0 && static_cast<size_t>(head.Length) <= dataAvailable;
}

}  // namespace

// NaN is caught first, since it would pass both range tests. The limits apply before the cast,
// which is undefined for values outside 16 bits: -1.0 gives -32767, while -1.5 is held at -32768.
int16_t RecordUtilty::ToShort(float sample) {
  if (std::isnan(sample)) return 0;
  const float scaled = std::trunc(sample * 32767.0f);
  if (scaled >= 32767.0f) return 32767;
  if (scaled <= -32768.0f) return -32768;
  return static_cast<int16_t>(scaled);
}

std::vector<float> RecordUtilty::Resample(std::span<const float> samples, size_t outLength) {
  if (samples.size() == outLength) return {samples.begin(), samples.end()};
  std::vector<float> out(outLength);
  if (samples.empty()) return out;
  for (size_t i = 0; i < outLength; ++i) {
    // Takes the nearest earlier sample without blending: 4 samples to 2 keeps numbers 0 and 2, and
    // 4 to 8 repeats each one twice.
    out[i] = samples[static_cast<size_t>(static_cast<double>(i) * (1.0 / static_cast<double>(outLength)) *
                                         static_cast<double>(samples.size()))];
  }
  return out;
}

RecordUtilty::ViChatPacket RecordUtilty::Pack(std::span<const float> samples) {
  std::vector<int16_t> shorts(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) shorts[i] = ToShort(samples[i]);
  ViChatPacket packet;
  packet.Data = Encoder().Encode(shorts, static_cast<int>(samples.size()));
  packet.Length = static_cast<int32_t>(packet.Data.size());
  packet.DataLength = static_cast<int32_t>(samples.size());
  return packet;
}

void RecordUtilty::BeginRecording() { Encoder().Reset(); }

base::Bytes RecordUtilty::Layout(const ViChatPacket& packet) {
  base::ByteWriter writer;
  writer.WriteI32(packet.Length);
  writer.WriteI32(packet.DataLength);
  writer.WriteBytes(packet.Data);
  return writer.TakeBytes();
}

std::vector<RecordUtilty::ViChatPacket> RecordUtilty::ReadPackets(std::span<const uint8_t> file) {
  std::vector<ViChatPacket> packets;
  size_t offset = 0;
  while (offset < file.size()) {
    ViChatPacket packet;
    if (file.size() - offset >= kHeadSize) {
      base::ByteReader head(file.subspan(offset, kHeadSize));
      packet.Length = head.ReadI32();
      packet.DataLength = head.ReadI32();
    }
    // The size test comes first so that the subtraction after it cannot wrap below zero. After a
    // damaged head the start of the next one is unknown, so the walk ends with the packets read so
    // far.
    if (file.size() - offset < kHeadSize || !HeadFits(packet, file.size() - offset - kHeadSize)) {
      engine::Debug::LogError("RecordUtilty::ReadPackets error!damaged packet head at offset=" +
                              std::to_string(offset));
      break;
    }
    const auto data = file.subspan(offset + kHeadSize, static_cast<size_t>(packet.Length));
    packet.Data.assign(data.begin(), data.end());
    // Steps by encoded bytes, not by DataLength, to land on the next head.
    offset += kHeadSize + data.size();
    packets.push_back(std::move(packet));
  }
  return packets;
}

}  // namespace Halcyra
