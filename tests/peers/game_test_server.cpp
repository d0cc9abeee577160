#include "peers/game_test_server.h"

#include <array>
#include <chrono>

#include <asio/post.hpp>
#include <asio/write.hpp>

namespace testing_peers {

namespace {

constexpr auto kWaitLimit = std::chrono::seconds(10);

void Mask(std::span<uint8_t> body, size_t from, uint8_t key1, uint8_t key2) {
  if (key1 == 0 && key2 == 0) return;
  for (size_t k = from; k < body.size(); ++k) body[k] ^= (k % 2 == 0) ? key1 : key2;
}

}  // namespace

struct GameTestServer::Connection {
  explicit Connection(asio::io_context& io) : socket(io) {}
  asio::ip::tcp::socket socket;
  std::array<uint8_t, 4096> buffer{};
  base::Bytes pending;
  std::vector<ClientFrame> frames;  // guarded by the server's mutex
  std::deque<base::Bytes> writes;
  bool writing = false;
  bool reading = false;
  bool dropAfterWrites = false;
  bool closed = false;  // guarded by the server's mutex
};

GameTestServer::GameTestServer()
    : acceptor_(io_, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
  port_ = acceptor_.local_endpoint().port();
  Accept();
  thread_ = std::thread([this] { io_.run(); });
}

GameTestServer::~GameTestServer() {
  io_.stop();
  thread_.join();
}

void GameTestServer::SetMaskKey(uint8_t key1, uint8_t key2) {
  std::lock_guard lock(mutex_);
  key1_ = key1;
  key2_ = key2;
}

void GameTestServer::SetEcho(bool echo) {
  std::lock_guard lock(mutex_);
  echo_ = echo;
}

void GameTestServer::SetSingleBytes(bool singleBytes) {
  std::lock_guard lock(mutex_);
  singleBytes_ = singleBytes;
}

void GameTestServer::SetStalled(bool stalled) {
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
      if (!connection->reading) Read(connection);
    }
  });
}

void GameTestServer::Accept() {
  auto connection = std::make_shared<Connection>(io_);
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

void GameTestServer::Read(std::shared_ptr<Connection> connection) {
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
                                       OnBytes(*connection, count);
                                       Read(connection);
                                     });
}

void GameTestServer::OnBytes(Connection& connection, size_t count) {
  connection.pending.insert(connection.pending.end(), connection.buffer.begin(),
                            connection.buffer.begin() + static_cast<std::ptrdiff_t>(count));
  std::vector<ClientFrame> complete;
  size_t position = 0;
  uint8_t key1, key2;
  bool echo;
  {
    std::lock_guard lock(mutex_);
    key1 = key1_;
    key2 = key2_;
    echo = echo_;
  }
  while (connection.pending.size() - position >= 4) {
    base::ByteReader header(std::span<const uint8_t>(connection.pending).subspan(position, 4));
    int32_t length = header.ReadI32();
    if (length < 2 || connection.pending.size() - position - 4 < static_cast<size_t>(length)) break;
    base::Bytes body(connection.pending.begin() + static_cast<std::ptrdiff_t>(position + 4),
                     connection.pending.begin() + static_cast<std::ptrdiff_t>(position + 4 + length));
    Mask(body, 4, key1, key2);
    ClientFrame frame;
    frame.type = static_cast<uint16_t>(body[0] | body[1] << 8);
    frame.payload.assign(body.begin() + 2, body.end());
    complete.push_back(std::move(frame));
    position += 4 + static_cast<size_t>(length);
  }
  connection.pending.erase(connection.pending.begin(),
                           connection.pending.begin() + static_cast<std::ptrdiff_t>(position));
  if (complete.empty()) return;
  std::shared_ptr<Connection> self;
  {
    std::lock_guard lock(mutex_);
    for (auto& held : connections_) {
      if (held.get() == &connection) self = held;
    }
    for (const ClientFrame& frame : complete) connection.frames.push_back(frame);
  }
  changed_.notify_all();
  if (!echo) return;
  for (const ClientFrame& frame : complete)
    Write(self, ServerFrame(frame.type, 0, frame.payload, key1, key2));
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

void GameTestServer::SendRaw(size_t connection, base::Bytes bytes) {
  asio::post(io_, [this, target = At(connection), bytes = std::move(bytes)]() mutable {
    Write(target, std::move(bytes));
  });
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

void GameTestServer::Drop(size_t connection) {
  asio::post(io_, [this, target = At(connection)] {
    target->dropAfterWrites = true;
    if (!target->writing) {
      std::error_code ignored;
      target->socket.close(ignored);
      MarkClosed(*target);
    }
  });
}

void GameTestServer::Write(std::shared_ptr<Connection> connection, base::Bytes bytes) {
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

void GameTestServer::WriteNext(std::shared_ptr<Connection> connection) {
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

void GameTestServer::MarkClosed(Connection& connection) {
  {
    std::lock_guard lock(mutex_);
    connection.closed = true;
  }
  changed_.notify_all();
}

std::shared_ptr<GameTestServer::Connection> GameTestServer::At(size_t index) {
  std::lock_guard lock(mutex_);
  return connections_.at(index);
}

size_t GameTestServer::connectionCount() {
  std::lock_guard lock(mutex_);
  return connections_.size();
}

bool GameTestServer::WaitForConnections(size_t count) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, kWaitLimit, [&] { return connections_.size() >= count; });
}

std::vector<ClientFrame> GameTestServer::WaitForFrames(size_t connection, size_t count) {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, kWaitLimit, [&] {
    return connections_.size() > connection && connections_[connection]->frames.size() >= count;
  });
  if (connections_.size() <= connection) return {};
  return connections_[connection]->frames;
}

bool GameTestServer::WaitForClosed(size_t connection) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(
      lock, kWaitLimit, [&] { return connections_.size() > connection && connections_[connection]->closed; });
}

}  // namespace testing_peers
