#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "base/byte_stream.h"

namespace Vesk {

// The connection's two mask keys; both 0 leaves the bytes as they are.
struct MaskKey {
  uint8_t key1 = 0;
  uint8_t key2 = 0;
  bool on() const { return key1 != 0 || key2 != 0; }
  // key1 in the high byte, key2 in the low byte.
  static MaskKey FromPacked(uint16_t packed) {
    return MaskKey{static_cast<uint8_t>(packed >> 8), static_cast<uint8_t>(packed & 0xff)};
  }
};

// XORs the body bytes from body offset `from` on: even offsets with key1, odd ones with key2. Offset 0
// is the first byte after the length field.
void ApplyMask(std::span<uint8_t> body, size_t from, MaskKey key);

// A client-to-server frame: int32 length (payload + 2), uint16 message type, the payload masked from
// body offset 4 on.
base::Bytes EncodeClientFrame(uint16_t messageType, std::span<const uint8_t> payload, MaskKey key);

// A frame length the decoder will not accept: negative, or past the configured bound.
class FrameLengthError : public std::runtime_error {
 public:
  FrameLengthError(const std::string& message, bool oversize)
      : std::runtime_error(message), oversize_(oversize) {}
  bool oversize() const { return oversize_; }

 private:
  bool oversize_;
};

// The body of one received frame with a little-endian reader over it; the reader starts at the command.
class FrameReader {
 public:
  explicit FrameReader(base::Bytes body) : body_(std::move(body)), reader_(body_) {}
  FrameReader(const FrameReader&) = delete;
  FrameReader& operator=(const FrameReader&) = delete;

  base::ByteReader& reader() { return reader_; }
  const base::Bytes& body() const { return body_; }

 private:
  base::Bytes body_;
  base::ByteReader reader_;
};

// Reassembles server-to-client frames from a byte stream arriving in pieces of any size. It keeps at
// most one incomplete frame; a length is checked before anything is kept for its body.
class SocketFrameDecoder {
 public:
  explicit SocketFrameDecoder(int64_t maxFrameLength) : maxFrameLength_(maxFrameLength) {}

  // Appends the bytes and adds each frame they complete, unmasked from body offset 2 on, to `frames`.
  // Throws FrameLengthError on a negative or oversize length; the decoder is then spent.
  void Append(std::span<const uint8_t> bytes, MaskKey key, std::vector<base::Bytes>& frames);
  size_t buffered() const { return pending_.size(); }
  void Clear() { pending_.clear(); }

 private:
  // Takes the complete frames at the front of `data`; returns the bytes used.
  size_t TakeFrames(std::span<const uint8_t> data, MaskKey key, std::vector<base::Bytes>& frames);

  int64_t maxFrameLength_;
  base::Bytes pending_;
};

}  // namespace Vesk
