#include "peers/net_frame_test_server.h"

#include <array>
#include <chrono>

#include <asio/post.hpp>
#include <asio/write.hpp>

namespace testing_peers {

namespace {

constexpr auto kWaitLimit = std::chrono::seconds(10);

}  // namespace

struct NetFrameTestServer::Connection {
  explicit Connection(asio::io_context& io) : socket(io) {}
  asio::ip::tcp::socket socket;
  std::array<uint8_t, 65536> buffer{};
  base::Bytes pending;
  std::vector<base::Bytes> frames;  // guarded by the server's mutex
  std::deque<base::Bytes> writes;
  bool writing = false;
  bool dropAfterWrites = false;
  bool closed = false;  // guarded by the server's mutex
};

NetFrameTestServer::NetFrameTestServer()
    : acceptor_(io_, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
  port_ = acceptor_.local_endpoint().port();
  Accept();
  thread_ = std::thread([this] { io_.run(); });
}

NetFrameTestServer::~NetFrameTestServer() {
  io_.stop();
  thread_.join();
}

void NetFrameTestServer::SetEcho(bool echo) {
  std::lock_guard lock(mutex_);
  echo_ = echo;
}

void NetFrameTestServer::SetSingleBytes(bool singleBytes) {
  std::lock_guard lock(mutex_);
  singleBytes_ = singleBytes;
}

base::Bytes NetFrameTestServer::Frame(std::span<const uint8_t> payload) {
  base::ByteWriter writer;
  writer.WriteU32(static_cast<uint32_t>(payload.size()));
  writer.WriteBytes(payload);
  return writer.TakeBytes();
}

void NetFrameTestServer::Accept() {
  auto connection = std::make_shared<Connection>(io_);
  acceptor_.async_accept(connection->socket, [this, connection](const std::error_code& error) {
    if (error) return;
    {
      std::lock_guard lock(mutex_);
      connections_.push_back(connection);
    }
    changed_.notify_all();
    Read(connection);
    Accept();
  });
}

void NetFrameTestServer::Read(std::shared_ptr<Connection> connection) {
  connection->socket.async_read_some(asio::buffer(connection->buffer),
                                     [this, connection](const std::error_code& error, size_t count) {
                                       if (error) {
                                         MarkClosed(*connection);
                                         return;
                                       }
                                       OnBytes(connection, count);
                                       Read(connection);
                                     });
}

void NetFrameTestServer::OnBytes(const std::shared_ptr<Connection>& connection, size_t count) {
  base::Bytes& pending = connection->pending;
  pending.insert(pending.end(), connection->buffer.begin(),
                 connection->buffer.begin() + static_cast<std::ptrdiff_t>(count));
  std::vector<base::Bytes> complete;
  size_t position = 0;
  while (pending.size() - position >= 4) {
    base::ByteReader header(std::span<const uint8_t>(pending).subspan(position, 4));
    uint64_t length = header.ReadU32();
    if (pending.size() - position - 4 < length) break;
    auto start = pending.begin() + static_cast<std::ptrdiff_t>(position + 4);
    complete.emplace_back(start, start + static_cast<std::ptrdiff_t>(length));
    position += 4 + static_cast<size_t>(length);
  }
  pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(position));
  if (complete.empty()) return;
  bool echo;
  {
    std::lock_guard lock(mutex_);
    echo = echo_;
    for (const base::Bytes& frame : complete) connection->frames.push_back(frame);
  }
  changed_.notify_all();
  if (!echo) return;
  for (const base::Bytes& frame : complete) Write(connection, Frame(frame));
}

void NetFrameTestServer::SendRaw(size_t connection, base::Bytes bytes) {
  asio::post(io_, [this, target = At(connection), bytes = std::move(bytes)]() mutable {
    Write(target, std::move(bytes));
  });
}

void NetFrameTestServer::SendFrame(size_t connection, std::span<const uint8_t> payload) {
  SendRaw(connection, Frame(payload));
}

void NetFrameTestServer::Drop(size_t connection) {
  asio::post(io_, [this, target = At(connection)] {
    target->dropAfterWrites = true;
    if (!target->writing) WriteNext(target);
  });
}

void NetFrameTestServer::Write(std::shared_ptr<Connection> connection, base::Bytes bytes) {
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

void NetFrameTestServer::WriteNext(std::shared_ptr<Connection> connection) {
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
  asio::async_write(connection->socket, asio::buffer(connection->writes.front()),
                    [this, connection](const std::error_code& error, size_t) {
                      connection->writes.pop_front();
                      if (error) connection->writes.clear();
                      WriteNext(connection);
                    });
}

void NetFrameTestServer::MarkClosed(Connection& connection) {
  {
    std::lock_guard lock(mutex_);
    connection.closed = true;
  }
  changed_.notify_all();
}

std::shared_ptr<NetFrameTestServer::Connection> NetFrameTestServer::At(size_t index) {
  std::lock_guard lock(mutex_);
  return connections_.at(index);
}

bool NetFrameTestServer::WaitForConnections(size_t count) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, kWaitLimit, [&] { return connections_.size() >= count; });
}

std::vector<base::Bytes> NetFrameTestServer::WaitForFrames(size_t connection, size_t count) {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, kWaitLimit, [&] {
    return connections_.size() > connection && connections_[connection]->frames.size() >= count;
  });
  if (connections_.size() <= connection) return {};
  return connections_[connection]->frames;
}

std::vector<base::Bytes> NetFrameTestServer::frames(size_t connection) {
  std::lock_guard lock(mutex_);
  if (connections_.size() <= connection) return {};
  return connections_[connection]->frames;
}

bool NetFrameTestServer::WaitForClosed(size_t connection) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(
      lock, kWaitLimit, [&] { return connections_.size() > connection && connections_[connection]->closed; });
}

}  // namespace testing_peers
