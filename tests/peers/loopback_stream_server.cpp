/*
 * Runs a TCP listener and its connections on one Asio thread. Received bytes collect in a
 * connection's pending buffer, the reader takes whole frames off the front, and its replies join a
 * write queue that sends one entry at a time. Calls from test threads reach a socket only through
 * asio::post, so buffers, queues and the reading and writing flags need no lock. The mutex guards
 * what both sides touch: the connection list, the closed marks and the two switches.
 */
#include "peers/loopback_stream_server.h"

#include <array>
#include <deque>
#include <utility>

#include <asio/post.hpp>
#include <asio/write.hpp>

namespace testing_peers {

// Shared by the server's list and the handlers that capture it, so a completing read or write
// still finds its buffers.
struct LoopbackStreamServer::Connection {
  Connection(asio::io_context& io, size_t index) : socket(io), index(index) {}
  asio::ip::tcp::socket socket;
  size_t index;
  std::array<uint8_t, 65536> buffer{};
  base::Bytes pending;
  std::deque<base::Bytes> writes;
  bool writing = false;
  bool reading = false;
  bool dropAfterWrites = false;
  bool closed = false;  // guarded by the server's mutex
};

// Port 0 lets the system pick a free port. The first accept is queued before the thread starts,
// because run() returns at once when it has no work.
LoopbackStreamServer::LoopbackStreamServer(Reader reader)
    : reader_(std::move(reader)),
      acceptor_(io_, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
  port_ = acceptor_.local_endpoint().port();
  Accept();
  thread_ = std::thread([this] { io_.run(); });
}

LoopbackStreamServer::~LoopbackStreamServer() {
  io_.stop();
  thread_.join();
}

void LoopbackStreamServer::SetSingleBytes(bool singleBytes) {
  std::lock_guard lock(mutex_);
  singleBytes_ = singleBytes;
}

// Stalling does not cancel a read already waiting: its bytes still reach the reader, and the Read
// after it stops.
void LoopbackStreamServer::SetStalled(bool stalled) {
  {
    std::lock_guard lock(mutex_);
    stalled_ = stalled;
  }
  if (stalled) return;
  asio::post(io_, [this] {
    std::vector<std::shared_ptr<Connection>> all;
    {
      std::lock_guard lock(mutex_);
      all = connections_;
    }
    for (auto& connection : all) {
      // A read from before the stall may still be waiting, and a second one would fill the same
      // buffer.
      if (!connection->reading) Read(connection);
    }
  });
}

void LoopbackStreamServer::Accept() {
  std::shared_ptr<Connection> connection;
  {
    std::lock_guard lock(mutex_);
    // The index is chosen before a client arrives yet matches its place in the list, since the
    // next accept starts only after push_back.
    connection = std::make_shared<Connection>(io_, connections_.size());
  }
  acceptor_.async_accept(connection->socket, [this, connection](const std::error_code& error) {
    if (error) return;
    connection->socket.set_option(asio::ip::tcp::no_delay(true));
    {
      std::lock_guard lock(mutex_);
      connections_.push_back(connection);
    }
    changed_.notify_all();
    Read(connection);
    Accept();
  });
}

void LoopbackStreamServer::Read(std::shared_ptr<Connection> connection) {
  {
    std::lock_guard lock(mutex_);
    if (stalled_ || connection->closed) return;
  }
  connection->reading = true;
  connection->socket.async_read_some(asio::buffer(connection->buffer),
                                     [this, connection](const std::error_code& error, size_t count) {
                                       connection->reading = false;
                                       if (error) {
                                         MarkClosed(*connection);
                                         return;
                                       }
                                       OnBytes(connection, count);
                                       Read(connection);
                                     });
}

void LoopbackStreamServer::OnBytes(const std::shared_ptr<Connection>& connection, size_t count) {
  base::Bytes& pending = connection->pending;
  pending.insert(pending.end(), connection->buffer.begin(),
                 connection->buffer.begin() + static_cast<std::ptrdiff_t>(count));
  // With 10 bytes pending and 7 consumed, the last 3 stay and are shown again in front of the next
  // read's bytes.
  Taken taken = reader_(connection->index, pending);
  pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(taken.consumed));
  for (base::Bytes& reply : taken.replies) Write(connection, std::move(reply));
}

void LoopbackStreamServer::SendRaw(size_t connection, base::Bytes bytes) {
  // At runs on the caller's thread while the capture is built, so an index not yet accepted throws
  // std::out_of_range there.
  asio::post(io_, [this, target = At(connection), bytes = std::move(bytes)]() mutable {
    Write(target, std::move(bytes));
  });
}

void LoopbackStreamServer::Drop(size_t connection) {
  asio::post(io_, [this, target = At(connection)] {
    target->dropAfterWrites = true;
    if (!target->writing) WriteNext(target);
  });
}

void LoopbackStreamServer::Write(std::shared_ptr<Connection> connection, base::Bytes bytes) {
  bool single;
  {
    std::lock_guard lock(mutex_);
    single = singleBytes_;
  }
  if (single) {
    for (uint8_t byte : bytes) connection->writes.push_back(base::Bytes{byte});
  } else {
    connection->writes.push_back(std::move(bytes));
  }
  if (!connection->writing) WriteNext(connection);
}

void LoopbackStreamServer::WriteNext(std::shared_ptr<Connection> connection) {
  // The close waits for an empty queue, so writes added after Drop but before this point still go
  // out.
  if (connection->writes.empty()) {
    connection->writing = false;
    if (connection->dropAfterWrites) {
      std::error_code ignored;
      connection->socket.close(ignored);
      MarkClosed(*connection);
    }
    return;
  }
  connection->writing = true;
  // The buffer points into the front entry. A deque's push_back leaves references valid, so more
  // writes may queue meanwhile; the entry is popped only on completion.
  asio::async_write(connection->socket, asio::buffer(connection->writes.front()),
                    [this, connection](const std::error_code& error, size_t) {
                      connection->writes.pop_front();
                      // The rest of the queue is discarded, and WriteNext then resets the writing
                      // flag and carries out a requested drop.
                      if (error) connection->writes.clear();
                      WriteNext(connection);
                    });
}

void LoopbackStreamServer::MarkClosed(Connection& connection) {
  {
    std::lock_guard lock(mutex_);
    connection.closed = true;
  }
  changed_.notify_all();
}

std::shared_ptr<LoopbackStreamServer::Connection> LoopbackStreamServer::At(size_t index) {
  std::lock_guard lock(mutex_);
  return connections_.at(index);
}

size_t LoopbackStreamServer::connectionCount() {
  std::lock_guard lock(mutex_);
  return connections_.size();
}

bool LoopbackStreamServer::WaitForConnections(size_t count) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, kWaitLimit, [&] { return connections_.size() >= count; });
}

bool LoopbackStreamServer::WaitForClosed(size_t connection) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(
      lock, kWaitLimit, [&] { return connections_.size() > connection && connections_[connection]->closed; });
}

}  // namespace testing_peers
