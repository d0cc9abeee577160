#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "base/byte_stream.h"

namespace testing_peers {

// A loopback peer (127.0.0.1, ephemeral port, its own Asio thread) for the framework net client's
// frame: a uint32 little-endian payload length, then the payload, in both directions. It records the
// payloads it receives, can echo them, send scripted bytes, split its writes into single bytes and drop
// a connection. Connections are numbered from 0 in the order they were accepted.
class NetFrameTestServer {
 public:
  NetFrameTestServer();
  ~NetFrameTestServer();
  NetFrameTestServer(const NetFrameTestServer&) = delete;
  NetFrameTestServer& operator=(const NetFrameTestServer&) = delete;

  uint16_t port() const { return port_; }

  void SetEcho(bool echo);
  void SetSingleBytes(bool singleBytes);

  void SendRaw(size_t connection, base::Bytes bytes);
  void SendFrame(size_t connection, std::span<const uint8_t> payload);
  // Closes the connection once the writes queued before have gone out.
  void Drop(size_t connection);

  // Bounded waits (10 s); false or what arrived so far when the time runs out.
  bool WaitForConnections(size_t count);
  std::vector<base::Bytes> WaitForFrames(size_t connection, size_t count);
  bool WaitForClosed(size_t connection);
  std::vector<base::Bytes> frames(size_t connection);

  static base::Bytes Frame(std::span<const uint8_t> payload);

 private:
  struct Connection;

  void Accept();
  void Read(std::shared_ptr<Connection> connection);
  void OnBytes(const std::shared_ptr<Connection>& connection, size_t count);
  void Write(std::shared_ptr<Connection> connection, base::Bytes bytes);
  void WriteNext(std::shared_ptr<Connection> connection);
  void MarkClosed(Connection& connection);
  std::shared_ptr<Connection> At(size_t index);

  asio::io_context io_;
  asio::ip::tcp::acceptor acceptor_;
  uint16_t port_ = 0;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::shared_ptr<Connection>> connections_;
  bool echo_ = false;
  bool singleBytes_ = false;

  std::thread thread_;
};

}  // namespace testing_peers
