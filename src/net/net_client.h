#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "base/byte_stream.h"
#include "base/delegate.h"

namespace Halcyra {

// The framework's own TCP client: IPv4, frames of a uint32 little-endian payload length and the payload,
// a send queue with one send in flight and one receive in flight at most. Socket work runs on an I/O
// thread that only finishes operations and posts tasks through Scheduler::PostTask; events, callbacks,
// parsing and the send queue live on the main thread. The first disconnect (a failure, the peer
// closing, an oversize length or Disconnect) is reported once; after it the client sends and receives
// nothing more. Destroying the client closes it without an event.
class NetClient {
 public:
  using ConnectDelegate = std::function<void(bool isCompleted)>;
  using DisconnectDelegate = std::function<void()>;
  using ReceiveDelegate = std::function<void(const base::Bytes& message)>;
  using SendDelegate = std::function<void()>;

  // The bound on an incoming payload length, setting "net.clientMaxFrameLength".
  static constexpr int64_t kDefaultMaxFrameLength = 16 * 1024 * 1024;

  NetClient();
  ~NetClient();
  NetClient(const NetClient&) = delete;
  NetClient& operator=(const NetClient&) = delete;

  // Resolves and connects; the delegate (may be empty) gets the result on the main thread. A client
  // connects once: a second call reports false.
  void Connect(const std::string& host, int port, ConnectDelegate completeDelegate);
  // Once connected: receives until the connection ends. Does nothing while a receive is in flight.
  void StartReceive();
  // Queues a frame of the data; the delegate (may be empty) runs on the main thread once it is sent.
  void SendMsg(std::span<const uint8_t> data, SendDelegate sendDelegate);
  // When connected: closes the connection and raises the disconnect event here.
  void Disconnect();

  base::Delegate<void()>& DisconnectEvent();
  base::Delegate<void(const base::Bytes& message)>& ReceiveEvent();

 private:
  class Core;
  std::shared_ptr<Core> core_;
};

}  // namespace Halcyra
