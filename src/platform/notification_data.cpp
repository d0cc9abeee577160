#include "platform/notification_data.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace Halcyra {

namespace {

// A text field: absent or null is none; another kind fails the read.
bool ReadText(const nlohmann::json& object, const char* key, OptionalText& field) {
  auto found = object.find(key);
  if (found == object.end() || found->is_null()) return true;
  if (!found->is_string()) return false;
  field = found->get<std::string>();
  return true;
}

uint32_t StampOf(const nlohmann::json& number) {
  constexpr double kMax = std::numeric_limits<uint32_t>::max();
  if (number.is_number_unsigned()) {
    uint64_t value = number.get<uint64_t>();
    return value <= kMax ? static_cast<uint32_t>(value) : 0;
  }
  if (number.is_number_integer()) {
    int64_t value = number.get<int64_t>();
    return value >= 0 && value <= static_cast<int64_t>(kMax) ? static_cast<uint32_t>(value) : 0;
  }
  double value = number.get<double>();
  return value >= 0 && value <= kMax && std::trunc(value) == value ? static_cast<uint32_t>(value) : 0;
}

}  // namespace

std::string NotificationData::ToJson() const {
  nlohmann::ordered_json json;
  json["type"] = type.value_or("");
  json["body"] = body.value_or("");
  json["title"] = title.value_or("");
  json["timeStamp"] = timeStamp;
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<NotificationData> NotificationData::FromJson(std::string_view text) {
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  NotificationData data;
  if (!ReadText(json, "type", data.type) || !ReadText(json, "body", data.body) ||
      !ReadText(json, "title", data.title)) {
    return std::nullopt;
  }
  if (auto stamp = json.find("timeStamp"); stamp != json.end() && !stamp->is_null()) {
    if (!stamp->is_number()) return std::nullopt;
    data.timeStamp = StampOf(*stamp);
  }
  return data;
}

}  // namespace Halcyra
