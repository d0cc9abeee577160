/*
 * Runs one game connection across two threads: the manager's thread connects, sends and delivers,
 * while the I/O thread works the socket. ConnectServer posts the connect; its completion starts a
 * chain of reads whose decoded frames enter a mutex-guarded queue, which Update drains into the
 * manager. Outgoing frames are posted the other way into a write queue that the I/O thread alone
 * touches. Handlers hold a shared pointer to the client, and completions check open_, which the
 * first disconnect clears. OnRegister must precede ConnectServer, because OnConnect uses events_
 * without a test.
 */
#include "net/socket_client.h"

#include <sys/socket.h>
#include <sys/time.h>

#include <optional>
#include <stdexcept>
#include <utility>

#include <asio/connect.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>

#include "engine/core/console.h"
#include "net/network_manager.h"

namespace Vesk {

namespace {

// A timeout of 1500 ms becomes 1 s and 500000 us; zero or less leaves the socket's default.
void SetTimeout(asio::ip::tcp::socket& socket, int option, int timeoutMs) {
  if (timeoutMs <= 0) return;
  timeval value{};
  value.tv_sec = timeoutMs / 1000;
  value.tv_usec = (timeoutMs % 1000) * 1000;
  setsockopt(socket.native_handle(), SOL_SOCKET, option, &value, sizeof value);
}

}  // namespace

SocketClient::SocketClient(asio::io_context& io, uint32_t netId, int64_t maxFrameLength)
    : io_(io), net_id(netId), socket_(io), decoder_(maxFrameLength) {}

SocketClient::~SocketClient() = default;

void SocketClient::OnRegister(NetworkManager* manager, std::shared_ptr<ConnectEventList> events) {
  m_NetMgr = manager;
  events_ = std::move(events);
}

uint32_t SocketClient::ConnectServer(const std::string& host, int port, int timeoutMs) {
  if (port < 0 || port > 65535)
    throw std::invalid_argument("port " + std::to_string(port) + " is out of range");
  asio::ip::tcp::resolver resolver(io_);
  // Resolving blocks the calling thread and throws on failure, before open_ is set. Of the
  // addresses found, the first is the one tried.
  auto addresses = resolver.resolve(host, std::to_string(port), asio::ip::resolver_base::numeric_service);
  asio::ip::tcp::endpoint endpoint = addresses.begin()->endpoint();
  socket_.open(endpoint.protocol());
  SetTimeout(socket_, SO_SNDTIMEO, timeoutMs);
  SetTimeout(socket_, SO_RCVTIMEO, timeoutMs);
  socket_.set_option(asio::ip::tcp::no_delay(true));
  // Set before the post, because the posted handler gives up when it finds open_ false.
  open_ = true;
  asio::post(io_, [self = shared_from_this(), endpoint] {
    if (!self->open_) return;
    self->socket_.async_connect(endpoint, [self](const std::error_code& error) { self->OnConnect(error); });
  });
  return net_id;
}

void SocketClient::OnConnect(const std::error_code& error) {
  if (!open_) return;
  if (error) {
    engine::Debug::LogError("OnConnect--->>>" + error.message());
    Disconnected(DisType::Exception, error.message());
    return;
  }
  connected_ = true;
  BeginRead();
  // The state is read again because the main thread may have disconnected since connected_ was
  // set; the event then reports failure.
  events_->Append(ConnectEvent{ConnectEvent::Event::Connect, connected(), net_id, net_id});
}

// Each read fills the same byteBuffer, so the next one starts only after OnRead has passed the
// bytes to the decoder.
void SocketClient::BeginRead() {
  socket_.async_read_some(asio::buffer(byteBuffer),
                          [self = shared_from_this()](const std::error_code& error, size_t count) {
                            self->OnRead(error, count);
                          });
}

void SocketClient::OnRead(const std::error_code& error, size_t count) {
  if (!open_) return;
  if (error || count < 1) {
    Disconnected(DisType::Exception, error ? error.message() : "end of stream");
    return;
  }
  std::vector<base::Bytes> frames;
  try {
    decoder_.Append(std::span<const uint8_t>(byteBuffer.data(), count), maskKey(), frames);
  } catch (const FrameLengthError& fault) {
    if (fault.oversize()) engine::Debug::LogError("OnReceive--->>>" + std::string(fault.what()));
    // Returning here also drops the frames that this chunk completed before the bad length.
    Disconnected(DisType::Exception, fault.what());
    return;
  }
  QueueFrames(frames);
  BeginRead();
}

void SocketClient::QueueFrames(std::vector<base::Bytes>& frames) {
  if (frames.empty()) return;
  std::lock_guard lock(queueMutex_);
  // Checked under the lock: Disconnected clears the queue under it after closing.
  if (!open_) return;
  for (base::Bytes& body : frames) mRecvDatas.push_back(std::make_shared<FrameReader>(std::move(body)));
}

bool SocketClient::WriteMessage(int16_t msgId, std::span<const uint8_t> data, int dataLength) {
  if (dataLength < 0 || static_cast<size_t>(dataLength) > data.size()) {
    engine::Debug::LogError("WriteMessage--->>>data length " + std::to_string(dataLength) +
                            " is outside the data of " + std::to_string(data.size()) + " bytes");
    return false;
  }
  if (!connected()) {
    engine::Debug::LogError("client.connected----->>false");
    return false;
  }
  // The frame is encoded with the key of this moment, so a later SetMaskKey does not affect it. A
  // true result means queued, not sent.
  base::Bytes frame =
      EncodeClientFrame(static_cast<uint16_t>(msgId), data.first(static_cast<size_t>(dataLength)), maskKey());
  asio::post(io_, [self = shared_from_this(), frame = std::move(frame)]() mutable {
    self->QueueWrite(std::move(frame));
  });
  return true;
}

void SocketClient::QueueWrite(base::Bytes frame) {
  if (!open_) return;
  writeQueue_.push_back(std::move(frame));
  if (!writing_) BeginWrite();
}

void SocketClient::BeginWrite() {
  writing_ = true;
  // The buffer points into the front frame, which must stay queued until OnWrite pops it. One
  // write at a time keeps frames from mixing, since async_write may send a frame in several
  // pieces.
  asio::async_write(
      socket_, asio::buffer(writeQueue_.front()),
      [self = shared_from_this()](const std::error_code& error, size_t) { self->OnWrite(error); });
}

void SocketClient::OnWrite(const std::error_code& error) {
  writing_ = false;
  if (!writeQueue_.empty()) writeQueue_.pop_front();
  if (!open_) return;
  if (error) {
    engine::Debug::LogError("OnWrite--->>>" + error.message());
    Disconnected(DisType::Exception, error.message());
    return;
  }
  if (!writeQueue_.empty()) BeginWrite();
}

void SocketClient::Update() {
  if (QueuedFrames() == 0 || m_NetMgr == nullptr) return;
  // The limit is fixed once from the starting length: with 5 queued and a limit of 2, 3 frames
  // wait for a later update.
  std::optional<int> limit = m_NetMgr->RecvLimit(QueuedFrames());
  for (int delivered = 0; !limit || delivered < *limit; ++delivered) {
    std::shared_ptr<FrameReader> frame;
    {
      // The lock covers just the pop. A handler that disconnects takes the same mutex, so holding
      // it through OnRecv would deadlock.
      std::lock_guard lock(queueMutex_);
      if (mRecvDatas.empty()) return;
      frame = std::move(mRecvDatas.front());
      mRecvDatas.pop_front();
    }
    // A frame too short for its two 16-bit header fields is dropped but still counts towards the
    // limit.
    if (frame->body().size() < 4) continue;
    uint16_t command = frame->reader().ReadU16();
    frame->reader().ReadU16();
    m_NetMgr->OnRecv(net_id, command, std::move(frame));
    // The handler may have torn down the manager, whose OnDestroy clears this pointer through
    // Destroy.
    if (m_NetMgr == nullptr) return;
  }
}

size_t SocketClient::QueuedFrames() {
  std::lock_guard lock(queueMutex_);
  return mRecvDatas.size();
}

void SocketClient::Disconnected(DisType, std::string_view) {
  // Both threads can get here; the exchange lets one caller through, so one disconnect event is
  // queued. Clearing open_ before the queue keeps QueueFrames from refilling it.
  if (!open_.exchange(false)) return;
  Close();
  {
    std::lock_guard lock(queueMutex_);
    mRecvDatas.clear();
  }
  if (events_) events_->Append(ConnectEvent{ConnectEvent::Event::Disconnect, false, 0, net_id});
}

void SocketClient::Close() {
  open_ = false;
  connected_ = false;
  // The socket is closed on the I/O thread, where its other operations run, whichever thread calls
  // Close.
  asio::post(io_, [self = shared_from_this()] { self->CloseSocket(); });
}

void SocketClient::CloseSocket() {
  // Errors are expected, as the socket may be unconnected or already closed when Destroy follows
  // Disconnected. Closing cancels pending operations, whose handlers then return on seeing open_
  // false.
  std::error_code ignored;
  socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  socket_.close(ignored);
  decoder_.Clear();
}

void SocketClient::Destroy() {
  Close();
  m_NetMgr = nullptr;
}

void SocketClient::SetMaskKey(uint8_t key1, uint8_t key2) {
  // Both bytes share one atomic value, 0xAB and 0xCD giving 0xABCD, so the I/O thread cannot see
  // one new byte beside an old one.
  encrypKey_.store(static_cast<uint16_t>(key1 << 8 | key2), std::memory_order_relaxed);
}

}  // namespace Vesk
