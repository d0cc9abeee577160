#include "peers/game_test_server.h"

namespace testing_peers {

namespace {

void Mask(std::span<uint8_t> body, size_t from, uint8_t key1, uint8_t key2) {
  if (key1 == 0 && key2 == 0) return;
  for (size_t k = from; k < body.size(); ++k) body[k] ^= (k % 2 == 0) ? key1 : key2;
}

}  // namespace

GameTestServer::GameTestServer()
    : stream_([this](size_t connection, std::span<const uint8_t> pending) {
        return Take(connection, pending);
      }) {}

void GameTestServer::SetMaskKey(uint8_t key1, uint8_t key2) {
  std::lock_guard lock(mutex_);
  key1_ = key1;
  key2_ = key2;
}

void GameTestServer::SetEcho(bool echo) {
  std::lock_guard lock(mutex_);
  echo_ = echo;
}

LoopbackStreamServer::Taken GameTestServer::Take(size_t connection, std::span<const uint8_t> pending) {
  uint8_t key1, key2;
  bool echo;
  {
    std::lock_guard lock(mutex_);
    key1 = key1_;
    key2 = key2_;
    echo = echo_;
  }
  LoopbackStreamServer::Taken taken;
  std::vector<ClientFrame> complete;
  while (pending.size() - taken.consumed >= 4) {
    base::ByteReader header(pending.subspan(taken.consumed, 4));
    int32_t length = header.ReadI32();
    if (length < 2 || pending.size() - taken.consumed - 4 < static_cast<size_t>(length)) break;
    auto start = pending.begin() + static_cast<std::ptrdiff_t>(taken.consumed + 4);
    base::Bytes body(start, start + length);
    Mask(body, 4, key1, key2);
    ClientFrame frame;
    frame.type = static_cast<uint16_t>(body[0] | body[1] << 8);
    frame.payload.assign(body.begin() + 2, body.end());
    complete.push_back(std::move(frame));
    taken.consumed += 4 + static_cast<size_t>(length);
  }
  if (complete.empty()) return taken;
  if (echo) {
    for (const ClientFrame& frame : complete)
      taken.replies.push_back(ServerFrame(frame.type, 0, frame.payload, key1, key2));
  }
  frames_.Add(connection, std::move(complete));
  return taken;
}

base::Bytes GameTestServer::ServerFrame(uint16_t command, uint16_t second, std::span<const uint8_t> fields,
                                        uint8_t key1, uint8_t key2) {
  base::ByteWriter writer;
  writer.WriteI32(static_cast<int32_t>(fields.size() + 4));
  writer.WriteU16(command);
  writer.WriteU16(second);
  writer.WriteBytes(fields);
  base::Bytes frame = writer.TakeBytes();
  Mask(std::span<uint8_t>(frame).subspan(4), 2, key1, key2);
  return frame;
}

void GameTestServer::SendFrame(size_t connection, uint16_t command, uint16_t second,
                               std::span<const uint8_t> fields) {
  uint8_t key1, key2;
  {
    std::lock_guard lock(mutex_);
    key1 = key1_;
    key2 = key2_;
  }
  SendRaw(connection, ServerFrame(command, second, fields, key1, key2));
}

}  // namespace testing_peers
