// Feeds arbitrary voice files to playback through the real speech decoder: the packet walk must stop at
// damaged heads and decoding must stay inside the 30-second clip, never crashing or allocating by what
// a head claims.
#include <cstddef>
#include <cstdint>
#include <span>

#include "audio/record_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Halcyra::RecordData::DecodeFile(std::span<const uint8_t>(data, size));
  return 0;
}
