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
  ~GameTestServer();
  GameTestServer(const GameTestServer&) = delete;
  GameTestServer& operator=(const GameTestServer&) = delete;

  uint16_t port() const { return port_; }

  void SetMaskKey(uint8_t key1, uint8_t key2);
  // Echoes each client frame back with command = its type, second word 0 and fields = its payload.
  void SetEcho(bool echo);
  // Writes every byte with a write of its own.
  void SetSingleBytes(bool singleBytes);
  // Stops reading from every connection, or starts again.
  void SetStalled(bool stalled);

  void SendRaw(size_t connection, base::Bytes bytes);
  void SendFrame(size_t connection, uint16_t command, uint16_t second, std::span<const uint8_t> fields);
  // Closes the connection once the writes queued before have gone out.
  void Drop(size_t connection);

  // Bounded waits (10 s); false or what arrived so far when the time runs out.
  bool WaitForConnections(size_t count);
  std::vector<ClientFrame> WaitForFrames(size_t connection, size_t count);
  bool WaitForClosed(size_t connection);
  size_t connectionCount();

  // The server frame bytes with the given key.
  static base::Bytes ServerFrame(uint16_t command, uint16_t second, std::span<const uint8_t> fields,
                                 uint8_t key1 = 0, uint8_t key2 = 0);

 private:
  struct Connection;

  void Accept();
  void Read(std::shared_ptr<Connection> connection);
  void OnBytes(Connection& connection, size_t count);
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
  uint8_t key1_ = 0;
  uint8_t key2_ = 0;
  bool echo_ = false;
  bool singleBytes_ = false;
  bool stalled_ = false;

  std::thread thread_;
};

}  // namespace testing_peers
