// Feeds arbitrary bytes to the socket frame decoder in chunks of 1 to 63 bytes, as reads arrive: it
// must produce frames or refuse a length cleanly, never crash or keep more than one partial frame.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "net/socket_frame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  // The first byte seeds the chunk sizes, the next two are the mask keys.
  uint32_t seed = data[0];
  Vesk::MaskKey key{data[1], data[2]};
  std::span<const uint8_t> stream(data + 3, size - 3);
  constexpr int64_t kMaxFrameLength = 4096;
  Vesk::SocketFrameDecoder decoder(kMaxFrameLength);
  std::vector<base::Bytes> frames;
  size_t fed = 0;
  size_t framed = 0;
  try {
    while (fed < stream.size()) {
      seed = seed * 1103515245u + 12345u;
      size_t chunk = std::min<size_t>(1 + (seed >> 16) % 63, stream.size() - fed);
      decoder.Append(stream.subspan(fed, chunk), key, frames);
      fed += chunk;
      for (; framed < frames.size(); ++framed) {
        if (frames[framed].size() > kMaxFrameLength) std::abort();
      }
      if (decoder.buffered() > static_cast<size_t>(kMaxFrameLength) + 4 + 63) std::abort();
    }
  } catch (const Vesk::FrameLengthError&) {
  }
  return 0;
}
