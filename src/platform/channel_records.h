#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "platform/channel_types.h"

namespace Halcyra {

using OptionalText = std::optional<std::string>;
using OptionalTexts = std::optional<std::vector<std::string>>;

// The player's details handed to the channel before most of its operations. Lua fills the one
// record inside the refresh callback; it cannot make one.
struct UserInfo {
  int32_t roleId = 0;
  OptionalText roleName;
  int32_t roleLevel = 0;
  OptionalText profession;
  int32_t zoneId = 0;
  OptionalText zoneName;
  int32_t currency = 0;
  int32_t diamond = 0;
  int32_t vip = 0;
  OptionalText partyName;
  OptionalText sign;
  OptionalText accountId;
  OptionalText loginUrl;
  OptionalText chargeUrl;
  OptionalText ip;
  OptionalText roleCreateTime;
};

// The channel's display flags, as its SDK last answered them.
struct SdkInfo {
  int32_t facebookShow = 0;
  int32_t morePayShow = 0;
  int32_t facebookEffectShow = 0;
  int32_t evalShow = 0;
  OptionalText sdkInfoZoneId;
  bool isSDKInfoReady = true;
};

// The answer to a login. The text form masks the token.
struct LoginData {
  OptionalText accountId = "";
  OptionalText token = "";
  OptionalText userName = "";
  OptionalText error = "";
  OptionalText timeStamp = "";
  OptionalTexts customKeyArray;
  OptionalTexts customValueArray;
  base::OrderedMap<LoginKey, OptionalText> custom;
  // Retired: nothing reads or writes them.
  OptionalText notNeedPhp = "";
  OptionalText accountType = "";
  OptionalText fcmFlag = "";
  OptionalTexts DynamicParams;

  std::string ToString() const;
};

// A payment request, made and filled by Lua.
struct PayRequest {
  OptionalText orderId;
  OptionalText productId;
  int32_t count = 0;
  int32_t moneyAmount = 0;
  int32_t currencyAmount = 0;
  OptionalText productName;
  OptionalText productDescription;
  OptionalText currencyName;
  PayType type = PayType::Standard;

  std::string ToString() const;
  // One JSON object with the fields in order; absent texts as "".
  std::string ToJson() const;
};

// The answer to a payment. The text form masks the user data.
struct PayData {
  OptionalText sessionId;
  OptionalText timeStamp;
  OptionalText error;
  std::shared_ptr<PayRequest> request;
  OptionalText userData;
  OptionalText receipt;
  OptionalText orderID;
  OptionalText moneyAmount;
  OptionalText price;
  OptionalText currencyCode;
  OptionalText productId;
  OptionalText payType;

  std::string ToString() const;
};

// The answer to a charge.
struct ChargeData {
  OptionalText sessionId = "";
  OptionalText sessionType = "";
  OptionalText openId = "";
  OptionalText openKey = "";
  OptionalText payToken = "";
  OptionalText pf = "";
  OptionalText pfKey = "";
  OptionalText url = "";
  OptionalText timeStamp = "";
  OptionalText error = "";
  OptionalText orderId = "";
  OptionalText productId = "";
  OptionalTexts DynamicParams;
};

}  // namespace Halcyra
