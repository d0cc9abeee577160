/*
 * Builds masked, length-prefixed frames for the server and cuts the incoming byte stream back into
 * frame bodies. Encoding keeps no state. The decoder keeps the unfinished tail between calls: new
 * bytes join it, complete frames are copied out and unmasked, and the rest waits. The two
 * directions start masking at different body offsets.
 */
#include "net/socket_frame.h"

#include <cstring>
#include <string>

namespace Vesk {

namespace {

constexpr size_t kLengthSize = 4;
// Received bodies are unmasked after the command.
constexpr size_t kReceiveMaskFrom = 2;
// Sent bodies are masked after the message type and the first two payload bytes.
constexpr size_t kSendMaskFrom = 4;

int32_t ReadLength(const uint8_t* bytes) {
  uint32_t value = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                   static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
  return static_cast<int32_t>(value);
}

}  // namespace

void ApplyMask(std::span<uint8_t> body, size_t from, MaskKey key) {
  if (!key.on()) return;
  const uint8_t keys[2] = {key.key1, key.key2};
  size_t k = from;
  // Eight bytes at a time: a word starting at an offset of the same parity always takes the same pattern.
  uint8_t pattern[8];
  for (size_t i = 0; i < 8; ++i) pattern[i] = keys[(k + i) & 1];
  uint64_t wordPattern;
  std::memcpy(&wordPattern, pattern, sizeof wordPattern);
  for (; k + 8 <= body.size(); k += 8) {
    uint64_t word;
    std::memcpy(&word, body.data() + k, sizeof word);
    word ^= wordPattern;
    std::memcpy(body.data() + k, &word, sizeof word);
  }
  // Fewer than eight bytes are left. With from 2 and a 13-byte body, one word covers offsets 2 to
  // 9 and this loop does 10, 11 and 12 with key1, key2, key1.
  for (; k < body.size(); ++k) body[k] ^= keys[k & 1];
}

base::Bytes EncodeClientFrame(uint16_t messageType, std::span<const uint8_t> payload, MaskKey key) {
  base::ByteWriter writer;
  // The length counts the two type bytes but not itself: a 10-byte payload is announced as 12 and
  // fills 16 bytes.
  writer.WriteI32(static_cast<int32_t>(payload.size() + 2));
  writer.WriteU16(messageType);
  writer.WriteBytes(payload);
  base::Bytes frame = writer.TakeBytes();
  ApplyMask(std::span<uint8_t>(frame).subspan(kLengthSize), kSendMaskFrom, key);
  return frame;
}

void SocketFrameDecoder::Append(std::span<const uint8_t> bytes, MaskKey key,
                                std::vector<base::Bytes>& frames) {
  if (pending_.empty()) {
    size_t used = TakeFrames(bytes, key, frames);
    pending_.assign(bytes.begin() + static_cast<std::ptrdiff_t>(used), bytes.end());
    return;
  }
  pending_.insert(pending_.end(), bytes.begin(), bytes.end());
  size_t used = TakeFrames(pending_, key, frames);
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
}

size_t SocketFrameDecoder::TakeFrames(std::span<const uint8_t> data, MaskKey key,
                                      std::vector<base::Bytes>& frames) {
  size_t position = 0;
  while (data.size() - position >= kLengthSize) {
    int32_t length = ReadLength(data.data() + position);
    // Must precede the cast to size_t below, which would turn a negative length into a huge size.
    if (length < 0) throw FrameLengthError("negative frame length " + std::to_string(length), false);
    if (length > maxFrameLength_) {
      throw FrameLengthError("frame length " + std::to_string(length) + " exceeds the limit of " +
                                 std::to_string(maxFrameLength_),
                             true);
    }
    size_t end = position + kLengthSize + static_cast<size_t>(length);
    // The body is incomplete, so position stays at its length field, to be read again with more
    // data. Ten bytes starting with length 3 give one frame ending at 7 and leave 3.
    if (end > data.size()) break;
    base::Bytes body(data.begin() + static_cast<std::ptrdiff_t>(position + kLengthSize),
                     data.begin() + static_cast<std::ptrdiff_t>(end));
    ApplyMask(body, kReceiveMaskFrom, key);
    frames.push_back(std::move(body));
    position = end;
  }
  return position;
}

}  // namespace Vesk
