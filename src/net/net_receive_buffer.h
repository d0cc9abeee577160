#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/byte_stream.h"

namespace Halcyra {

// The framework net client's receive buffer: bytes land after the write position, frames are taken
// from the read position. Room is made by moving the unread bytes into a new array of the unread count
// plus the reservation.
class NetReceiveBuffer {
 public:
  enum class FrameStatus { Frame, Incomplete, Oversize };

  explicit NetReceiveBuffer(size_t capacity = 4096) : data_(capacity) {}

  size_t Available() const { return write_ - read_; }
  // Makes sure n bytes are free after the write position; returns the write position.
  size_t Reserve(size_t n);
  // Counts n more written bytes; false (clamped to the end) when that passes the end of the array.
  bool Commit(size_t n);
  // Counts n bytes as read; once everything is read both positions return to 0.
  void Consume(size_t n);

  // Takes the next frame, a uint32 little-endian payload length and the payload, into `payload`. A
  // length past `maxPayload` is refused before anything is kept for it and consumes nothing.
  FrameStatus TakeFrame(uint64_t maxPayload, base::Bytes& payload);

  uint8_t* data() { return data_.data(); }
  const uint8_t* data() const { return data_.data(); }
  size_t capacity() const { return data_.size(); }
  size_t readPosition() const { return read_; }
  size_t writePosition() const { return write_; }

 private:
  void MakeRoom(size_t n);

  std::vector<uint8_t> data_;
  size_t read_ = 0;
  size_t write_ = 0;
};

}  // namespace Halcyra
