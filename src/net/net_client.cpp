/*
 * A TCP client split over two threads: public calls, events and bookkeeping run on the main
 * thread, socket and resolver work on one shared I/O thread. Connecting, receiving and sending are
 * posted to the I/O thread, and their results come back through PostToMain. A client connects
 * once; StartReceive then keeps a read loop going that cuts the bytes into frames for
 * receiveEvent, while SendMsg feeds a queue written one packet at a time. Disconnects go through
 * RaiseDisconnect, except destruction, which closes silently through Shutdown.
 */
#include "net/net_client.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <exception>
#include <utility>

#include <asio/connect.hpp>
#include <asio/error.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>

#include "base/host_config.h"
#include "foundation/log_system.h"
#include "foundation/scheduler.h"
#include "net/net_io_thread.h"
#include "net/net_receive_buffer.h"
#include "net/net_send_packet.h"

namespace Halcyra {

namespace {

// Used for both the reservation and the read; a read larger than the room reserved could write
// past it.
constexpr size_t kReceiveSize = 2048;
constexpr size_t kInitialBufferSize = 4096;

Logger& NetLogger() {
  static Logger& logger = LogSystem::GetLogger("NetClient");
  return logger;
}

// One I/O thread for every framework net client, kept for the whole run: a client's last completion
// may run on it, so it must never be the one to end it.
asio::io_context& SharedIoContext() {
  static auto* thread = new Vesk::NetIoThread();
  return thread->context();
}

// Negative settings become 0. Cast directly, -1 would turn into the largest uint64_t and lift the
// limit.
uint64_t MaxPayloadSetting() {
  int64_t value = base::HostConfig::Current().GetInt("net.clientMaxFrameLength", NetClient::kDefaultMaxFrameLength);
  return static_cast<uint64_t>(std::max<int64_t>(value, 0));
}

}  // namespace

// The client's state, shared with its pending completions and posted tasks so that none of them
// outlives what it touches. Fields marked main are touched only on the main thread; the socket and
// the resolver only on the I/O thread.
class NetClient::Core : public std::enable_shared_from_this<Core> {
 public:
  Core(asio::io_context& io, uint64_t maxPayload)
      : io_(io), socket_(io), resolver_(io), maxPayload_(maxPayload), receiveBuffer_(kInitialBufferSize) {}

  void Connect(const std::string& host, int port, ConnectDelegate completeDelegate);
  void StartReceive();
  void SendMsg(std::span<const uint8_t> data, SendDelegate sendDelegate);
  void Disconnect();
  // The owner is gone: close without an event and run nothing that was posted.
  void Shutdown();

  base::Delegate<void()> disconnectEvent;
  base::Delegate<void(const base::Bytes& message)> receiveEvent;

 private:
  // Main thread.
  void SendNext();
  void Parse(size_t received);
  void RaiseDisconnect();
  void Close();
  // Any thread: logs and reports false.
  void ConnectFailed(const std::string& text, const ConnectDelegate& completeDelegate);
  // I/O thread.
  void OnReceived(const std::error_code& error, size_t received);
  void SendOnIo(std::shared_ptr<NetSendPacket> packet);
  void OnSent(std::shared_ptr<NetSendPacket> packet, const std::error_code& error, size_t sent);
  // Any thread: runs the step on the main thread unless the owner is gone by then.
  template <class Step>
  void PostToMain(Step step);

  asio::io_context& io_;
  asio::ip::tcp::socket socket_;
  asio::ip::tcp::resolver resolver_;
  // Set on the I/O thread when the connect succeeds and cleared on the main thread by Close, hence
  // atomic.
  std::atomic<bool> connected_{false};
  // Set with the close: completions that arrive later stop without a report.
  std::atomic<bool> closed_{false};

  const uint64_t maxPayload_;
  NetReceiveBuffer receiveBuffer_;         // main, except the bytes of the receive in flight
  std::deque<std::shared_ptr<NetSendPacket>> sendQueue_;  // main
  // True from the moment a packet leaves the queue until its completion is handled on the main
  // thread, so packets are written one at a time.
  bool sending_ = false;                   // main
  bool receiving_ = false;                 // main
  bool connectStarted_ = false;            // main
  bool disconnected_ = false;              // main: the one flag of every disconnect path
  bool destroyed_ = false;                 // main
};

template <class Step>
void NetClient::Core::PostToMain(Step step) {
  // The task holds a shared_ptr, so the core still exists when it runs even if the NetClient is
  // gone. destroyed_ is read at that point, not when posting, to catch an owner destroyed in
  // between.
  Scheduler::PostTask([self = shared_from_this(), step = std::move(step)]() mutable {
    if (!self->destroyed_) step(*self);
  });
}

// Resolves the host, tries the addresses found and reports the result on the main thread. Host and
// port are copied into the task because it runs after this call may have returned. If the client
// closes in the meantime, the delegate is not called at all.
void NetClient::Core::Connect(const std::string& host, int port, ConnectDelegate completeDelegate) {
  if (connectStarted_) {
    ConnectFailed("the client has connected before; a new connection needs a new client", completeDelegate);
    return;
  }
  // Set before the port check, so even a bad port uses up the client's one attempt.
  connectStarted_ = true;
  if (port < 0 || port > 65535) {
    ConnectFailed("port " + std::to_string(port) + " is out of range", completeDelegate);
    return;
  }
  asio::post(io_, [self = shared_from_this(), host, port, completeDelegate = std::move(completeDelegate)] {
    if (self->closed_) return;
    // Only IPv4 addresses are asked for, and numeric_service has the port text taken as a number
    // without a service name lookup.
    self->resolver_.async_resolve(
        asio::ip::tcp::v4(), host, std::to_string(port), asio::ip::resolver_base::numeric_service,
        [self, completeDelegate](const std::error_code& error, asio::ip::tcp::resolver::results_type found) {
          if (self->closed_) return;
          if (error) {
            self->ConnectFailed(error.message(), completeDelegate);
            return;
          }
          asio::async_connect(self->socket_, found,
                              [self, completeDelegate](const std::error_code& failure, const auto&) {
                                if (self->closed_) return;
                                if (failure) {
                                  self->ConnectFailed(failure.message(), completeDelegate);
                                  return;
                                }
                                // Set before the delegate is posted, so the delegate can already
                                // call StartReceive or SendMsg.
                                self->connected_ = true;
                                if (completeDelegate)
                                  self->PostToMain([completeDelegate](Core&) { completeDelegate(true); });
                              });
        });
  });
}

// A failed connect raises no disconnect event; apart from the log, the delegate's false is the
// only report.
void NetClient::Core::ConnectFailed(const std::string& text, const ConnectDelegate& completeDelegate) {
  NetLogger().LogWarning("Socket connect: " + text);
  if (completeDelegate) PostToMain([completeDelegate](Core&) { completeDelegate(false); });
}

// Begins one read. The step that handles a completed read calls this again, so a single outside
// call keeps the loop going. A call while a read is pending does nothing; a call before the
// connect has completed ends the client through RaiseDisconnect.
void NetClient::Core::StartReceive() {
  if (disconnected_ || receiving_) return;
  if (!connected_) {
    NetLogger().LogWarning("Socket receive: the socket is not connected");
    RaiseDisconnect();
    return;
  }
  // Reserve first: it may move the bytes to a new array.
  size_t offset = receiveBuffer_.Reserve(kReceiveSize);
  // The address stays valid for the whole read because receiving_ keeps out another Reserve until
  // the bytes have been parsed.
  uint8_t* at = receiveBuffer_.data() + offset;
  receiving_ = true;
  asio::post(io_, [self = shared_from_this(), at] {
    if (self->closed_) return;
    self->socket_.async_read_some(asio::buffer(at, kReceiveSize),
                                  [self](const std::error_code& error, size_t received) {
                                    self->OnReceived(error, received);
                                  });
  });
}

void NetClient::Core::OnReceived(const std::error_code& error, size_t received) {
  if (closed_) return;
  // An orderly close by the peer goes unlogged, unlike the errors below, but ends the client in
  // the same way.
  if (error == asio::error::eof || (!error && received == 0)) {
    PostToMain([](Core& core) { core.RaiseDisconnect(); });
    return;
  }
  if (error) {
    NetLogger().LogWarning("Socket receive: " + error.message());
    PostToMain([](Core& core) { core.RaiseDisconnect(); });
    return;
  }
  PostToMain([received](Core& core) {
    // The client may have disconnected between the read's completion and this step; its bytes are
    // then dropped.
    if (core.disconnected_) return;
    // Still receiving while parsing: a handler's StartReceive must not reserve while frames are taken.
    core.Parse(received);
    core.receiving_ = false;
    core.StartReceive();
  });
}

// One read can bring several frames or part of one: whole frames are taken in a loop, and an
// incomplete one waits in the buffer for the next read. disconnected_ is tested before each frame
// because a handler may close the client.
void NetClient::Core::Parse(size_t received) {
  if (!receiveBuffer_.Commit(received)) NetLogger().LogError("NetClient receive buffer submit out of range.");
  base::Bytes message;
  while (!disconnected_) {
    NetReceiveBuffer::FrameStatus status = receiveBuffer_.TakeFrame(maxPayload_, message);
    if (status == NetReceiveBuffer::FrameStatus::Incomplete) return;
    if (status == NetReceiveBuffer::FrameStatus::Oversize) {
      NetLogger().LogError("NetClient receive frame length is over the limit of " + std::to_string(maxPayload_) +
                           " bytes.");
      RaiseDisconnect();
      return;
    }
    // A handler that throws costs only its own frame; the loop goes on with the next.
    try {
      receiveEvent.Invoke(message);
    } catch (...) {
      NetLogger().LogError(std::string_view(DescribeFailure(std::current_exception())));
    }
  }
}

// Packets go out in call order, and one starts at once only when none is in flight. After a
// disconnect the data is dropped and the delegate is not called.
void NetClient::Core::SendMsg(std::span<const uint8_t> data, SendDelegate sendDelegate) {
  if (disconnected_) {
    NetLogger().LogWarning("Socket send error: the connection is closed");
    return;
  }
  auto packet = std::make_shared<NetSendPacket>();
  packet->SetPayload(data);
  packet->callback = std::move(sendDelegate);
  sendQueue_.push_back(std::move(packet));
  if (!sending_) SendNext();
}

void NetClient::Core::SendNext() {
  if (sendQueue_.empty()) {
    sending_ = false;
    return;
  }
  std::shared_ptr<NetSendPacket> packet = std::move(sendQueue_.front());
  sendQueue_.pop_front();
  sending_ = true;
  // Sending before the connect has completed also ends here and closes the client for good.
  if (!connected_) {
    NetLogger().LogWarning("Socket send error: the socket is not connected");
    sending_ = false;
    RaiseDisconnect();
    return;
  }
  asio::post(io_, [self = shared_from_this(), packet = std::move(packet)]() mutable {
    self->SendOnIo(std::move(packet));
  });
}

// Writes what is left of the packet. async_write_some may take only a part: if 3000 of 5000 bytes
// were sent, OnSent moves offset to 3000 and calls this again for the remaining 2000.
void NetClient::Core::SendOnIo(std::shared_ptr<NetSendPacket> packet) {
  if (closed_) return;
  asio::const_buffer rest(packet->Buffer() + packet->offset, packet->Length() - packet->offset);
  socket_.async_write_some(rest, [self = shared_from_this(), packet](const std::error_code& error, size_t sent) {
    self->OnSent(packet, error, sent);
  });
}

void NetClient::Core::OnSent(std::shared_ptr<NetSendPacket> packet, const std::error_code& error, size_t sent) {
  if (closed_) return;
  if (error) {
    NetLogger().LogWarning("Socket send: " + error.message());
    PostToMain([](Core& core) { core.RaiseDisconnect(); });
    return;
  }
  packet->offset += sent;
  if (packet->offset < packet->Length()) {
    SendOnIo(std::move(packet));
    return;
  }
  PostToMain([packet = std::move(packet)](Core& core) {
    if (core.disconnected_) return;
    // sending_ is still true here, so a SendMsg from inside the callback only queues its packet.
    if (packet->callback) {
      try {
        packet->callback();
      } catch (...) {
        // Without this call a throwing callback would leave sending_ true and the queue stuck.
        core.SendNext();
        throw;
      }
    }
    core.SendNext();
  });
}

// Acts only on an established connection; while still connecting, or after a disconnect, it does
// nothing.
void NetClient::Core::Disconnect() {
  if (connected_ && !disconnected_) RaiseDisconnect();
}

void NetClient::Core::RaiseDisconnect() {
  if (disconnected_) return;
  // Set before the event, so a handler that calls Disconnect does not raise it again. Close also
  // comes first, so handlers find the client already closed.
  disconnected_ = true;
  Close();
  disconnectEvent.Invoke();
}

// Queued packets are dropped without running their callbacks. closed_ makes later completions
// stop, while the socket itself is closed in a posted task because only the I/O thread may touch
// it.
void NetClient::Core::Close() {
  closed_ = true;
  connected_ = false;
  sendQueue_.clear();
  sending_ = false;
  asio::post(io_, [self = shared_from_this()] {
    // Shutting down a socket that never connected reports an error, which does not matter here.
    std::error_code ignored;
    self->resolver_.cancel();
    self->socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    self->socket_.close(ignored);
  });
}

// Both flags are set before Close, so steps already posted are skipped and RaiseDisconnect can no
// longer raise the event.
void NetClient::Core::Shutdown() {
  destroyed_ = true;
  disconnected_ = true;
  Close();
  disconnectEvent.Clear();
  receiveEvent.Clear();
}

NetClient::NetClient() : core_(std::make_shared<Core>(SharedIoContext(), MaxPayloadSetting())) {}

// The core may live on until the last pending completion or posted task lets go of it.
NetClient::~NetClient() { core_->Shutdown(); }

void NetClient::Connect(const std::string& host, int port, ConnectDelegate completeDelegate) {
  core_->Connect(host, port, std::move(completeDelegate));
}

void NetClient::StartReceive() { core_->StartReceive(); }

void NetClient::SendMsg(std::span<const uint8_t> data, SendDelegate sendDelegate) {
  core_->SendMsg(data, std::move(sendDelegate));
}

void NetClient::Disconnect() { core_->Disconnect(); }

// The reference points into the core, so it must not be kept beyond the client.
base::Delegate<void()>& NetClient::DisconnectEvent() { return core_->disconnectEvent; }

base::Delegate<void(const base::Bytes& message)>& NetClient::ReceiveEvent() { return core_->receiveEvent; }

}  // namespace Halcyra
