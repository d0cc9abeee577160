#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "base/byte_stream.h"

namespace testing_peers {

// The stream core of the loopback peers: listens on 127.0.0.1 (ephemeral port) with its own Asio
// thread, hands each connection's received bytes to a reader that takes whole frames from the front,
// and queues writes. It can split its writes into single bytes, stall its reads and drop a connection.
// Connections are numbered from 0 in the order they were accepted.
class LoopbackStreamServer {
 public:
  static constexpr auto kWaitLimit = std::chrono::seconds(10);

  struct Taken {
    size_t consumed = 0;               // bytes taken from the front of what is pending
    std::vector<base::Bytes> replies;  // written back on the same connection, in order
  };
  // Runs on the server's thread with the bytes a connection has received and not yet taken.
  using Reader = std::function<Taken(size_t connection, std::span<const uint8_t> pending)>;

  explicit LoopbackStreamServer(Reader reader);
  ~LoopbackStreamServer();
  LoopbackStreamServer(const LoopbackStreamServer&) = delete;
  LoopbackStreamServer& operator=(const LoopbackStreamServer&) = delete;

  uint16_t port() const { return port_; }

  // Writes every byte with a write of its own.
  void SetSingleBytes(bool singleBytes);
  // Stops reading from every connection, or starts again.
  void SetStalled(bool stalled);

  void SendRaw(size_t connection, base::Bytes bytes);
  // Closes the connection once the writes queued before have gone out.
  void Drop(size_t connection);

  // Bounded waits (kWaitLimit); false when the time runs out.
  bool WaitForConnections(size_t count);
  bool WaitForClosed(size_t connection);
  size_t connectionCount();

 private:
  struct Connection;

  void Accept();
  void Read(std::shared_ptr<Connection> connection);
  void OnBytes(const std::shared_ptr<Connection>& connection, size_t count);
  void Write(std::shared_ptr<Connection> connection, base::Bytes bytes);
  void WriteNext(std::shared_ptr<Connection> connection);
  void MarkClosed(Connection& connection);
  std::shared_ptr<Connection> At(size_t index);

  Reader reader_;
  asio::io_context io_;
  asio::ip::tcp::acceptor acceptor_;
  uint16_t port_ = 0;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::shared_ptr<Connection>> connections_;
  bool singleBytes_ = false;
  bool stalled_ = false;

  std::thread thread_;
};

// The frames a loopback peer has read, per connection, with a bounded wait for them.
template <typename Frame>
class ReceivedFrames {
 public:
  void Add(size_t connection, std::vector<Frame> frames) {
    {
      std::lock_guard lock(mutex_);
      if (byConnection_.size() <= connection) byConnection_.resize(connection + 1);
      auto& held = byConnection_[connection];
      held.insert(held.end(), std::make_move_iterator(frames.begin()), std::make_move_iterator(frames.end()));
    }
    changed_.notify_all();
  }

  // What arrived so far when the time runs out.
  std::vector<Frame> WaitFor(size_t connection, size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, LoopbackStreamServer::kWaitLimit, [&] {
      return byConnection_.size() > connection && byConnection_[connection].size() >= count;
    });
    return Locked(connection);
  }

  std::vector<Frame> Get(size_t connection) {
    std::lock_guard lock(mutex_);
    return Locked(connection);
  }

 private:
  std::vector<Frame> Locked(size_t connection) const {
    if (byConnection_.size() <= connection) return {};
    return byConnection_[connection];
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::vector<Frame>> byConnection_;
};

}  // namespace testing_peers
