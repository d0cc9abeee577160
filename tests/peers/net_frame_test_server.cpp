/*
 * Cuts a connection's byte stream into length-prefixed frames, records their payloads and, when
 * echo is on, answers each with the same payload framed again. The stream core calls Take on its
 * own thread, while tests switch echo and wait for frames from theirs.
 */
#include "peers/net_frame_test_server.h"

namespace testing_peers {

NetFrameTestServer::NetFrameTestServer()
    : stream_([this](size_t connection, std::span<const uint8_t> pending) {
        return Take(connection, pending);
      }) {}

void NetFrameTestServer::SetEcho(bool echo) {
  std::lock_guard lock(mutex_);
  echo_ = echo;
}

base::Bytes NetFrameTestServer::Frame(std::span<const uint8_t> payload) {
  base::ByteWriter writer;
  writer.WriteU32(static_cast<uint32_t>(payload.size()));
  writer.WriteBytes(payload);
  return writer.TakeBytes();
}

LoopbackStreamServer::Taken NetFrameTestServer::Take(size_t connection, std::span<const uint8_t> pending) {
  LoopbackStreamServer::Taken taken;
  std::vector<base::Bytes> complete;
  // Takes as many whole frames as are there. With 11 pending bytes and a first length of 3, one
  // frame consumes 7; if the remaining 4 announce a length of 2, the loop stops and they stay
  // pending.
  while (pending.size() - taken.consumed >= 4) {
    base::ByteReader header(pending.subspan(taken.consumed, 4));
    uint64_t length = header.ReadU32();
    if (pending.size() - taken.consumed - 4 < length) break;
    auto payload = pending.subspan(taken.consumed + 4, static_cast<size_t>(length));
    complete.emplace_back(payload.begin(), payload.end());
    taken.consumed += 4 + static_cast<size_t>(length);
  }
  if (complete.empty()) return taken;
  bool echo;
  {
    std::lock_guard lock(mutex_);
    echo = echo_;
  }
  if (echo) {
    // The replies are built before the payloads are moved into the record below.
    for (const base::Bytes& frame : complete) taken.replies.push_back(Frame(frame));
  }
  frames_.Add(connection, std::move(complete));
  return taken;
}

void NetFrameTestServer::SendFrame(size_t connection, std::span<const uint8_t> payload) {
  SendRaw(connection, Frame(payload));
}

}  // namespace testing_peers
