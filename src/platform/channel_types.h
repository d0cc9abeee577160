#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Halcyra {

// Keys of the channel's custom login values.
enum class LoginKey : int32_t {
  Token2 = 0,
  AccountType = 1,
  FcmFlag = 2,
  NotNeedPhp = 3,
  CurrencyType = 4,
  LoginSpId = 5,
  count = 6
};

enum class PayType : int32_t { Standard = 0, AppStore = 1 };

// Player behaviours reported to the channel.
enum class BehaviourType : int32_t {
  SelectServer = 0,
  CreateRole = 1,
  RoleLogin = 2,
  LevelUp = 3,
  RoleLogout = 4,
  ResetRoleName = 5,
  VipLevelUp = 6,
  GiftCodeUse = 7,
  Count = 8
};

inline constexpr std::array<std::string_view, 7> kLoginKeyNames = {
    "Token2", "AccountType", "FcmFlag", "NotNeedPhp", "CurrencyType", "LoginSpId", "count"};
inline constexpr std::array<std::string_view, 9> kBehaviourTypeNames = {
    "SelectServer",  "CreateRole", "RoleLogin",   "LevelUp", "RoleLogout",
    "ResetRoleName", "VipLevelUp", "GiftCodeUse", "Count"};

// The value's name as the channel SDK gets it ("LevelUp"); a value without a name gives its number.
std::string NameOf(LoginKey key);
std::string NameOf(BehaviourType type);

}  // namespace Halcyra
