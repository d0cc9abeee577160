#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "client/platform_adapter.h"
#include "luabind/lua_function.h"

namespace Vesk::OldPrjAdapter {

// Small services that scripts of the older game generation expect under this name: 32-bit bit
// operations, UTF-8 counting and truncation, Base64, an in-memory string cache, restart and quit,
// device facts, the crash-report agent and greying a sprite. Texts from scripts are read as UTF-8, a
// malformed sequence as U+FFFD, as the platform's strings hold them. Main thread only.
class AdapterToLua {
 public:
  // The one instance, made on first use; it holds the string cache.
  static AdapterToLua& getInstance();

  // The cached text, or the empty text for a key never set.
  std::string getDataCache(const std::string& key) const;
  void setDataCache(const std::string& key, std::string data);

  static int32_t _and(int32_t a, int32_t b) { return a & b; }
  static int32_t _or(int32_t a, int32_t b) { return a | b; }
  static int32_t _xor(int32_t a, int32_t b) { return a ^ b; }
  static int32_t _not(int32_t a) { return ~a; }
  // Shift counts are taken mod 32; the right shift copies the sign bit in.
  static int32_t _rshift(int32_t a, int32_t n);
  static int32_t _lshift(int32_t a, int32_t n);

  static int32_t utf8FontCount(std::string_view text);
  // In UTF-16 code units: a character outside the basic plane counts 2.
  static int32_t utf8CharCount(std::string_view text);
  // The text when its UTF-8 form fits max_count bytes; else its first max_count bytes, a character
  // cut in the middle becoming U+FFFD; the empty text for a count of 0 or less.
  static std::string utf8TruncateByByteCount(std::string_view str, int32_t max_count);
  static std::string GetStringByData(std::string_view bytes);
  static std::string ChangeToBase64(std::string_view text);
  // Throws std::invalid_argument for text that is not padded standard Base64.
  static std::string B64ToString(std::string_view base64);

  static PlatformAdapter::Platform getTargetPlatform() { return PlatformAdapter::getTargetPlatform(); }
  // Greys the sprite or texture widget of the component handle (UIBasicSpriteToLua.MakeNormalToGary)
  // or shows it normally (MakeGaryToNormal); fails for a handle naming neither.
  static void makeGray(int32_t comHandle, bool makegray);
  // The game manager's Restart and StopGame; throw std::logic_error when there is no game manager.
  static void restart();
  static void endGame();

  static std::string GetCachePath();
  // The file's length, saturating at the largest 32-bit integer; 0 when there is no such file.
  // Throws std::filesystem::filesystem_error when the length cannot be read.
  static int32_t GetFileKey(const std::string& path);
  static int32_t GetBatteryLevel();
  // Starts the crash-report agent with the application id of the setting "crashReport.appId".
  static void InitCrashReport();
  static std::string UniqueIdentifier();
  static std::string GetDeviceId() { return " 0"; }
  static std::string GetDeviceModel();
  // The last IPv4 address of the device's interfaces, in dotted form; empty when there is none.
  static std::string GetLocalIPAddress();

  static void setJsonCallback(luabind::LuaFunction callback) { s_JsonCallBack = std::move(callback); }
  static std::string jsonCall(const std::string& fun, const std::string& arg, const std::string& key);

  static constexpr const char* kDefaultCrashReportAppId = "7d41a09f6e";

 private:
  AdapterToLua() = default;

  std::map<std::string, std::string> m_DataCacheDic;
  static inline luabind::LuaFunction s_JsonCallBack;
};

}  // namespace Vesk::OldPrjAdapter
