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

// A loopback peer (127.0.0.1, ephemeral port, its own Asio thread) for the framework net client's
// frame: a uint32 little-endian payload length, then the payload, in both directions. It records the
// payloads it receives, can echo them, send scripted bytes, split its writes into single bytes and drop
// a connection. Connections are numbered from 0 in the order they were accepted.
class NetFrameTestServer {
 public:
  NetFrameTestServer();

  uint16_t port() const { return stream_.port(); }

  void SetEcho(bool echo);
  void SetSingleBytes(bool singleBytes) { stream_.SetSingleBytes(singleBytes); }

  void SendRaw(size_t connection, base::Bytes bytes) { stream_.SendRaw(connection, std::move(bytes)); }
  void SendFrame(size_t connection, std::span<const uint8_t> payload);
  // Closes the connection once the writes queued before have gone out.
  void Drop(size_t connection) { stream_.Drop(connection); }

  // Bounded waits (10 s); false or what arrived so far when the time runs out.
  bool WaitForConnections(size_t count) { return stream_.WaitForConnections(count); }
  std::vector<base::Bytes> WaitForFrames(size_t connection, size_t count) {
    return frames_.WaitFor(connection, count);
  }
  bool WaitForClosed(size_t connection) { return stream_.WaitForClosed(connection); }
  std::vector<base::Bytes> frames(size_t connection) { return frames_.Get(connection); }

  static base::Bytes Frame(std::span<const uint8_t> payload);

 private:
  LoopbackStreamServer::Taken Take(size_t connection, std::span<const uint8_t> pending);

  std::mutex mutex_;
  bool echo_ = false;
  ReceivedFrames<base::Bytes> frames_;
  LoopbackStreamServer stream_;  // last: its thread stops first and reads the members above
};

}  // namespace testing_peers
