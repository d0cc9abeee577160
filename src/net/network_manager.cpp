/*
 * Maps connection ids to clients and drives them from the frame loop. connectAsyn creates a client
 * on the shared I/O context and files it in m_Sockets, for lookup by id, and in m_SocketList, for
 * the update order; the two must change together. Update delivers received frames first and then
 * drains the event list. A client leaves both containers when its disconnect event is dispatched,
 * not when disconnect is called. Awake must run before connectAsyn, since it creates the I/O
 * thread.
 */
#include "net/network_manager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "base/host_config.h"
#include "engine/core/console.h"
#include "net/msg_handler.h"

// Describes the throttle table alone to the engine; keys is derived from it in Awake.
ENGINE_DEFINE_TYPE(Vesk::NetworkManager, "Vesk.NetworkManager",
                   [](engine::TypeBuilder<Vesk::NetworkManager>& type) {
                     type.Field("m_recvCfgList", &Vesk::NetworkManager::m_recvCfgList);
                   })

namespace Vesk {

void NetworkManager::Awake() {
  MonoSingleton::Awake();
  io_ = std::make_unique<NetIoThread>();
  keys.clear();
  for (const auto& [key, value] : m_recvCfgList) keys.push_back(key);
}

uint32_t NetworkManager::connectAsyn(const std::string& host, int port, int timeoutMs) {
  if (!io_) throw std::logic_error("the network manager has not woken");
  int64_t maxFrameLength = base::HostConfig::Current().GetInt("net.maxFrameLength", kDefaultMaxFrameLength);
  uint32_t netId = NextNetId();
  auto client = std::make_shared<SocketClient>(io_->context(), netId, maxFrameLength);
  client->OnRegister(this, m_ConnectEvent);
  m_Sockets.emplace(netId, client);
  m_SocketList.push_back(client);
  try {
    return client->ConnectServer(host, port, timeoutMs);
  } catch (...) {
    // The client is already in both containers when ConnectServer throws, so it is taken out
    // again. Destroy closes it without queuing an event, so the caller learns of the failure from
    // the exception alone.
    RemoveClient(netId);
    client->Destroy();
    throw;
  }
}

// Id 0 is never handed out: after 4294967295 the counter wraps to 0, which is skipped, as are ids
// still in use.
uint32_t NetworkManager::NextNetId() {
  do {
    ++lastNetId_;
  } while (lastNetId_ == 0 || m_Sockets.count(lastNetId_) != 0);
  return lastNetId_;
}

bool NetworkManager::send(uint32_t netId, uint16_t messageType, std::span<const uint8_t> data,
                          int dataLength) {
  auto found = m_Sockets.find(netId);
  if (found == m_Sockets.end()) return false;
  return found->second->WriteMessage(static_cast<int16_t>(messageType), data, dataLength);
}

void NetworkManager::disconnect(uint32_t netId) {
  auto found = m_Sockets.find(netId);
  if (found != m_Sockets.end()) found->second->Disconnected(DisType::Disconnect, "disconnect");
}

void NetworkManager::SetEncrypKey(uint32_t netId, int32_t key) {
  auto found = m_Sockets.find(netId);
  if (found == m_Sockets.end()) return;
  // The low 16 bits become two key bytes, high byte first: 0x1234 gives 0x12 and 0x34. The upper
  // half is dropped.
  uint32_t bits = static_cast<uint32_t>(key);
  found->second->SetMaskKey(static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits));
}

size_t NetworkManager::QueuedFrames(uint32_t netId) const {
  auto found = m_Sockets.find(netId);
  return found == m_Sockets.end() ? 0 : found->second->QueuedFrames();
}

// The first key above the queue length decides, so keys must ascend. With 10 -> 2 and 50 -> 5, a
// queue of 9 delivers 2 frames, a queue of 10 delivers 5, and a queue of 50 passes every key and
// delivers all.
std::optional<int> NetworkManager::RecvLimit(size_t queued) const {
  for (int32_t key : keys) {
    if (static_cast<int64_t>(queued) >= key) continue;
    int32_t value = 0;
    if (!m_recvCfgList.TryGetValue(key, value)) {
      // A key scripts listed without a value would stall the connection; it counts as absent.
      if (warnedKeys_.insert(key).second) {
        engine::Debug::LogWarning("NetworkManager: throttle key " + std::to_string(key) +
                                  " is not in m_recvCfgList; it is skipped");
      }
      continue;
    }
    // The value -1 lifts the limit; other negative values count as 0 and hold the frames back.
    if (value == -1) return std::nullopt;
    return std::max(value, 0);
  }
  return std::nullopt;
}

void NetworkManager::OnRecv(uint32_t netId, uint16_t command, std::shared_ptr<FrameReader> reader) {
  OldPrjAdapter::MsgHandler::getInstance().SetRecvMsg(command, std::move(reader));
  if (m_RecvFunc) CallHandler("recv", [&] { m_RecvFunc(command, netId); });
}

void NetworkManager::Update() {
  // A receive handler may call connectAsyn, which can reallocate the vector, so the loop uses an
  // index and its own shared pointer.
  for (size_t i = 0; i < m_SocketList.size(); ++i) {
    std::shared_ptr<SocketClient> client = m_SocketList[i];
    client->Update();
  }
  // Taking again until the list is empty sends out events that handlers cause, such as a
  // disconnect from a connect handler, in the same frame.
  for (std::vector<ConnectEvent> events = m_ConnectEvent->Take(); !events.empty();
       events = m_ConnectEvent->Take()) {
    for (const ConnectEvent& event : events) Dispatch(event);
  }
}

void NetworkManager::Dispatch(const ConnectEvent& event) {
  switch (event.eve) {
    case Event::Disconnect:
      // Removed before the handler runs, which therefore already sees the id as unknown.
      RemoveClient(event.netId);
      if (m_DisConnectFunc) CallHandler("disconnect", [&] { m_DisConnectFunc(event.netId); });
      break;
    case Event::Connect:
      if (m_ConnectFunc) {
        CallHandler("connect", [&] { m_ConnectFunc(event.suc ? 1 : 0, event.conHandle, event.netId); });
      }
      break;
  }
}

void NetworkManager::RemoveClient(uint32_t netId) {
  auto found = m_Sockets.find(netId);
  if (found == m_Sockets.end()) return;
  std::shared_ptr<SocketClient> client = found->second;
  m_Sockets.erase(found);
  std::erase(m_SocketList, client);
}

template <class Call>
void NetworkManager::CallHandler(const char* name, Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    engine::Debug::LogError(std::string("NetworkManager ") + name + " handler failed: " + error.what());
  } catch (...) {
    engine::Debug::LogError(std::string("NetworkManager ") + name + " handler failed");
  }
}

void NetworkManager::OnDestroy() {
  m_ConnectEvent->Detach();
  // Disconnected does not erase from the map, so iterating over it directly works.
  for (auto& [netId, client] : m_Sockets) client->Disconnected(DisType::Disconnect, "teardown");
  m_Sockets.clear();
  for (auto& client : m_SocketList) client->Destroy();
  // Joining the I/O thread here means that no completion runs during the rest of the teardown. The
  // context goes after the client list, because the sockets refer to it.
  if (io_) io_->Stop();
  m_SocketList.clear();
  m_ConnectFunc = nullptr;
  m_DisConnectFunc = nullptr;
  m_RecvFunc = nullptr;
  io_.reset();
  MonoSingleton::OnDestroy();
}

}  // namespace Vesk
