#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "base/byte_stream.h"

namespace Halcyra {

// One queued frame of the framework net client, with how much of it has gone out and the callback
// that runs once all of it has.
class NetSendPacket {
 public:
  // Writes the frame from the start: the payload length as 4 bytes little-endian, then the payload.
  // Throws std::length_error for a payload past 4 GiB - 1, which the length field cannot hold.
  void SetPayload(std::span<const uint8_t> data);

  uint32_t payloadLength() const { return payloadLength_; }
  size_t Length() const { return stream_.size(); }
  const uint8_t* Buffer() const { return stream_.data(); }

  size_t offset = 0;
  std::function<void()> callback;

 private:
  uint32_t payloadLength_ = 0;
  base::Bytes stream_;
};

}  // namespace Halcyra
