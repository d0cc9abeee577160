// Feeds arbitrary bytes to the framework net client's receive buffer as receives of 1 to 2048 bytes
// land, taking frames after each: the frames must be exactly those a plain parse of the whole stream
// finds, an oversize length must be refused where the plain parse meets it, and the buffer must never
// grow past one partial frame plus a receive.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "net/net_receive_buffer.h"

namespace {

constexpr size_t kReceiveSize = 2048;

struct Expected {
  std::vector<base::Bytes> frames;
  bool oversize = false;
};

Expected PlainParse(std::span<const uint8_t> stream, uint64_t maxPayload) {
  Expected expected;
  size_t at = 0;
  while (stream.size() - at >= 4) {
    uint64_t length = static_cast<uint64_t>(stream[at]) | static_cast<uint64_t>(stream[at + 1]) << 8 |
                      static_cast<uint64_t>(stream[at + 2]) << 16 | static_cast<uint64_t>(stream[at + 3]) << 24;
    if (length > maxPayload) {
      expected.oversize = true;
      break;
    }
    if (stream.size() - at - 4 < length) break;
    expected.frames.emplace_back(stream.begin() + static_cast<std::ptrdiff_t>(at + 4),
                                 stream.begin() + static_cast<std::ptrdiff_t>(at + 4 + length));
    at += 4 + static_cast<size_t>(length);
  }
  return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // The first byte seeds the receive sizes, the second sets the bound on a payload.
  uint32_t seed = data[0];
  const uint64_t maxPayload = static_cast<uint64_t>(data[1]) * 64;
  std::span<const uint8_t> stream(data + 2, size - 2);
  Expected expected = PlainParse(stream, maxPayload);

  Halcyra::NetReceiveBuffer buffer;
  std::vector<base::Bytes> frames;
  base::Bytes payload;
  bool oversize = false;
  size_t fed = 0;
  while (fed < stream.size() && !oversize) {
    seed = seed * 1103515245u + 12345u;
    size_t chunk = std::min<size_t>(1 + (seed >> 16) % kReceiveSize, stream.size() - fed);
    size_t at = buffer.Reserve(kReceiveSize);
    if (buffer.capacity() - at < kReceiveSize) std::abort();
    std::memcpy(buffer.data() + at, stream.data() + fed, chunk);
    if (!buffer.Commit(chunk)) std::abort();
    fed += chunk;
    for (;;) {
      Halcyra::NetReceiveBuffer::FrameStatus status = buffer.TakeFrame(maxPayload, payload);
      if (status == Halcyra::NetReceiveBuffer::FrameStatus::Incomplete) break;
      if (status == Halcyra::NetReceiveBuffer::FrameStatus::Oversize) {
        oversize = true;
        break;
      }
      frames.push_back(payload);
    }
    if (buffer.capacity() > 4096 + maxPayload + 4 + 2 * kReceiveSize) std::abort();
  }
  if (frames != expected.frames || oversize != expected.oversize) std::abort();
  return 0;
}
