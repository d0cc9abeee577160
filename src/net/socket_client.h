#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "net/connect_event.h"
#include "net/socket_frame.h"

namespace Vesk {

class NetworkManager;

enum class DisType { Exception = 0, Disconnect = 1 };

// One TCP connection to the game server. The socket lives on the I/O thread: every operation on it is
// posted there, and each pending completion holds the client alive, so closing never races a late
// completion. Received frames wait in a locked queue until the manager's frame step delivers them.
class SocketClient : public std::enable_shared_from_this<SocketClient> {
 public:
  static constexpr size_t MAX_READ = 8192;

  SocketClient(asio::io_context& io, uint32_t netId, int64_t maxFrameLength);
  ~SocketClient();
  SocketClient(const SocketClient&) = delete;
  SocketClient& operator=(const SocketClient&) = delete;

  // Main thread, before ConnectServer.
  void OnRegister(NetworkManager* manager, std::shared_ptr<ConnectEventList> events);
  // Resolves the host here and starts the connect; a resolution failure throws and starts nothing.
  uint32_t ConnectServer(const std::string& host, int port, int timeoutMs);
  // False (logged) for a length outside the data or while not connected; else the frame is queued
  // for writing, after every frame queued before it.
  bool WriteMessage(int16_t msgId, std::span<const uint8_t> data, int dataLength);
  // Main thread: delivers queued frames within the manager's throttle.
  void Update();
  // Any thread: closes and reports the disconnect, once.
  void Disconnected(DisType type, std::string_view text);
  void Close();
  void Destroy();

  void SetMaskKey(uint8_t key1, uint8_t key2);
  MaskKey maskKey() const { return MaskKey::FromPacked(encrypKey_.load(std::memory_order_relaxed)); }
  uint32_t netId() const { return net_id; }
  uint32_t connectHandle() const { return net_id; }
  bool connected() const { return open_.load() && connected_.load(); }
  size_t QueuedFrames();

 private:
  void OnConnect(const std::error_code& error);
  void BeginRead();
  void OnRead(const std::error_code& error, size_t count);
  void QueueFrames(std::vector<base::Bytes>& frames);
  void QueueWrite(base::Bytes frame);
  void BeginWrite();
  void OnWrite(const std::error_code& error);
  void CloseSocket();

  NetworkManager* m_NetMgr = nullptr;
  std::shared_ptr<ConnectEventList> events_;
  asio::io_context& io_;
  const uint32_t net_id;

  std::mutex queueMutex_;
  std::deque<std::shared_ptr<FrameReader>> mRecvDatas;

  // key1 in the high byte, key2 in the low byte: one value, so the threads never see half a key.
  std::atomic<uint16_t> encrypKey_{0};
  // The TCP client exists: from ConnectServer until the first Disconnected or Close.
  std::atomic<bool> open_{false};
  std::atomic<bool> connected_{false};

  // I/O thread only.
  asio::ip::tcp::socket socket_;
  SocketFrameDecoder decoder_;
  std::array<uint8_t, MAX_READ> byteBuffer{};
  std::deque<base::Bytes> writeQueue_;
  bool writing_ = false;
};

}  // namespace Vesk
