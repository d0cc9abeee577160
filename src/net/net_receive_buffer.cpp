#include "net/net_receive_buffer.h"

#include <algorithm>
#include <cstring>

namespace Halcyra {

size_t NetReceiveBuffer::Reserve(size_t n) {
  if (data_.size() - write_ < n) MakeRoom(n);
  return write_;
}

void NetReceiveBuffer::MakeRoom(size_t n) {
  // Called only when fewer than n bytes are free after the write position, so the space from the read
  // position on is always too small: the unread bytes move to a new array of exactly what is needed
  // (never more than twice the size while reservations are below the size, never less than the need).
  size_t unread = Available();
  std::vector<uint8_t> grown(unread + n);
  std::memcpy(grown.data(), data_.data() + read_, unread);
  data_ = std::move(grown);
  read_ = 0;
  write_ = unread;
}

bool NetReceiveBuffer::Commit(size_t n) {
  if (n > data_.size() - write_) {
    write_ = data_.size();
    return false;
  }
  write_ += n;
  return true;
}

void NetReceiveBuffer::Consume(size_t n) {
  read_ += std::min(n, Available());
  if (read_ == write_) read_ = write_ = 0;
}

NetReceiveBuffer::FrameStatus NetReceiveBuffer::TakeFrame(uint64_t maxPayload, base::Bytes& payload) {
  if (Available() < 4) return FrameStatus::Incomplete;
  const uint8_t* at = data_.data() + read_;
  uint64_t length = static_cast<uint64_t>(at[0]) | static_cast<uint64_t>(at[1]) << 8 |
                    static_cast<uint64_t>(at[2]) << 16 | static_cast<uint64_t>(at[3]) << 24;
  if (length > maxPayload) return FrameStatus::Oversize;
  if (Available() < length + 4) return FrameStatus::Incomplete;
  payload.assign(at + 4, at + 4 + length);
  Consume(static_cast<size_t>(length) + 4);
  return FrameStatus::Frame;
}

}  // namespace Halcyra
