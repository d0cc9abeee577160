#include "client/app_const.h"

#include "base/host_config.h"
#include "luabind/class_registry.h"

namespace Vesk {

std::string AppConst::WebUrl() {
  return "http://" + base::HostConfig::Current().GetString("client.updateTestHost", "localhost") +
         "/UpdateTest/";
}

void AppConst::Register(luabind::ClassRegistry& registry) {
  // Scripts see the switches as numbers, 0 or 1.
  registry.StaticClass("Vesk.AppConst")
      .StaticReadOnly("UpdateMode", [] { return static_cast<int32_t>(UpdateMode); })
      .StaticReadOnly("LuaByteMode", [] { return static_cast<int32_t>(LuaByteMode); })
      .StaticReadOnly("LuaBundleMode", [] { return static_cast<int32_t>(LuaBundleMode); })
      .StaticReadOnly("ResBundleMode", [] { return static_cast<int32_t>(ResBundleMode); })
      .StaticReadOnly("TimerInterval", [] { return TimerInterval; })
      .StaticReadOnly("GameFrameRate", [] { return GameFrameRate; })
      .StaticReadOnly("LuaTempDir", [] { return std::string(LuaTempDir); })
      .StaticReadOnly("ExtName", [] { return std::string(ExtName); })
      .StaticReadOnly("WebUrl", [] { return WebUrl(); })
      .StaticReadOnly("AssetDataBasePath", [] { return std::string(AssetDataBasePath); })
      .StaticProperty(
          "UserId", [] { return UserId; }, [](std::string value) { UserId = std::move(value); })
      .StaticProperty(
          "SocketPort", [] { return SocketPort; }, [](int32_t value) { SocketPort = value; })
      .StaticProperty(
          "SocketAddress", [] { return SocketAddress; },
          [](std::string value) { SocketAddress = std::move(value); });
}

namespace {

const bool kRegistered = [] {
  AppConst::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace Vesk
