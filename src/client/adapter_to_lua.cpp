#include "client/adapter_to_lua.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <sys/socket.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "base/host_config.h"
#include "base/utf16.h"
#include "client/game_manager.h"
#include "device/crash_report_agent.h"
#include "engine/core/application.h"
#include "engine/core/system_info.h"
#include "luabind/class_registry.h"
#include "luabridge/to_lua_accelerator.h"
#include "luabridge/ui_widget_to_lua.h"
#include "platform/device_tool.h"

namespace Vesk::OldPrjAdapter {

namespace {

// The text as the platform's strings hold it: every malformed UTF-8 sequence read as U+FFFD.
std::string AsPlatformText(std::string_view bytes) { return base::Utf16ToUtf8(base::Utf8ToUtf16(bytes)); }

bool IsBase64Character(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// The Base64 text without white space, checked: a whole number of 4-character groups of the standard
// alphabet, with at most two '=' and only at the end. Throws std::invalid_argument otherwise.
std::string CheckedBase64(std::string_view base64, size_t& padding) {
  std::string text;
  for (char c : base64) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') text += c;
  }
  if (text.size() % 4 != 0) throw std::invalid_argument("B64ToString: the Base64 text's length is not a multiple of 4");
  padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  for (size_t i = 0; i < text.size() - padding; ++i) {
    if (!IsBase64Character(text[i]))
      throw std::invalid_argument("B64ToString: '" + std::string(1, text[i]) + "' is not a Base64 character");
  }
  return text;
}

GameManager& RequireGameManager(const char* operation) {
  GameManager* manager = GameManager::Singleton();
  if (manager == nullptr)
    throw std::logic_error(std::string("AdapterToLua.") + operation + ": there is no game manager");
  return *manager;
}

}  // namespace

AdapterToLua& AdapterToLua::getInstance() {
  static AdapterToLua instance;
  return instance;
}

std::string AdapterToLua::getDataCache(const std::string& key) const {
  auto found = m_DataCacheDic.find(key);
  return found == m_DataCacheDic.end() ? std::string() : found->second;
}

void AdapterToLua::setDataCache(const std::string& key, std::string data) { m_DataCacheDic[key] = std::move(data); }

int32_t AdapterToLua::_rshift(int32_t a, int32_t n) { return a >> (static_cast<uint32_t>(n) & 31u); }

int32_t AdapterToLua::_lshift(int32_t a, int32_t n) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) << (static_cast<uint32_t>(n) & 31u));
}

int32_t AdapterToLua::utf8FontCount(std::string_view text) {
  return static_cast<int32_t>(std::min<size_t>(AsPlatformText(text).size(), std::numeric_limits<int32_t>::max()));
}

int32_t AdapterToLua::utf8CharCount(std::string_view text) {
  return static_cast<int32_t>(std::min<size_t>(base::Utf16Length(text), std::numeric_limits<int32_t>::max()));
}

std::string AdapterToLua::utf8TruncateByByteCount(std::string_view str, int32_t max_count) {
  if (max_count <= 0) return std::string();
  std::string text = AsPlatformText(str);
  if (text.size() <= static_cast<size_t>(max_count)) return text;
  return AsPlatformText(std::string_view(text).substr(0, static_cast<size_t>(max_count)));
}

std::string AdapterToLua::GetStringByData(std::string_view bytes) { return AsPlatformText(bytes); }

std::string AdapterToLua::ChangeToBase64(std::string_view text) {
  std::string bytes = AsPlatformText(text);
  std::string encoded(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  encoded.resize(static_cast<size_t>(written));
  return encoded;
}

std::string AdapterToLua::B64ToString(std::string_view base64) {
  size_t padding = 0;
  std::string text = CheckedBase64(base64, padding);
  std::string decoded(text.size() / 4 * 3, '\0');
  int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(decoded.data()),
                                reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (written < 0) throw std::invalid_argument("B64ToString: the text is not valid Base64");
  decoded.resize(static_cast<size_t>(written) - padding);
  return AsPlatformText(decoded);
}

void AdapterToLua::restart() { RequireGameManager("restart").Restart(); }

void AdapterToLua::endGame() { RequireGameManager("endGame").StopGame(); }

std::string AdapterToLua::GetCachePath() { return engine::Application::persistentDataPath(); }

int32_t AdapterToLua::GetFileKey(const std::string& path) {
  std::filesystem::file_status status = std::filesystem::status(path);
  if (!std::filesystem::is_regular_file(status)) return 0;
  uintmax_t length = std::filesystem::file_size(path);
  return static_cast<int32_t>(std::min<uintmax_t>(length, std::numeric_limits<int32_t>::max()));
}

int32_t AdapterToLua::GetBatteryLevel() { return Halcyra::DeviceTool::GetBatteryLevel(); }

void AdapterToLua::InitCrashReport() {
  device::CrashReportAgent::SetDebugMode(false);
  device::CrashReportAgent::Init(base::HostConfig::Current().GetString("crashReport.appId", kDefaultCrashReportAppId));
  device::CrashReportAgent::EnableUncaughtFailureHandler();
}

std::string AdapterToLua::UniqueIdentifier() { return engine::SystemInfo::deviceUniqueIdentifier(); }

std::string AdapterToLua::GetDeviceModel() { return engine::SystemInfo::deviceModel(); }

std::string AdapterToLua::GetLocalIPAddress() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return std::string();
  std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> held(interfaces, freeifaddrs);
  std::string found;
  for (ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
    if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET) continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
    if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) != nullptr) found = text;
  }
  return found;
}

void AdapterToLua::makeGray(int32_t comHandle, bool makegray) {
  if (makegray) {
    BrumelFramework::UIBasicSpriteToLua::MakeNormalToGary(comHandle);
  } else {
    BrumelFramework::UIBasicSpriteToLua::MakeGaryToNormal(comHandle);
  }
}

std::string AdapterToLua::jsonCall(const std::string&, const std::string&, const std::string&) { return std::string(); }

namespace {

void RegisterAdapterToLua(luabind::ClassRegistry& registry) {
  registry
      .Class<AdapterToLua>("Vesk.OldPrjAdapter.AdapterToLua")
      // The instance lives for the whole run, so Lua holds it without owning it.
      .Function(
          "getInstance",
          [] { return std::shared_ptr<AdapterToLua>(&AdapterToLua::getInstance(), [](AdapterToLua*) {}); })
      .Method("getDataCache", &AdapterToLua::getDataCache)
      .Method("setDataCache", [](AdapterToLua& adapter, const std::string& key,
                                 std::string data) { adapter.setDataCache(key, std::move(data)); })
      .Function("_and", &AdapterToLua::_and)
      .Function("_or", &AdapterToLua::_or)
      .Function("_xor", &AdapterToLua::_xor)
      .Function("_not", &AdapterToLua::_not)
      .Function("_rshift", &AdapterToLua::_rshift)
      .Function("_lshift", &AdapterToLua::_lshift)
      .Function("utf8FontCount", [](const std::string& text) { return AdapterToLua::utf8FontCount(text); })
      .Function("utf8CharCount", [](const std::string& text) { return AdapterToLua::utf8CharCount(text); })
      .Function("utf8TruncateByByteCount",
                [](const std::string& str, int32_t max_count) {
                  return AdapterToLua::utf8TruncateByByteCount(str, max_count);
                })
      .Function("GetStringByData",
                [](const std::string& bytes) { return AdapterToLua::GetStringByData(bytes); })
      .Function("ChangeToBase64", [](const std::string& text) { return AdapterToLua::ChangeToBase64(text); })
      .Function("B64ToString", [](const std::string& text) { return AdapterToLua::B64ToString(text); })
      .Function("getTargetPlatform", [] { return static_cast<int32_t>(AdapterToLua::getTargetPlatform()); })
      // The flag as a Lua boolean, or as a number (0 false).
      .Function("makeGray", &AdapterToLua::makeGray)
      .Function("makeGray",
                [](int32_t comHandle, int32_t makegray) {
                  AdapterToLua::makeGray(comHandle, BrumelFramework::ToLuaAccelerator::intToBool(makegray));
                })
      .Function("restart", &AdapterToLua::restart)
      .Function("endGame", &AdapterToLua::endGame)
      .Function("GetCachePath", &AdapterToLua::GetCachePath)
      .Function("GetFileKey", &AdapterToLua::GetFileKey)
      .Function("GetBatteryLevel", &AdapterToLua::GetBatteryLevel)
      .Function("InitCrashReport", &AdapterToLua::InitCrashReport)
      .Function("UniqueIdentifier", &AdapterToLua::UniqueIdentifier)
      .Function("GetDeviceId", &AdapterToLua::GetDeviceId)
      .Function("GetDeviceModel", &AdapterToLua::GetDeviceModel)
      .Function("GetLocalIPAddress", &AdapterToLua::GetLocalIPAddress)
      .Function("setJsonCallback", &AdapterToLua::setJsonCallback)
      .Function("jsonCall", &AdapterToLua::jsonCall);
}

const bool kRegistered = [] {
  RegisterAdapterToLua(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace
}  // namespace Vesk::OldPrjAdapter
