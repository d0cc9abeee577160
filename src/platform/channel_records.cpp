#include "platform/channel_records.h"

#include <nlohmann/json.hpp>

namespace Halcyra {

namespace {

std::string Text(const OptionalText& text) { return text.value_or(""); }

// Secrets show only whether they are there.
std::string Masked(const OptionalText& secret) { return secret && !secret->empty() ? "***" : ""; }

std::size_t Count(const OptionalTexts& texts) { return texts ? texts->size() : 0; }

}  // namespace

std::string LoginData::ToString() const {
  return "Halcyra.LoginData:\naccountId=" + Text(accountId) + "\ntoken=" + Masked(token) +
         "\nuserName=" + Text(userName) + "\nerror=" + Text(error) + "\ntimeStamp=" + Text(timeStamp) +
         "\ncustomArrayCount=" + std::to_string(Count(customKeyArray)) +
         "\ncustomArrayCount=" + std::to_string(Count(customValueArray));
}

std::string PayRequest::ToString() const {
  return "Halcyra.PayRequest:\nOrderId = " + Text(orderId) + "\nProductId = " + Text(productId) +
         "\nCurrencyAmount = " + std::to_string(currencyAmount) + "\nCurrencyName = " + Text(currencyName) +
         "\nCount = " + std::to_string(count) + "\nProductName = " + Text(productName) +
         "\nProductDescription = " + Text(productDescription);
}

std::string PayRequest::ToJson() const {
  nlohmann::ordered_json json;
  json["orderId"] = Text(orderId);
  json["productId"] = Text(productId);
  json["count"] = count;
  json["moneyAmount"] = moneyAmount;
  json["currencyAmount"] = currencyAmount;
  json["productName"] = Text(productName);
  json["productDescription"] = Text(productDescription);
  json["currencyName"] = Text(currencyName);
  json["type"] = static_cast<int32_t>(type);
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string PayData::ToString() const {
  return "Halcyra.PayData:\nError=" + Text(error) + "\nSessionId=" + Text(sessionId) +
         "\nTimeStamp=" + Text(timeStamp) + "\nUserData=" + Masked(userData) + "\nRequest=[\n" +
         (request ? request->ToJson() : "null") + "\n]";
}

}  // namespace Halcyra
