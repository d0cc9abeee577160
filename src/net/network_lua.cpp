/*
 * Binds the network manager and the message handler to Lua by name. Lambdas convert script values
 * where the C++ signature differs: byte arrays to spans, Lua functions to std::function, optional
 * strings to optional views. The manager keeps the converted handlers and calls them later from
 * its own Update, whereas the message handler's reads and writes run at once inside the script's
 * call. Registration happens during static initialization, through the same function that the
 * header offers to other callers.
 */
#include "net/network_lua.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "luabind/class_registry.h"
#include "luabind/lua_function.h"
#include "net/msg_handler.h"
#include "net/network_manager.h"

namespace Vesk {

namespace {

using OldPrjAdapter::MsgHandler;
// The receive throttle table as scripts read and write it: queue length threshold to messages per frame.
using ThrottleTable = base::OrderedMap<int32_t, int32_t>;

void RegisterNetworkManager(luabind::ClassRegistry& registry) {
  registry.Class<NetworkManager>("Vesk.NetworkManager")
      .Function("Singleton", [] { return NetworkManager::Singleton(); })
      .StaticReadOnly("IsExisted", [] { return NetworkManager::IsExisted(); })
      .Method("connectAsyn", [](NetworkManager& manager, std::string host, int port, int timeoutMs) {
        // Nothing is caught here, so an unresolved host or a port outside 0 to 65535 leaves this
        // lambda as a C++ exception.
        return manager.connectAsyn(host, port, timeoutMs);
      })
      .Method("send",
              [](NetworkManager& manager, uint32_t netId, uint16_t type, std::vector<uint8_t> data, int length) {
                // The length is passed on unchecked; SocketClient::WriteMessage compares it with
                // the array and returns false when it is negative or larger.
                return manager.send(netId, type, data, length);
              })
      .Method("disconnect", [](NetworkManager& manager, uint32_t netId) { manager.disconnect(netId); })
      .Method("SetEncrypKey",
              [](NetworkManager& manager, uint32_t netId, int32_t key) { manager.SetEncrypKey(netId, key); })
      .Method("setRecvHandler",
              [](NetworkManager& manager, luabind::LuaFunction handler) {
                // An invalid function clears the handler: nullptr makes an empty std::function,
                // which OnRecv tests before calling.
                if (!handler.valid()) return manager.setRecvHandler(nullptr);
                // The capture is a copy, so the manager holds the Lua function until another
                // handler replaces it or OnDestroy clears it.
                manager.setRecvHandler([handler](uint16_t command, uint32_t netId) { handler.Call(command, netId); });
              })
      .Method("setConnectHandler",
              [](NetworkManager& manager, luabind::LuaFunction handler) {
                if (!handler.valid()) return manager.setConnectHandler(nullptr);
                // Scripts get 1 or 0 as the result, and the same number as handle and netId,
                // because the client fills both with its id.
                manager.setConnectHandler([handler](int result, uint32_t handle, uint32_t netId) {
                  handler.Call(result, handle, netId);
                });
              })
      .Method("setDisconnectHandler",
              [](NetworkManager& manager, luabind::LuaFunction handler) {
                if (!handler.valid()) return manager.setDisconnectHandler(nullptr);
                manager.setDisconnectHandler([handler](uint32_t netId) { handler.Call(netId); });
              })
      .Method("Unload", [](NetworkManager& manager) { manager.Unload(); })
      .Method("OnInit", [](NetworkManager& manager) { manager.OnInit(); })
      .Property(
          "keys", [](NetworkManager& manager) { return manager.keys; },
          [](NetworkManager& manager, std::vector<int32_t> keys) { manager.keys = std::move(keys); })
      .Property(
          "m_recvCfgList", [](NetworkManager& manager) -> const ThrottleTable& { return manager.m_recvCfgList; },
          [](NetworkManager& manager, ThrottleTable table) {
            // Assigning through the base reference replaces the entries and leaves the member's
            // own type alone. It does not touch keys, which RecvLimit walks, so a new threshold
            // takes effect only once keys lists it as well.
            static_cast<ThrottleTable&>(manager.m_recvCfgList) = std::move(table);
          });
}

// Scripts share this one instance with NetworkManager::OnRecv, which hands it the frame before
// calling the receive handler, so reads made inside that handler work on the frame just delivered.
void RegisterMsgHandler(luabind::ClassRegistry& registry) {
  registry.Class<MsgHandler>("Vesk.OldPrjAdapter.MsgHandler")
      .Function("getInstance",
                // The instance lives for the whole run, so Lua holds it without owning it.
                [] { return std::shared_ptr<MsgHandler>(std::shared_ptr<void>(), &MsgHandler::getInstance()); })
      .Method("ReadChar", &MsgHandler::ReadChar)
      .Method("ReadUChar", &MsgHandler::ReadUChar)
      .Method("ReadShort", &MsgHandler::ReadShort)
      .Method("ReadUShort", &MsgHandler::ReadUShort)
      .Method("ReadInt", &MsgHandler::ReadInt)
      .Method("ReadUInt", &MsgHandler::ReadUInt)
      .Method("ReadLL", &MsgHandler::ReadLL)
      .Method("ReadFloat", &MsgHandler::ReadFloat)
      .Method("ReadDouble", &MsgHandler::ReadDouble)
      .Method("ReadStrN", &MsgHandler::ReadStrN)
      .Method("ReadResult", &MsgHandler::ReadResult)
      .Method("WriteChar", &MsgHandler::WriteChar)
      .Method("WriteUChar", &MsgHandler::WriteUChar)
      .Method("WriteShort", &MsgHandler::WriteShort)
      .Method("WriteUShort", &MsgHandler::WriteUShort)
      .Method("WriteInt", &MsgHandler::WriteInt)
      .Method("WriteUInt", &MsgHandler::WriteUInt)
      .Method("WriteLL", &MsgHandler::WriteLL)
      .Method("WriteFloat", &MsgHandler::WriteFloat)
      .Method("WriteDouble", &MsgHandler::WriteDouble)
      .Method("WriteStrN", [](MsgHandler& handler, std::optional<std::string> text, int maxLength) {
        // An absent string stays distinct from an empty one. The view borrows from text, the
        // lambda's own copy, and so is valid only until this call returns.
        return handler.WriteStrN(text ? std::optional<std::string_view>(*text) : std::nullopt, maxLength);
      })
      .Method("WriteStr", [](MsgHandler& handler, std::optional<std::string> text) {
        return handler.WriteStr(text ? std::optional<std::string_view>(*text) : std::nullopt);
      })
      .Method("SetSendMsgType", &MsgHandler::SetSendMsgType)
      .Method("GetSendMsgType", &MsgHandler::GetSendMsgType)
      .Method("WriteBegin", &MsgHandler::WriteBegin)
      .Method("Send", &MsgHandler::Send);
}

// The constant exists for its initializer, which registers the classes before any script can ask
// for them by name.
const bool registered = [] {
  RegisterNetworkLuaClasses(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

// Stands outside the unnamed namespace to be callable from elsewhere; the initializer above can
// use it because the header declares it.
void RegisterNetworkLuaClasses(luabind::ClassRegistry& registry) {
  RegisterNetworkManager(registry);
  RegisterMsgHandler(registry);
}

}  // namespace Vesk
