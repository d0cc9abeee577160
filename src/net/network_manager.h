#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/mono_singleton.h"
#include "foundation/serializable_dictionary.h"
#include "net/connect_event.h"
#include "net/net_io_thread.h"
#include "net/socket_client.h"

namespace Vesk {

// The receive throttle table: queue-length threshold -> messages delivered per frame.
class NetworkManagerDic : public Halcyra::SerializableDictionary<int32_t, int32_t> {
 public:
  static const engine::RecordInfo& StaticRecord() {
    static const engine::RecordInfo info = DescribeRecord("Vesk.NetworkManagerDic");
    return info;
  }
};

// Owns every game connection. Each frame it lets its clients deliver their received frames within the
// throttle, in the order they were opened, then dispatches the connect and disconnect events that the
// I/O thread queued. Handlers that throw are logged and the frame's other events still go out.
class NetworkManager : public MonoSingleton<NetworkManager> {
  ENGINE_OBJECT(NetworkManager, Vesk::MonoSingleton<NetworkManager>)

 public:
  using Event = ConnectEvent::Event;
  using RecvHandler = std::function<void(uint16_t command, uint32_t netId)>;
  using ConnectHandler = std::function<void(int result, uint32_t handle, uint32_t netId)>;
  using DisconnectHandler = std::function<void(uint32_t netId)>;

  // The bound on an incoming frame length, setting "net.maxFrameLength".
  static constexpr int64_t kDefaultMaxFrameLength = 16 * 1024 * 1024;

  // Throws when the host cannot be resolved; no client stays registered then.
  uint32_t connectAsyn(const std::string& host, int port, int timeoutMs);
  bool send(uint32_t netId, uint16_t messageType, std::span<const uint8_t> data, int dataLength);
  void disconnect(uint32_t netId);
  void SetEncrypKey(uint32_t netId, int32_t key);
  void setRecvHandler(RecvHandler handler) { m_RecvFunc = std::move(handler); }
  void setDisconnectHandler(DisconnectHandler handler) { m_DisConnectFunc = std::move(handler); }
  void setConnectHandler(ConnectHandler handler) { m_ConnectFunc = std::move(handler); }
  void Unload() {}
  void OnInit() {}

  // From the clients, main thread.
  void OnRecv(uint32_t netId, uint16_t command, std::shared_ptr<FrameReader> reader);
  // Frames a client with `queued` frames delivers this frame; none means all of them. A key of `keys`
  // that the table lacks is skipped, with one warning per key.
  std::optional<int> RecvLimit(size_t queued) const;

  bool HasConnection(uint32_t netId) const { return m_Sockets.count(netId) != 0; }
  size_t ConnectionCount() const { return m_SocketList.size(); }
  // Received frames of the connection waiting for delivery; 0 for an unknown id.
  size_t QueuedFrames(uint32_t netId) const;

  NetworkManagerDic m_recvCfgList;
  std::vector<int32_t> keys;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  uint32_t NextNetId();
  void Dispatch(const ConnectEvent& event);
  void RemoveClient(uint32_t netId);
  template <class Call>
  void CallHandler(const char* name, Call&& call);

  ConnectHandler m_ConnectFunc;
  DisconnectHandler m_DisConnectFunc;
  RecvHandler m_RecvFunc;
  // Declared before the clients: the I/O context outlives every socket.
  std::unique_ptr<NetIoThread> io_;
  std::unordered_map<uint32_t, std::shared_ptr<SocketClient>> m_Sockets;
  std::vector<std::shared_ptr<SocketClient>> m_SocketList;
  std::shared_ptr<ConnectEventList> m_ConnectEvent = std::make_shared<ConnectEventList>();
  uint32_t lastNetId_ = 0;
  mutable std::set<int32_t> warnedKeys_;
};

}  // namespace Vesk
