#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

#include "base/byte_stream.h"
#include "peers/loopback_stream_server.h"

namespace testing_peers {

// A frame as the game server reads it from a client: message type and unmasked payload.
struct ClientFrame {
  uint16_t type = 0;
  base::Bytes payload;
};

// A small game server on 127.0.0.1 (ephemeral port) with its own Asio thread. It reads client frames
// (int32 length, uint16 type, payload masked from body offset 4) and writes server frames (int32
// length, uint16 command, uint16 second word, fields, masked from body offset 2), with its own copy of
// the mask rule. It can echo, send scripted bytes, split writes into single bytes, stall its reads
// and drop a connection. Connections are numbered from 0 in the order they were accepted.
class GameTestServer {
 public:
  GameTestServer();

  uint16_t port() const { return stream_.port(); }

  void SetMaskKey(uint8_t key1, uint8_t key2);
  // Echoes each client frame back with command = its type, second word 0 and fields = its payload.
  void SetEcho(bool echo);
  // Writes every byte with a write of its own.
  void SetSingleBytes(bool singleBytes) { stream_.SetSingleBytes(singleBytes); }
  // Stops reading from every connection, or starts again.
  void SetStalled(bool stalled) { stream_.SetStalled(stalled); }

  void SendRaw(size_t connection, base::Bytes bytes) { stream_.SendRaw(connection, std::move(bytes)); }
  void SendFrame(size_t connection, uint16_t command, uint16_t second, std::span<const uint8_t> fields);
  // Closes the connection once the writes queued before have gone out.
  void Drop(size_t connection) { stream_.Drop(connection); }

  // Bounded waits (10 s); false or what arrived so far when the time runs out.
  bool WaitForConnections(size_t count) { return stream_.WaitForConnections(count); }
  std::vector<ClientFrame> WaitForFrames(size_t connection, size_t count) {
    return frames_.WaitFor(connection, count);
  }
  bool WaitForClosed(size_t connection) { return stream_.WaitForClosed(connection); }
  size_t connectionCount() { return stream_.connectionCount(); }

  // The server frame bytes with the given key.
  static base::Bytes ServerFrame(uint16_t command, uint16_t second, std::span<const uint8_t> fields,
                                 uint8_t key1 = 0, uint8_t key2 = 0);

 private:
  LoopbackStreamServer::Taken Take(size_t connection, std::span<const uint8_t> pending);

  std::mutex mutex_;
  uint8_t key1_ = 0;
  uint8_t key2_ = 0;
  bool echo_ = false;
  ReceivedFrames<ClientFrame> frames_;
  LoopbackStreamServer stream_;  // last: its thread stops first and reads the members above
};

}  // namespace testing_peers
