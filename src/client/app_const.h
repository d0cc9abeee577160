#pragma once

#include <cstdint>
#include <string>

namespace luabind {
class ClassRegistry;
}

namespace Vesk {

// The application constants the scripts read; no host code reads them.
class AppConst {
 public:
  static constexpr bool UpdateMode = false;
  static constexpr bool LuaByteMode = false;
  static constexpr bool LuaBundleMode = false;
  static constexpr bool ResBundleMode = false;
  static constexpr int32_t TimerInterval = 1;
  static constexpr int32_t GameFrameRate = 40;
  static constexpr const char* LuaTempDir = "Lua/";
  static constexpr const char* ExtName = ".zorin3d";
  static constexpr const char* AssetDataBasePath = "Assets/Vesk/RunTimeRes/";

  // The test update server on the local machine; its host is a setting.
  static std::string WebUrl();

  static inline std::string UserId;
  static inline int32_t SocketPort = 0;
  static inline std::string SocketAddress;

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace Vesk
